/*
 * Loads one region's layout, adds its title and marker, and turns clicks into calls on the full
 * map that opened it. create fills the fields, init builds from them, and updateMarker is a
 * separate step that FullMap::openRegion takes after adding the view. fullMap is a plain back
 * pointer; once it is null the view ignores clicks while it waits to be removed.
 */
#include "game/features/worldmap/MapCell.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "game/features/worldmap/FullMap.h"
#include "game/features/worldmap/WorldMapEntry.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/features/worldmap/WorldMapRules.h"
#include "game/features/worldmap/WorldMapSupport.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

MapCell* MapCell::create(const std::string& layoutPath, FullMap* fullMap, const WorldMapEntry* entry) {
    auto* view = new MapCell();
    // These fields come before the set-up step because init reads layoutPath and entry.
    view->layoutPath = layoutPath;
    view->fullMap = fullMap;
    view->entry = entry;
    return ui::inited(view);
}

// It goes with the full map, by its own back control (which tells the full
// map first) or by the full map's removal: the full map may be dying here.
MapCell::~MapCell() = default;

bool MapCell::init() {
    if (!ui::UIComponent::init()) return false;
    // The name comes from worldmap.ini: it stays inside the layout tree.
    if (!qv::isSafeRelativeName(layoutPath)) {
        sg2d::SGLogError("MapCell: refused layout name %s", layoutPath.c_str());
        return false;
    }
    surface = ui::UEEditDecode::loadBoundSurface(this, this, layoutPath, "MapCell");
    if (surface == nullptr) return false;
    if (qv_uiedit::UEComponent* c = surface->findComponent("but1")) c->setVisible(false);
    if (entry != nullptr) worldmap::putTitle(surface, "mingzi", worldmap::titlePicturePath(entry->regionPicture));
    marker = worldmap::playerMarker();
    if (marker != nullptr) {
        marker->setScaleY(-1);
        marker->setVisible(false);
        if (ui::UEPCanvas* canvas = surface->findCanvas("map")) {
            canvas->addChild(marker, kZMarker);
        } else {
            addChild(marker, kZMarker);
        }
    }
    return true;
}

void MapCell::updateMarker() {
    // For another map's entry the marker stays hidden, as init left it.
    if (entry == nullptr || entry->mapId != WorldMapListener::currentMapId()) return;
    worldmap::placeOnCanvas(marker, surface, entry->cellMarkerCanvas);
}

void MapCell::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (fullMap == nullptr) return;
    if (name == "but") {
        // A local keeps the owner because fullMap is cleared before the last call. Forgetting
        // comes first, so the full map holds no pointer to a view on its way out; the null fullMap
        // then drops a second tap before the deferred removal.
        FullMap* owner = fullMap;
        owner->forgetRegionView(this);
        fullMap = nullptr;
        removeFromParentLater(true);
        owner->showMarker(true, entry);
        return;
    }
    fullMap->onComponentClicked(name, component);
}

}  // namespace quorvel
