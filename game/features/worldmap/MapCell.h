// One region's view over the full map: the region's layout (named in
// worldmap.ini), its title picture in "mingzi" and the player marker on the
// canvas that stands for the current map. Its "but" goes back to the full
// map; every other control, "close" and the map buttons among them, is
// passed on to the full map. Made by FullMap::showRegion and ShowRegionOf.
// Main thread only.
#pragma once

#include <string>

#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class FullMap;
struct WorldMapEntry;

class MapCell : public ui::UIComponent, public ui::UECompTouchListener {
public:
    static constexpr int kZMarker = 1000;

    // Autoreleased; null when the layout cannot be loaded.
    static MapCell* create(const std::string& layoutPath, FullMap* fullMap, const WorldMapEntry* entry);
    ~MapCell() override;
    bool init() override;

    // On the current map's canvas when the entry is the current map's.
    void updateMarker();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::SimpleAnimat* getMarker() const { return marker; }
    const WorldMapEntry* getEntry() const { return entry; }
    void detach() { fullMap = nullptr; }

private:
    MapCell() = default;

    ui::UESurfaceNode* surface = nullptr;
    std::string layoutPath;
    FullMap* fullMap = nullptr;
    ui::SimpleAnimat* marker = nullptr;
    const WorldMapEntry* entry = nullptr;
};

}  // namespace quorvel
