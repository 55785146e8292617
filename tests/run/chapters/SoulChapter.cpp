// The play-through's chapter: the soul menu from the main menu's soul entry
// (the stand-in raises the player to level 15 on arrival): the soul skill
// pack with its two skills, the equipped one marked, two free and four
// locked slots (a locked one asks the price of opening it); the tree's tab below its level (16) with its pop-up; and,
// after the stand-in's level 16 on the menu's second opening, the soul
// skill tree of six nodes with its connectors and the soul experience.
#include <gtest/gtest.h>

#include <string>

#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulPack.h"
#include "game/features/soul/SoulSkill.h"
#include "game/features/soul/SoulSkillItem.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::SoulMenu;

int playerLevel() {
    quorvel::GameWorld* w = world();
    quorvel::User* user = w != nullptr ? w->getUser() : nullptr;
    return user != nullptr ? int(user->getLevel()) : 0;
}

bool packShown() {
    SoulMenu* menu = SoulMenu::getCurrent();
    quorvel::SoulPack* pack = menu != nullptr ? menu->getSoulPack() : nullptr;
    return pack != nullptr && pack->getItemCount() == 8 && pack->getEquippedInfo() != nullptr &&
           pack->getItem(0) != nullptr && pack->getItem(0)->isEquipped();
}

TEST_F(PlayThroughRunTest, TheSoulMenuItsPackAndItsTree) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--soul " + std::string(kRoadWorldFlags)));
    // The role arrives at the level every soul window asks (the divining's
    // 41); the chapter sets it to the menu's 15 through the session's
    // world (every later answer says 15), to meet the tree's gate at 16.
    ASSERT_TRUE(answered([] { return playerLevel() == 41; })) << "the stand-in's level on arrival";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "level", "level": 15})"));
    ASSERT_TRUE(answered([] { return playerLevel() == 15; })) << "the menu's level";

    // The pack: Emberheart in use and marked, Stormcall beside it.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("2"));
    ASSERT_TRUE(answered([] { return packShown(); })) << "the soul skill pack";
    still(30);
    shot("soul-pack");

    // A locked slot asks for the price of one more slot; "back" keeps it.
    ASSERT_TRUE(play->tap("xz5", SoulMenu::getCurrent()->getSoulPack()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 120)) << "the slot's price";
    still(20);
    ASSERT_TRUE(play->tap("but2", shownPopUp()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "back closes the price";
    still(10);

    // The tree's tab below its level: the pop-up, the pack stays.
    ASSERT_TRUE(play->tap("num2", SoulMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the level pop-up";
    still(20);
    shot("soul-level-gate");
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 60));
    EXPECT_EQ(SoulMenu::getCurrent()->getCurrentTab(), SoulMenu::kPackTab);

    // Level 16 reached; closed and opened again, the list tells it again.
    ASSERT_TRUE(pushAndHold(R"({"do": "world", "op": "level", "level": 16})"));
    ASSERT_TRUE(play->tap("close", SoulMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return SoulMenu::getCurrent() == nullptr; }, 60)) << "the soul menu closed";
    still(10);
    if (hudWindow() == nullptr) {
        ASSERT_NO_FATAL_FAILURE(openMenuEntry("2"));
    } else {
        ASSERT_TRUE(play->tap("2", hudWindow()));
    }
    ASSERT_TRUE(answered([] { return packShown() && playerLevel() == 16; })) << "the pack again, at level 16";
    still(20);

    // The tree: six nodes, three kinds of connector, the bar at 120 of 300.
    ASSERT_TRUE(play->tap("num2", SoulMenu::getCurrent()));
    ASSERT_TRUE(answered([] {
        SoulMenu* menu = SoulMenu::getCurrent();
        quorvel::SoulSkill* tree = menu != nullptr ? menu->getSoulSkill() : nullptr;
        return tree != nullptr && tree->getTree() != nullptr && tree->getTree()->nodes.size() == 6 &&
               tree->getTreeItemButton(5) != nullptr;
    })) << "the soul skill tree";
    still(30);
    shot("soul-tree");

    ASSERT_TRUE(play->tap("close", SoulMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return SoulMenu::getCurrent() == nullptr; }, 60)) << "the soul menu closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(20);
}

}  // namespace
