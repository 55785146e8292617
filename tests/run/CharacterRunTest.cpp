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

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/features/character/ChangeProMenu.h"
#include "game/features/character/KillPopup.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/features/character/RoleAttribute.h"
#include "game/net/MessageTypes.h"
#include "game/net/SendHandler.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/HudControlRules.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/BlinkSkill.h"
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

// A level-up as a player meets it in the sample world: experience over the
// level's need (the world's push, as a hand-in or a dungeon run brings it)
// raises the level and carries the rest; the hero panel's level and
// experience gauge, the level-up's banner over the screen and its stars on
// the hero, and then the character window's level and experience line all
// tell the new level and the rest (build/tests/run-screens/level-up-*.png).
quorvel::GameMenu* levelUpHud() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    return scene != nullptr ? scene->getGameMenu() : nullptr;
}

quorvel::TouchHeroIcon* levelUpHeroPanel() {
    quorvel::GameMenu* menu = levelUpHud();
    quorvel::MainUI* main = menu != nullptr ? menu->getMainUI() : nullptr;
    return main != nullptr ? main->getHeroIcon() : nullptr;
}

std::string levelUpPanelText(const char* label) {
    quorvel::TouchHeroIcon* hero = levelUpHeroPanel();
    ui::UEPLabel* l = hero != nullptr && hero->getSurface() != nullptr ? hero->getSurface()->findLabel(label) : nullptr;
    return l != nullptr ? l->getText() : "";
}

// The level-up's stars on the hero: a one-shot effect on the unit.
int levelUpStars() {
    sg2d::SGArray* children = world()->getUser()->getChildren();
    int n = 0;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (dynamic_cast<quorvel::BlinkSkill*>(children->objectAtIndex(i)) != nullptr) ++n;
    }
    return n;
}

class LevelUpRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, ""));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        ASSERT_TRUE(play->runUntil([] { return levelUpHeroPanel() != nullptr && world()->getUser()->getExpMax() != 0; }, 600));
        play->settle();
        play->frames(30);
    }

    std::unique_ptr<PlaySession> play;
};

TEST_F(LevelUpRunTest, TheHeroPanelTheBannerAndTheRolePageTellTheNewLevelAndTheRestCarried) {
    quorvel::User* me = world()->getUser();
    const int level = me->getLevel();
    const uint32_t exp = me->getExp(), need = me->getExpMax();
    ASSERT_LT(exp, need) << "the role enters short of its level's need";
    EXPECT_EQ(levelUpPanelText("dengji"), std::to_string(level));

    // Past the need by half of it: one level, half the old need carried.
    const uint32_t rest = need / 2;
    const uint32_t levelUps = PlaySession::received(quorvel::msg::kLevelUp);
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "exp", "amount": )" + std::to_string(need - exp + rest) +
                                        "}"));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::kLevelUp, levelUps)) << "the level push";
    ASSERT_TRUE(play->runUntil([level] { return world()->getUser()->getLevel() == level + 1; }, 120));
    play->frames(2);
    me = world()->getUser();
    EXPECT_EQ(me->getExp(), rest);
    const uint32_t next = me->getExpMax();
    EXPECT_GT(next, need) << "the next level needs more";
    EXPECT_EQ(int(quorvel::g_userData->role().level), level + 1) << "the role's record with the hero";

    // The banner plays over the screen, the stars on the hero.
    quorvel::EffectCartoon* cartoon = levelUpHud()->getEffectCartoon();
    ASSERT_TRUE(play->runUntil([cartoon] { return cartoon->getCurrent() != nullptr; }, 30)) << "the level-up's banner";
    EXPECT_GE(levelUpStars(), 1) << "the level-up's stars";
    play->frames(10);
    ASSERT_TRUE(play->screenshot("level-up-banner.png"));
    const runtest::Picture shot = play->readFrame();
    // The banner's gold at the middle of the screen.
    int gold = 0;
    for (int dx = -100; dx <= 100; dx += 4) {
        const size_t at = (size_t(shot.height / 2) * size_t(shot.width) + size_t(shot.width / 2 + dx)) * 4;
        const int r = shot.rgba[at], g = shot.rgba[at + 1], b = shot.rgba[at + 2];
        if (r > 150 && g > 100 && b < 110 && r > b + 80) ++gold;
    }
    EXPECT_GT(gold, 10) << "the banner is drawn";

    // The hero panel: the new level, the gauge at the rest's share.
    EXPECT_EQ(levelUpPanelText("dengji"), std::to_string(level + 1));
    ASSERT_NE(levelUpHeroPanel()->getExpGauge(), nullptr);
    EXPECT_EQ(int(levelUpHeroPanel()->getExpGauge()->getPercentage()), int(quorvel::hud::wholePercent(rest, next)));
    // Played once, then gone.
    ASSERT_TRUE(play->runUntil([cartoon] { return cartoon->getCurrent() == nullptr && levelUpStars() == 0; }, 600))
        << "the level-up's effects end";

    // The character window's attribute page from the main menu.
    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(play->runUntil([] {
        quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
        return menu != nullptr && menu->isSlidIn();
    }, 200));
    ASSERT_TRUE(play->tap("1", quorvel::MainMenuUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return runtest::frameWindow() != nullptr; }, 60));
    ASSERT_TRUE(play->tap("shuxing", runtest::hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return runtest::attributePage() != nullptr; }, 300)) << "the stand-in's attributes";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("level-up-role-page.png"));
    ui::UESurfaceNode* page = runtest::attributePage()->getSurface();
    ui::UEPLabel* line = page->findLabel("roleexp");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getText(), std::to_string(rest) + "/" + std::to_string(next));
    qv_uiedit::UEComponent* holder = page->findComponent("rolelevel");
    auto* digits = holder != nullptr ? dynamic_cast<sg2d::SGLabelAtlas*>(holder->getChildByTag(quorvel::PersonalAttribute::kLevelTag))
                                     : nullptr;
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), std::to_string(level + 1));
    ASSERT_TRUE(play->tap("close", runtest::frameWindow()));
}

}  // namespace
