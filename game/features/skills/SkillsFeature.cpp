#include "game/features/Features.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

MenuController* openSkillMenu(const MenuArgs&) { return SkillMenu::create(); }

// A skill the server describes on request (0x3317), as the dungeon drop list shows it.
MenuController* openSkillQuery(const MenuArgs& args) {
    return SkillDetail::createForUndercity(uint32_t(args.number(0)), uint32_t(args.number(1)));
}

}  // namespace

void registerSkillsFeature() {
    MenuOpeners::add(MenuOpeners::kSkillMenu, &openSkillMenu);
    MenuOpeners::add(MenuOpeners::kSkillQueryDetail, &openSkillQuery);
}

}  // namespace quorvel
