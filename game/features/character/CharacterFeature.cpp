/*
 * Connects the character windows to the rest of the game: each opener turns the generic MenuArgs
 * lists into typed calls and returns the window or null. registerCharacterFeature has to run
 * before the menus are opened by their keys or the messages are expected.
 */
#include "game/features/Features.h"
#include "game/features/character/ChangeProMenu.h"
#include "game/features/character/KillPopup.h"
#include "game/features/character/RoleAttribute.h"
#include "game/features/character/ProfessionChangeMessages.h"
#include "game/features/character/TitleNotice.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

MenuController* openRoleAttribute(const MenuArgs&) { return RoleAttribute::create(); }

MenuController* openChangeProfession(const MenuArgs& args) {
    std::vector<uint8_t> codes;
    // Only the low eight bits of each number are kept, so 258 would arrive as 2; callers must pass
    // codes from 0 to 255.
    for (int64_t n : args.numbers) codes.push_back(uint8_t(n));
    return ChangeProMenu::create(codes);
}

// The death window is filled after it joins the stack, as the world hands
// its values over.
MenuController* openKillPopup(const MenuArgs& args) {
    KillPopup* popup = KillPopup::create();
    if (popup == nullptr) return nullptr;
    // The arguments go by position, so the caller's order must match the indexes used here. The
    // countdown starts only after its values, texts and thresholds are set.
    popup->setCountdown(int(args.number(0)));
    popup->setSecondCounter(int(args.number(1)));
    popup->setTexts(args.text(0), args.text(1));
    popup->setLevelThresholds(int(args.number(2)), int(args.number(3)));
    popup->startCountdown();
    // A negative number means there is no price to set, while zero counts as a price.
    if (args.number(4) >= 0) popup->setRevivePrice(int(args.number(4)));
    popup->setKillerInfo(int(args.number(5)), args.text(2));
    return popup;
}

}  // namespace

void registerCharacterFeature() {
    MenuOpeners::add(MenuOpeners::kRoleAttribute, &openRoleAttribute);
    MenuOpeners::add(MenuOpeners::kChangeProfession, &openChangeProfession);
    MenuOpeners::add(MenuOpeners::kKillPopup, &openKillPopup);
    NewPlayerHelper::windows().killPopupOpen = [] { return KillPopup::getInstance() != nullptr; };
    professionchange::registerMessages();
    titlenotice::registerMessages();
}

}  // namespace quorvel
