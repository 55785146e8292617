// The manor's start-up part: the window by name (the strip's ripe-crops
// icon, the homeland hub, the activity pages and the task tracker open it;
// never a second one over an open manor) and the guide's question whether
// an own field carries a crop.
#include <string>

#include "game/features/manor/ManorUI.h"
#include "game/features/manor/ManorMessages.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

MenuController* openManor(const MenuArgs&) {
    if (ManorUI::getCurrent() != nullptr) return nullptr;
    return ManorUI::getInstance();
}

int manorCrop(const std::string& field) {
    const ManorUI* w = ManorUI::getCurrent();
    return w != nullptr ? w->queryGuideField(field) : -2;
}

}  // namespace

void registerManorFeature() {
    MenuOpeners::add(MenuOpeners::kManor, &openManor);
    NewPlayerHelper::windows().manorCrop = &manorCrop;
    manor::registerMessages();
}

}  // namespace quorvel
