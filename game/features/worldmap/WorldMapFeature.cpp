/*
 * Hooks the world map into the rest of the game at registration: an opener that gives the window's
 * controller, a lookup the guide uses to find an NPC's list row, and the travel hooks.
 */
#include "game/features/Features.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/features/worldmap/WorldMapTravel.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

MenuController* openWorldMap(const MenuArgs&) { return WorldMapListener::getInstance()->makeWindow(); }

// The guide's "worldmap_npc": the open map's row of that NPC.
sg2d::SGNode* worldMapNpc(int npcId) {
    // Starts at the loaded layout's surface and climbs its parents to the first WorldMap. The
    // result counts only when that window holds this very surface; otherwise the guide gets null.
    ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->findSurfaceByName(WorldMap::kLayout);
    WorldMap* map = nullptr;
    for (sg2d::SGNode* n = surface != nullptr ? surface->getParent() : nullptr; n != nullptr && map == nullptr;
         n = n->getParent()) {
        map = dynamic_cast<WorldMap*>(n);
    }
    return map != nullptr && map->getSurface() == surface ? map->findListItem(npcId) : nullptr;
}

}  // namespace

void registerWorldMapFeature() {
    MenuOpeners::add(MenuOpeners::kWorldMap, &openWorldMap);
    NewPlayerHelper::windows().worldMapNpc = &worldMapNpc;
    worldmap::registerTravelHooks();
}

}  // namespace quorvel
