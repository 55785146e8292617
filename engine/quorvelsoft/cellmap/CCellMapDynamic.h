// The tile map node: draws the window of a map definition that its view
// shows, and keeps the clip textures of a clip-per-file tile group in step
// with the view: from the 12th draw on (while autoLoad is set), clips within
// loadRange cells of the view are reloaded and clips of cells farther than
// unloadRange cells are unloaded, unless the same clip is still shown nearer.
// Only the clips of layer 0 are managed.
//
//   qv::CCellMapDynamic* map = qv::CCellMapDynamic::create(meta, 480, 320);  // autoreleased
//   parent->addChild(map);
//   map->setViewPosition(cameraX, cameraY);   // clamped to the map
//
// The map is drawn in map pixels with y growing downwards from the node's
// origin, the view's top-left corner at the origin. The definition is
// borrowed: it must outlive the node (its resource owns it). Blending is off
// while the map is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/quorvelsoft/cellmap/CCellMap.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"

namespace qv {

class CMapMeta;
class Graphics2D;
class ITiles;
class QVTexture2D;
class TilesClips;

class CCellMapDynamic : public CCellMap {
public:
    static constexpr unsigned int kFirstManagedDraw = 11;

    // A null definition makes a node that draws nothing.
    CCellMapDynamic(CMapMeta* meta, float viewWidth, float viewHeight);
    ~CCellMapDynamic() override;
    static CCellMapDynamic* create(CMapMeta* meta, float viewWidth, float viewHeight);

    void draw() override;
    // The cells the last draw drew.
    int countVisibleNodes() override;
    virtual void setViewPosition(float x, float y);
    virtual void moveView(float dx, float dy);
    // The texture of the clip shown at (column, row) of a layer, when the
    // map's tile group is a clip group and the cell is in the map; else null.
    virtual QVTexture2D* getTileTexture(int layer, int column, int row);
    virtual void render(Graphics2D* g);
    virtual void loadTilesInRange(int range);
    virtual void unloadTilesOutOfRange(int range);

    // Each side at most the map's (and not below 0); the position is kept.
    void setViewSize(float w, float h);
    const Rectangle2D& getView() const { return view; }
    CMapMeta* getMeta() const { return meta; }
    void setLoadRange(int cells) { loadRange = cells; }
    int getLoadRange() const { return loadRange; }
    void setUnloadRange(int cells) { unloadRange = cells; }
    int getUnloadRange() const { return unloadRange; }
    void setAutoLoad(bool on) { autoLoad = on; }
    bool isAutoLoad() const { return autoLoad; }
    int getDrawnCount() const { return drawnCount; }
    unsigned int getFrameCounter() const { return frameCounter; }

protected:
    CMapMeta* meta;
    Rectangle2D view;
    int loadRange = 1;
    int unloadRange = 2;
    bool autoLoad = true;
    int drawnCount = 0;
    unsigned int frameCounter = 0;

private:
    TilesClips* clipGroup();
    // The cells of the view grown by `range` cells on every side.
    void rangeCells(int range, int& column1, int& row1, int& column2, int& row2) const;

    ITiles* castFrom = nullptr;
    TilesClips* castTo = nullptr;
    // Per clip: the pass number that last saw it within the unload range.
    std::vector<uint32_t> keepStamp;
    uint32_t passNumber = 0;
};

}  // namespace qv
