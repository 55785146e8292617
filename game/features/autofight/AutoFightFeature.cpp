#include "game/features/Features.h"
#include "game/core/UserData.h"
#include "game/features/autofight/OnHookFightUI.h"
#include "game/features/autofight/PickupUI.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/AutoFightTicks.h"

namespace quorvel {

namespace {

MenuController* openFightSettings(const MenuArgs&) { return OnHookFightUI::create(); }

int storedVipLevel() { return g_userData != nullptr ? g_userData->vipLevel : 0; }

}  // namespace

void registerAutoFightFeature() {
    MenuOpeners::add(MenuOpeners::kAutoFightSettings, &openFightSettings);
    autofight::installHudQuery();
    PickupUI::setVipLevelSource(&storedVipLevel);
}

}  // namespace quorvel
