/*
 * Ties the skill windows to the rest of the game by name and by function pointer.
 * registerSkillsFeature must run before one of these names is opened; afterwards MenuOpeners turns
 * a name and its MenuArgs into a window through the small factories here. The two hook tables lend
 * out drawing and checking functions, so that other windows can call them through pointers.
 */
#include "game/features/Features.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillHeraldry.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/HeraldryData.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SkillWindowHooks.h"

namespace quorvel {

namespace {

MenuController* openSkillMenu(const MenuArgs&) { return SkillMenu::create(); }

// A skill the server describes on request (0x3317), as the dungeon drop list shows it.
MenuController* openSkillQuery(const MenuArgs& args) {
    return SkillDetail::createForUndercity(uint32_t(args.number(0)), uint32_t(args.number(1)));
}

// numbers: skill id, mode; a record handed over is shown at once, else the
// window asks for it.
MenuController* openSkillDetail(const MenuArgs& args) {
    // A missing reply is normal here and is tested first; the null record then passes on to
    // create.
    SkillInfoReponse* record = args.reply != nullptr ? args.replyAs<SkillInfoReponse>("SkillDetail") : nullptr;
    return SkillDetail::create(uint32_t(args.number(0)), uint8_t(args.number(1)), record);
}

MenuController* openSoulSkillDetail(const MenuArgs& args) {
    return SkillDetail::createForSoulSkill(uint32_t(args.number(0)));
}

bool isSoulSkillDetail(MenuController* window) {
    // The cast gives null for a null window or one of another class, and the answer is then false.
    auto* detail = dynamic_cast<SkillDetail*>(window);
    return detail != nullptr && detail->isSoulSkillMode();
}

void refreshSoulSkill(MenuController* window) {
    if (auto* detail = dynamic_cast<SkillDetail*>(window)) detail->refreshSoulSkill();
}

// reply: the HeraldryData; an open screen of the class reads it instead.
template <class Screen>
MenuController* openEmblems(const MenuArgs& args) {
    const HeraldryData* data = args.replyAs<HeraldryData>(Screen::kKind.who);
    if (data == nullptr) {
        return nullptr;
    }
    // A screen already open takes the new data in place; the null returned then means no second
    // window, not a failure.
    if (Screen* open = Screen::getInstance()) {
        open->readHeraldryData(*data);
        return nullptr;
    }
    return Screen::create(*data);
}

}  // namespace

void registerSkillsFeature() {
    MenuOpeners::add(MenuOpeners::kSkillMenu, &openSkillMenu);
    MenuOpeners::add(MenuOpeners::kSkillQueryDetail, &openSkillQuery);
    MenuOpeners::add(skillwindows::kSkillDetail, &openSkillDetail);
    MenuOpeners::add(skillwindows::kSoulSkillDetail, &openSoulSkillDetail);
    MenuOpeners::add(MenuOpeners::kSkillEmblem, &openEmblems<SkillHeraldry>);
    MenuOpeners::add(skillwindows::kAvatarSkillEmblem, &openEmblems<AvatarSkillHeraldry>);
    SkillDetailHooks& hooks = skillDetailHooks();
    hooks.drawIcon = &SkillDetailWindow::drawSkillIcon;
    hooks.drawTitle = &SkillDetailWindow::drawSkillTitle;
    hooks.fillDescription = &SkillDetailWindow::fillDescription;
    hooks.isSoulSkillDetail = &isSoulSkillDetail;
    hooks.refreshSoulSkill = &refreshSoulSkill;
    SkillTreeHooks& tree = skillTreeHooks();
    // Both are static and take the surface as an argument, so the avatar skill tree can draw on
    // its own.
    tree.drawConnector = &SkillMenu::drawPrerequisiteLine;
    tree.drawLocks = &SkillMenu::drawCovers;
}

}  // namespace quorvel
