// The world map's overview: the artists' layout of the whole world, with a
// button per region ("ditu2", user tag the region id), a button per map
// ("ditu_detail", user tag the map id), a close control and the player
// marker on the canvas that stands for the current map's region. A region
// button lays that region's own view (MapCell) over it; a map button asks
// the controller for that map's contents, whose arrival shows the map in
// the world map window and takes the region view away.
//
// Made hidden by the controller (WorldMapManager), shown by its showRegionOf.
// Main thread only.
#pragma once

#include <string>

#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MapCell;
class WorldMapManager;
struct WorldMapEntry;

class FullMap : public ui::UIComponent, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "map/ui_ditu1.gui.xml";
    static constexpr const char* kMarkerEffect = "uieffect/wm_user/irow.xml";
    static constexpr const char* kMarkerSprite = "gif";
    static constexpr int kZMarker = 10;
    static constexpr int kZRegionView = 20;

    // Autoreleased; null when the layout cannot be loaded.
    static FullMap* create();
    ~FullMap() override;
    bool init() override;

    void setManager(WorldMapManager* m) { manager = m; }
    // The region of the entry, then the full map shows.
    void show(const WorldMapEntry* entry);
    void showRegion(int regionId);
    void showRegionOf(const WorldMapEntry* entry);
    // Flag false hides the marker; true places it for the entry when it is
    // the current map's, else for the current map's own entry (hidden when
    // the file has none or the layout lacks its canvas).
    void showMarker(bool flag, const WorldMapEntry* entry);
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // The region view goes on the next frame (a map's contents arrived).
    void removeRegionView();
    // A region view left by its own back control is forgotten.
    void forgetRegionView(MapCell* view);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::SimpleAnimat* getMarker() const { return marker; }
    MapCell* getRegionView() const { return cell; }

private:
    FullMap() = default;
    void openRegion(const WorldMapEntry* chosen);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPCanvas* mapCanvas = nullptr;
    ui::SimpleAnimat* marker = nullptr;
    MapCell* cell = nullptr;
    WorldMapManager* manager = nullptr;
};

}  // namespace quorvel
