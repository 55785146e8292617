/*
 * Makes the avatar screens reachable from the rest of the game without direct calls.
 * registerAvatarFeature files three window makers under opener names, gives the skill detail hooks
 * a way to ask whether the avatar's detail window is up, and registers three groups of message
 * handlers.
 */
#include <cstdint>
#include <vector>

#include "game/features/Features.h"
#include "game/features/avatar/AvatarChange.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/features/avatar/AvatarMessages.h"
#include "game/features/avatar/AvatarSkill.h"
#include "game/features/avatar/AvatarSkillDetail.h"
#include "game/features/avatar/AvatarStripMessages.h"
#include "game/features/avatar/AvatarStateMessages.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SkillWindowHooks.h"

namespace quorvel {

namespace {

// One frame at a time: a second ask leaves the open one as it is.
MenuController* openFrame(const MenuArgs&) {
    if (AvatarMenuUI::getInstance() != nullptr) return nullptr;
    return AvatarMenuUI::create();
}

// Numbers: the offered professions (the low byte is the code).
MenuController* openSelection(const MenuArgs& args) {
    std::vector<uint32_t> codes;
    codes.reserve(args.numbers.size());
    // The cast keeps the low 32 bits: 0x10000000C arrives as 12.
    for (int64_t n : args.numbers) codes.push_back(uint32_t(n));
    return AvatarChange::createForSelection(codes);
}

MenuController* openSkillPage(const MenuArgs&) { return AvatarSkill::create(); }

bool avatarDetailOpen() { return AvatarSkillDetail::getInstance() != nullptr; }

}  // namespace

void registerAvatarFeature() {
    MenuOpeners::add(MenuOpeners::kAvatar, &openFrame);
    MenuOpeners::add(AvatarChange::kSelectionOpener, &openSelection);
    // The frame's skills tab asks MenuOpeners for this name, so the page is built when that tab is
    // chosen.
    MenuOpeners::add(AvatarMenuUI::kSkillPage, &openSkillPage);
    skillDetailHooks().avatarDetailOpen = &avatarDetailOpen;
    avatar::registerMessages();
    avatarstrip::registerMessages();
    avatarstate::registerMessages();
}

}  // namespace quorvel
