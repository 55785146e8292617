#include "game/features/Features.h"
#include "game/features/skills/SkillMenu.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

MenuController* openSkillMenu(const MenuArgs&) { return SkillMenu::create(); }

}  // namespace

void registerSkillsFeature() { MenuOpeners::add(MenuOpeners::kSkillMenu, &openSkillMenu); }

}  // namespace quorvel
