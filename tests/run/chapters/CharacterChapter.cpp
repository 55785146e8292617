// The play-through's chapter: the character frame's attributes, titles and
// details from the main menu, the profession offer and the death window.
#include <gtest/gtest.h>

#include "game/features/character/ChangeProMenu.h"
#include "game/features/character/KillPopup.h"
#include "game/features/character/PeresonalDetail.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/world/Player.h"
#include "game/world/GameScene.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

TEST_F(PlayThroughRunTest, TheCharacterWindows) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The main menu's first entry: the character frame on its attribute
    // page, the title picker, the full list of attributes.
    ASSERT_NO_FATAL_FAILURE(openTheAttributePage());
    still(60);
    shot("10h-character");
    ASSERT_TRUE(play->tap("titleshow", attributePage()));
    ASSERT_TRUE(answered([] {
        quorvel::PersonalAttribute* page = attributePage();
        return page != nullptr && page->getTitleListSurface() != nullptr && page->getTitleListSurface()->isVisible();
    })) << "the titles of the stand-in";
    still(30);
    shot("10i-titles");
    // A tap beside the list only closes it.
    ASSERT_TRUE(play->tap("b1", attributePage()));
    ASSERT_TRUE(play->tap("b1", attributePage()));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::PeresonalDetail*>(hudWindow()) != nullptr; }))
        << "the details of the stand-in";
    still(30);
    shot("10j-details");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", frameWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::MainMenuUI*>(hudWindow()) != nullptr; }, 60))
        << "the frame closed onto the main menu";
    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(play->runUntil([] {
        return quorvel::MainMenuUI::getInstance() == nullptr && quorvel::MainMenuUI::getSlidingOut() == nullptr &&
               hudWindow() == nullptr;
    }, 300)) << "the menu slid out";

    // The server offers the next stage of the profession: the made Priest's
    // Healer and Cleric.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x2730", "body": [{"u16": 2}, {"u8": 32}, {"u8": 33}]})"));
    ASSERT_TRUE(answered([] {
        auto* change = dynamic_cast<quorvel::ChangeProMenu*>(hudWindow());
        return change != nullptr && change->getFigure() != nullptr && change->getFigure()->isAvatarReady() == 1;
    })) << "the offer and its figure";
    still(30);
    shot("10k-profession");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the change window closed";

    // The player dies: the death window counts down; the revive at the gate
    // stands the player up again.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x3700", "body": [{"u32": 10}, {"u32": 0}, {"u32": 0}, {"u32": 0},)"
        R"( {"u8": 1}, {"str": "Dummy"}]})"));
    ASSERT_TRUE(answered([] { return quorvel::KillPopup::getInstance() != nullptr; })) << "the death message";
    still(30);
    shot("10l-death");
    ASSERT_TRUE(play->tap("b1", quorvel::KillPopup::getInstance()));
    ASSERT_TRUE(answered([] { return hudWindow() == nullptr; })) << "revived";
}

}  // namespace
