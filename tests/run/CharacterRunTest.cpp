// The character windows on the sample tree against the stand-in world
// started with --character: the main menu's first entry opens the attribute
// page with its pictures; the profession offer that follows opens the change
// window with its demonstration figure; the monster's first hit kills the
// player and the death window counts down, and its revive brings the player
// back. Drawn headless and read back (build/tests/run-screens/character-*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/features/character/ChangeProMenu.h"
#include "game/features/character/KillPopup.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/features/character/RoleAttribute.h"
#include "game/net/SendHandler.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace {

using runtest::PlaySession;

struct Colour {
    int r, g, b;
};

using runtest::world;

using runtest::hudWindow;

quorvel::PersonalAttribute* attributePage() {
    auto* frame = dynamic_cast<quorvel::ChildMenuUI*>(hudWindow());
    auto* page = frame != nullptr ? dynamic_cast<quorvel::RoleAttribute*>(frame->getInnerManage()->getCurrentMenu())
                                  : nullptr;
    return page != nullptr ? page->getPanel() : nullptr;
}

class CharacterRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--character"));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        ASSERT_TRUE(play->runUntil([] { return world()->findNearestByTemplate(6001) != nullptr; }, 1200));
        play->settle();
        play->frames(30);
    }
    Colour pixel(const runtest::Picture& f, sg2d::SGNode* node, float fx, float fy) {
        const sg2d::SGPoint p = PlaySession::viewPointOf(node, fx, fy);
        const size_t at = (size_t(int(p.y)) * size_t(f.width) + size_t(int(p.x))) * 4;
        return Colour{f.rgba[at], f.rgba[at + 1], f.rgba[at + 2]};
    }
    static bool near(const Colour& c, int r, int g, int b) {
        return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12;
    }

    std::unique_ptr<PlaySession> play;
};

TEST_F(CharacterRunTest, TheMenuOpensTheAttributePageAndTheOfferTheProfessionChange) {
    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(play->runUntil([] {
        quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
        return menu != nullptr && menu->isSlidIn();
    }, 200));
    ASSERT_TRUE(play->tap("1", quorvel::MainMenuUI::getInstance()));
    // The frame opens on the bag; its role tab holds the attributes.
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::ChildMenuUI*>(hudWindow()) != nullptr; }, 60));
    ASSERT_TRUE(play->tap("shuxing", hudWindow()));
    ASSERT_TRUE(play->runUntil([] {
        quorvel::PersonalAttribute* page = attributePage();
        return page != nullptr && page->getAttributeReply() != nullptr;
    }, 300)) << "the stand-in's attributes";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("character-attributes.png"));
    const runtest::Picture shot = play->readFrame();
    ui::UESurfaceNode* s = attributePage()->getSurface();
    // The sample role is a base fighter of nation 1 (attribute01, job1).
    const Colour picture = pixel(shot, s->findComponent("roleshow"), 0.45f, 0.5f);
    EXPECT_TRUE(near(picture, 150, 70, 60)) << picture.r << "," << picture.g << "," << picture.b;
    const Colour hp = pixel(shot, s->findComponent("hpshow"), 0.05f, 0.5f);
    EXPECT_GT(hp.r, hp.b + 80) << "the health bar is drawn";
    // The frame's close button is not covered by the page: the main menu
    // below it shows again.
    auto* frame = dynamic_cast<quorvel::ChildMenuUI*>(hudWindow());
    ASSERT_TRUE(play->tap("close", frame));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::MainMenuUI*>(hudWindow()) != nullptr; }, 60))
        << "the frame closed";

    // The profession offer follows the page by a few seconds of the
    // stand-in's own clock.
    ASSERT_TRUE(play->runForSeconds([] { return dynamic_cast<quorvel::ChangeProMenu*>(hudWindow()) != nullptr; }, 30))
        << "the stand-in's offer";
    auto* change = dynamic_cast<quorvel::ChangeProMenu*>(hudWindow());
    EXPECT_EQ(change->getOffered(), (std::vector<uint8_t>{2, 3}));
    ASSERT_TRUE(play->runUntil([change] {
        quorvel::Player* f = change->getFigure();
        return f != nullptr && f->isAvatarReady() == 1;
    }, 300)) << "the figure's pictures";
    play->frames(10);
    ASSERT_TRUE(play->screenshot("character-profession.png"));
    const runtest::Picture offerShot = play->readFrame();
    ui::UESurfaceNode* cs = change->getSurface();
    const Colour stage = pixel(offerShot, cs->findComponent("zhiye"), 0.05f, 0.05f);
    // The figure rises from its feet: count its pixels in a box above them.
    const sg2d::SGPoint feet = PlaySession::viewPointOf(change->getFigure(), 0, 0);
    int drawn = 0;
    for (int dy = 4; dy < 60; dy += 2) {
        for (int dx = -16; dx <= 16; dx += 2) {
            const size_t at = (size_t(int(feet.y) - dy) * size_t(offerShot.width) + size_t(int(feet.x) + dx)) * 4;
            const Colour c{offerShot.rgba[at], offerShot.rgba[at + 1], offerShot.rgba[at + 2]};
            drawn += near(c, stage.r, stage.g, stage.b) ? 0 : 1;
        }
    }
    EXPECT_GT(drawn, 40) << "the figure stands on the stage";
    const Colour chosen = pixel(offerShot, cs->findComponent("zy"), 0.5f, 0.5f);
    EXPECT_TRUE(near(chosen, 150, 70, 60)) << "job2, a first-class picture";
    const Colour now = pixel(offerShot, cs->findComponent("zy1"), 0.03f, 0.3f);
    EXPECT_TRUE(near(now, 230, 190, 80)) << "the pressed picture of the sample role's profession 2";
    ASSERT_TRUE(play->tap("close", change));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60));
}

TEST_F(CharacterRunTest, TheMonstersFirstHitKillsAndTheReviveStandsThePlayerUp) {
    quorvel::Unit* monster = world()->findNearestByTemplate(6001);
    ASSERT_NE(monster, nullptr);
    quorvel::SendHandler::sendCombat9102(monster->getUnitId(), 101);
    ASSERT_TRUE(play->runUntil([] { return quorvel::KillPopup::getInstance() != nullptr; }, 300))
        << "the stand-in's death message";
    quorvel::KillPopup* popup = quorvel::KillPopup::getInstance();
    EXPECT_EQ(popup->getCountdown(), 9);
    play->frames(62);
    ASSERT_TRUE(play->screenshot("character-death.png"));
    const runtest::Picture shot = play->readFrame();
    const Colour revive = pixel(shot, popup->getSurface()->findComponent("b1"), 0.1f, 0.2f);
    EXPECT_TRUE(near(revive, 0x3c, 0x78, 0xb4)) << "the revive button";
    EXPECT_EQ(popup->getCountdown(), 8) << "one second later";
    ASSERT_TRUE(play->tap("b1", popup));
    ASSERT_TRUE(play->runUntil([] { return quorvel::KillPopup::getInstance() == nullptr; }, 120));
    play->frames(10);
}

}  // namespace
