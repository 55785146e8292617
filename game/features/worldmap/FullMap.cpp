/*
 * Builds the overview from its layout and opens one region's view on top of it, deciding which
 * entry of the region that view stands for. showRegion and showRegionOf pick the entry and hand it
 * to openRegion, which makes the MapCell and keeps it in cell. The view points back here and
 * passes its clicks to onComponentClicked, so both ends of the link must be cut when it leaves:
 * removeRegionView does this from here, and forgetRegionView serves the view's own exit.
 */
#include "game/features/worldmap/FullMap.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "game/features/worldmap/MapCell.h"
#include "game/features/worldmap/WorldMapEntry.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/features/worldmap/WorldMapSupport.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

bool isButton(qv_uiedit::UEComponent* c) { return dynamic_cast<ui::UEPButton*>(c) != nullptr; }

}  // namespace

FullMap* FullMap::create() {
    return ui::SetUpMaker::setUpOrDrop(new FullMap(), &FullMap::init);
}

FullMap::~FullMap() {
    cell = nullptr;
    manager = nullptr;
}

bool FullMap::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "FullMap");
    if (surface == nullptr) return false;
    const sg2d::SGSize screen = ui::getVisibleSize();
    setSize(unsigned(screen.width), unsigned(screen.height));
    mapCanvas = surface->findCanvas("map");
    for (const char* hidden : {"but", "but1"}) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(hidden)) c->setVisible(false);
    }
    marker = worldmap::playerMarker();
    if (marker != nullptr) {
        marker->setScaleY(-1);
        marker->setVisible(false);
        if (mapCanvas != nullptr) {
            mapCanvas->addChild(marker, kZMarker);
        } else {
            addChild(marker, kZMarker);
        }
    }
    return true;
}

void FullMap::show(const WorldMapEntry* entry) {
    showRegionOf(entry);
    setVisible(true);
}

void FullMap::showRegion(int regionId) {
    const std::vector<const WorldMapEntry*> region = WorldMapListener::getInstance()->getEntriesOfRegion(regionId);
    if (region.empty()) return;
    const int current = WorldMapListener::currentMapId();
    const WorldMapEntry* chosen = region.front();
    // The current map wins over the region's first entry. With maps 10, 11 and 12 in the region
    // and the hero on 11, entry 11 is chosen; with the hero on 40 it is 10.
    for (const WorldMapEntry* e : region) {
        if (e->mapId == current) chosen = e;
    }
    openRegion(chosen);
}

void FullMap::showRegionOf(const WorldMapEntry* entry) {
    if (entry == nullptr) return;
    const std::vector<const WorldMapEntry*> region =
        WorldMapListener::getInstance()->getEntriesOfRegion(entry->regionId);
    const int current = WorldMapListener::currentMapId();
    const WorldMapEntry* chosen = entry;
    // As in showRegion, but the given entry is the fallback, so a region without the current map
    // opens for the map asked about.
    for (const WorldMapEntry* e : region) {
        if (e->mapId == current) chosen = e;
    }
    openRegion(chosen);
}

void FullMap::openRegion(const WorldMapEntry* chosen) {
    MapCell* view = MapCell::create(chosen->regionLayout, this, chosen);
    if (view == nullptr) return;
    // An earlier view stays under the new one; only the newest is kept.
    addChild(view, kZRegionView);
    cell = view;
    // The overview's marker gives way to the view's own, which updateMarker places only when the
    // chosen entry is the current map's.
    if (marker != nullptr) marker->setVisible(false);
    view->updateMarker();
}

void FullMap::showMarker(bool flag, const WorldMapEntry* entry) {
    if (marker == nullptr) return;
    const int current = WorldMapListener::currentMapId();
    // An entry for another map, or none at all, is replaced by the current map's own.
    if (flag && (entry == nullptr || entry->mapId != current)) {
        entry = WorldMapListener::getInstance()->findEntry(current);
    }
    if (!flag || entry == nullptr) {
        marker->setVisible(false);
        return;
    }
    worldmap::placeOnCanvas(marker, surface, entry->fullMapMarkerCanvas);
}

void FullMap::removeRegionView() {
    if (cell == nullptr) return;
    // Detaching first keeps taps in the view's last frame from coming back here. The removal is
    // deferred, but cell is cleared at once so the view is not used again.
    cell->detach();
    cell->removeFromParentLater(true);
    cell = nullptr;
}

void FullMap::forgetRegionView(MapCell* view) {
    // An older view that leaves must not clear the pointer to a newer one.
    if (cell == view) cell = nullptr;
}

void FullMap::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        if (manager != nullptr) manager->closeWindow();
    } else if (name == "ditu2" && isButton(component)) {
        showRegion(component->getUserTag());
    }
    if (name == "ditu_detail" && isButton(component) && manager != nullptr) {
        manager->requestMapInfo(component->getUserTag());
    }
}

}  // namespace quorvel
