#include "game/features/Features.h"
#include "game/features/autofight/OnHookFightUI.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/AutoFightTicks.h"

namespace quorvel {

namespace {

MenuController* openFightSettings(const MenuArgs&) { return OnHookFightUI::create(); }

}  // namespace

void registerAutoFightFeature() {
    MenuOpeners::add(MenuOpeners::kAutoFightSettings, &openFightSettings);
    autofight::installHudQuery();
}

}  // namespace quorvel
