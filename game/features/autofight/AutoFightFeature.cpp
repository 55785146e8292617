/*
 * Connects automatic fighting to the rest of the game in one call, which adds the settings
 * window's opener, installs the HUD query, gives the pickup window its source of the VIP level and
 * registers the message handlers.
 */
#include "game/features/Features.h"
#include "game/core/VipLevelCache.h"
#include "game/features/autofight/AutoFightMessages.h"
#include "game/features/autofight/OnHookFightUI.h"
#include "game/features/autofight/PickupUI.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/AutoFightTicks.h"

namespace quorvel {

namespace {

MenuController* openFightSettings(const MenuArgs&) { return OnHookFightUI::create(); }

int storedVipLevel() { return VipLevelCache::getVipLevel(); }

}  // namespace

void registerAutoFightFeature() {
    MenuOpeners::add(MenuOpeners::kAutoFightSettings, &openFightSettings);
    autofight::installHudQuery();
    PickupUI::setVipLevelSource(&storedVipLevel);
    autofight::registerMessages();
}

}  // namespace quorvel
