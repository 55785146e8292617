#include "game/features/Features.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

MenuController* openWorldMap(const MenuArgs&) { return WorldMapListener::getInstance()->makeWindow(); }

}  // namespace

void registerWorldMapFeature() { MenuOpeners::add(MenuOpeners::kWorldMap, &openWorldMap); }

}  // namespace quorvel
