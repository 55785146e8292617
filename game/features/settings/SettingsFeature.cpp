/*
 * Registers an opener under kSystem that creates the settings window and ignores the arguments it
 * is passed.
 */
#include "game/features/Features.h"
#include "game/features/settings/CSystem.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

MenuController* openSystem(const MenuArgs&) { return CSystem::create(); }

}  // namespace

void registerSettingsFeature() { MenuOpeners::add(MenuOpeners::kSystem, &openSystem); }

}  // namespace quorvel
