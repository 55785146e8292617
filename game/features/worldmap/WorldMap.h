// The world map window: one map's picture in a scrolling view with the
// points of its contents reply drawn on it (NPC and monster icons with
// names, teleport points), the same points as a list beside it, the map's
// title and "pk" mark, and on the map the player stands on, the player's
// marker and green path. An icon, a list row or a tap on the picture sends
// the player there; "but9" asks before the return trip, "but5" goes to the
// full map, "but8" to the nearby players, "close" closes. Made hidden by the
// controller (WorldMapManager), which shows it with each good reply.
//
// The list keeps its own copy of the points it shows: it never points into
// a reply the controller has since replaced. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/SGGeometry.h"
#include "game/net/MapInfoPoint.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class WorldMapManager;
class WorldMapPath;
struct WorldMapEntry;

class WorldMap : public ui::UIComponent, public ui::ActionListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "map/ui_ditu2.gui.xml";
    static constexpr const char* kNoPicture = "No Map Source";
    static constexpr int kRowTagBase = 100;
    static constexpr int kZMarker = 1000;
    static constexpr float kMapDragThreshold = 20.0f;
    // Point kinds: NPCs with functions, monsters, objects, teleports.
    enum PointKind { kNpc = 0, kMonster = 1, kObject = 2, kTeleport = MapInfoPoint::kSecondKind };
    // Text 0/219: the return trip's confirmation, with its cost.
    static constexpr int kReturnTripText = 219;
    enum Arrow { kMapUp, kMapDown, kMapLeft, kMapRight, kListUp, kListDown, kArrowCount };

    // Autoreleased; null when the layout cannot be loaded.
    static WorldMap* create(WorldMapManager* manager);
    ~WorldMap() override;

    void update(float dt) override;
    bool init() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // Nothing without an entry. `points` is copied.
    void show(const WorldMapEntry* entry, const std::vector<MapInfoPoint>& points, bool isCurrent,
              const sg2d::SGSize& mapCells, bool pkFlag);
    // Map pixels to the picture's coordinates; (0, 0) without a picture or
    // a map size.
    sg2d::SGPoint toMapPoint(int px, int py) const;
    // The row of that point; null when hidden or no list was built.
    ui::UEPToggleButton* findListItem(int pointId);

    // The controller going away: input does nothing from here on.
    void setManager(WorldMapManager* m) { manager = m; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getMapView() const { return mapView; }
    qv::UIScrollView* getListView() const { return listView; }
    sg2d::SGSprite* getPicture() const { return picture; }
    ui::SimpleAnimat* getMarker() const { return marker; }
    WorldMapPath* getPath() const { return path; }
    ui::UEPImageBox* getArrow(Arrow a) const { return arrows[a]; }
    int getShownMapId() const { return shownMapId; }
    bool isShowingCurrentMap() const { return isCurrentMap != 0; }
    const sg2d::SGSize& getMapSizeCells() const { return mapSizeCells; }
    int getRowCount() const { return rowCount; }
    const std::vector<MapInfoPoint>& getListPoints() const { return listPoints; }

private:
    explicit WorldMap(WorldMapManager* m);
    void dropPicture();
    void addMarker();
    void drawPoint(const MapInfoPoint& point);
    void rebuildList(const std::vector<MapInfoPoint>& points);
    sg2d::SGNode* makeRow(int index, const MapInfoPoint& point);
    void updateArrows();
    sg2d::SGPoint ownPlayerPoint() const;
    void chooseRow(ui::UEPToggleButton* row);
    // A map arrow tapped: the picture moves half a view that way.
    void panMap(Arrow a);

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* mapView = nullptr;
    sg2d::SGSprite* picture = nullptr;
    ui::SimpleAnimat* marker = nullptr;
    qv::UIScrollView* listView = nullptr;
    WorldMapPath* path = nullptr;
    int shownMapId = -1;
    sg2d::SGSize mapSizeCells{-1, -1};
    ui::UEPImageBox* arrows[kArrowCount] = {};
    sg2d::SGSize rowSize{0, 0};
    uint8_t isCurrentMap = 1;
    int rowCount = -1;
    ui::UEPToggleButton* selectedRow = nullptr;
    WorldMapManager* manager = nullptr;
    std::vector<MapInfoPoint> listPoints;
};

}  // namespace quorvel
