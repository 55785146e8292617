// The HUD's controls on the sample map, played as a player plays them: the
// HUD drawn over the map (pixels of the wheel, the pad and the hero panel,
// the picture left in build/tests/run-screens/hud-controls.png), a finger
// on the wheel walks the character and lifting it stops him, and a tap on
// the pad's main button attacks a monster of the stand-in world and opens
// its panel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/TargetUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UIButtonControl.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/net/UnitId.h"
#include "game/world/User.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "tests/run/PlayDriver.h"

namespace {

using quorvel::LoginScene;
using runtest::PlaySession;

struct HudColour {
    int r, g, b;
};

class HudRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_TRUE(play->ok()) << play->error();
        ASSERT_TRUE(play->startWorld(1, true));
        ASSERT_TRUE(play->startClient());
    }
    void retype(const std::string& name, const std::string& text) {
        ASSERT_TRUE(play->tap(name)) << "no visible " << name;
        sg2d::SGGLViewTextInput* input = sg2d::SGGLViewTextInput::sharedTextInput();
        ASSERT_NE(input->getOverlay(), nullptr) << name << " opened no keyboard";
        input->getOverlay()->setContent("");
        ASSERT_TRUE(play->type(text));
    }
    // The sample account with roles, its first role, the sample map.
    void enterWorld() {
        ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000))
            << PlaySession::noticeText();
        ASSERT_TRUE(play->tap("button3"));
        retype("input1", "sample1");
        retype("input2", "secret1");
        ASSERT_TRUE(play->tap("button3"));
        ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }, 1200))
            << PlaySession::noticeText();
        play->settle();
        ASSERT_TRUE(play->tap("fuwuqi"));
        ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }))
            << PlaySession::noticeText();
        play->settle();
        ASSERT_TRUE(play->tap("jinruyouxi"));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        ASSERT_TRUE(play->runUntil([] { return world()->findNearestByTemplate(6001) != nullptr; }, 1200));
        play->settle();
        play->frames(30);
    }
    // Monster 12 of the stand-in world (on the row below the gate) walks
    // west to the cell.
    void bringMonster(int cellX, int cellY) {
        ASSERT_TRUE(play->gameServer()->act(
            R"({"do": "success", "type": "0x9101", "flag": 1, "body": [{"u16": )" + std::to_string(cellX) +
            R"(}, {"u16": )" + std::to_string(cellY) + R"(}, {"u8": 1}, {"u16": 400}, {"hex": "0c00000000000001"}]})"));
        play->settle();
    }
    static quorvel::GameWorld* world() {
        quorvel::GameScene* s = quorvel::GameScene::getInstance();
        return s != nullptr ? s->getGameWorld() : nullptr;
    }
    // The frame's pixel at a view point (y down).
    HudColour pixel(const runtest::Picture& f, const sg2d::SGPoint& p) {
        const size_t at = (size_t(int(p.y)) * size_t(f.width) + size_t(int(p.x))) * 4;
        return HudColour{f.rgba[at], f.rgba[at + 1], f.rgba[at + 2]};
    }
    static void touch(int phase, const sg2d::SGPoint& p) {
        int ids[] = {1};
        float xs[] = {p.x};
        float ys[] = {p.y};
        sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
        if (phase == 0) view.handleTouchesBegin(1, ids, xs, ys);
        if (phase == 1) view.handleTouchesMove(1, ids, xs, ys);
        if (phase == 2) view.handleTouchesEnd(1, ids, xs, ys);
    }

    std::unique_ptr<PlaySession> play;
};

TEST_F(HudRunTest, OnTheSampleMapTheWheelWalksAndThePadAttacksAMonsterWhosePanelOpens) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    quorvel::TouchWheel* wheel = hud->getWheel();
    quorvel::RightPad* pad = hud->getRightPad();
    quorvel::TouchHeroIcon* hero = hud->getHeroIcon();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(hero, nullptr);

    // Drawn over the map: the knob on the wheel's middle, the main button's
    // red beside its no-target icon, slot 0's golden frame, the portrait.
    play->settle();
    ASSERT_TRUE(play->screenshot("hud-controls.png"));
    const runtest::Picture frame = play->readFrame();
    const HudColour knob = pixel(frame, PlaySession::viewPointOf(wheel->getKnob(), 0.5f, 0.5f));
    EXPECT_NEAR(knob.r, 190, 12);
    EXPECT_NEAR(knob.g, 196, 12);
    EXPECT_NEAR(knob.b, 210, 12);
    const HudColour ring = pixel(frame, PlaySession::viewPointOf(wheel->getBase(), 0.5f, 0.03f));
    EXPECT_GT(ring.b, 120) << "the wheel's light rim over the grass";
    const HudColour main = pixel(frame, PlaySession::viewPointOf(pad->getMainButton(), 0.3f, 0.3f));
    EXPECT_GT(main.r, main.g + 80) << "the main button's red";
    const HudColour slot = pixel(frame, PlaySession::viewPointOf(pad->getSlotButton(0), 0.02f, 0.5f));
    EXPECT_NEAR(slot.r, 200, 12);
    EXPECT_NEAR(slot.g, 170, 12);
    EXPECT_NEAR(slot.b, 80, 12);
    qv_uiedit::UEComponent* portrait = hero->find("touxiang");
    ASSERT_NE(portrait, nullptr);
    const HudColour face = pixel(frame, PlaySession::viewPointOf(portrait, 0.5f, 0.5f));
    EXPECT_NEAR(face.r, 200, 12);
    EXPECT_NEAR(face.g, 150, 12);
    EXPECT_NEAR(face.b, 100, 12);

    // A finger right of the wheel's middle walks the character right;
    // lifting it stops him.
    quorvel::User* me = world()->getUser();
    const float startX = me->getPositionX();
    const sg2d::SGPoint centre = PlaySession::viewPointOf(wheel->getKnob(), 0.5f, 0.5f);
    touch(0, centre);
    touch(1, sg2d::SGPoint(centre.x + 40, centre.y));
    play->frames(30);
    EXPECT_GT(me->getPositionX(), startX + 20) << "the wheel walks";
    touch(2, sg2d::SGPoint(centre.x + 40, centre.y));
    play->frames(2);
    const float stoppedX = me->getPositionX();
    play->frames(20);
    EXPECT_NEAR(me->getPositionX(), stoppedX, 1.0f) << "released, he stands";

    // A monster walks up beside him; a tap on the main button attacks it.
    const int cellX = int(me->getPositionX()) / 32 + 1;
    const int cellY = int(me->getPositionY()) / 32;
    ASSERT_NO_FATAL_FAILURE(bringMonster(cellX, cellY));
    ASSERT_TRUE(play->runUntil([&] {
        quorvel::Unit* m = world()->findNearestByTemplate(6001);
        return m != nullptr && std::fabs(m->getPositionX() - me->getPositionX()) < 48 &&
               std::fabs(m->getPositionY() - me->getPositionY()) < 48;
    }, 1200)) << "the monster came";
    const int attacksBefore = play->packetsOf(0x9102);
    play->tapAt(PlaySession::viewPointOf(pad->getMainButton(), 0.3f, 0.3f));
    ASSERT_TRUE(play->runUntil([&] { return hud->getTargetPanel() != nullptr; }, 120)) << "the target panel opened";
    EXPECT_NE(dynamic_cast<quorvel::MonsterTargetUI*>(hud->getTargetPanel()), nullptr);
    quorvel::TargetUI* panel = hud->getTargetPanel();
    auto* monster = dynamic_cast<quorvel::Monster*>(panel->getUnit());
    ASSERT_NE(monster, nullptr);
    const int full = monster->getHp();
    // He walks up if need be and strikes: the skill goes to the server, whose
    // damage the panel shows.
    ASSERT_TRUE(play->runUntil([&] { return play->packetsOf(0x9102) > attacksBefore; }, 600))
        << "the attack went to the server";
    ASSERT_TRUE(play->runUntil([&] {
        play->settle();
        return monster->getHp() < full;
    }, 600)) << "the hit took its hit points";
    play->frames(2);
    EXPECT_EQ(panel->getHealthText()->getText(),
              std::to_string(monster->getHp()) + "/" + std::to_string(monster->getMaxHp()));
    play->settle();
    play->frames(10);
    ASSERT_TRUE(play->screenshot("hud-target.png"));
    // The damage numbers fly out before the session ends: one still in
    // flight at the end is left behind by the teardown.
    play->frames(180);
}

// The automatic fight started from the HUD's settings button and the
// window's start switch: the server agrees, and the fight finds a monster
// near the gate (a wolf is brought there) and strikes it until its hit
// points drop.
TEST_F(HudRunTest, TheAutomaticFightStartedFromTheHudStrikesANearbyMonster) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    quorvel::User* me = world()->getUser();
    const int cellX = int(me->getPositionX()) / 32 + 3;
    const int cellY = int(me->getPositionY()) / 32;
    ASSERT_NO_FATAL_FAILURE(bringMonster(cellX, cellY));
    auto nearest = [] { return dynamic_cast<quorvel::Monster*>(world()->findNearestByTemplate(6001)); };
    ASSERT_TRUE(play->runUntil([&] {
        quorvel::Monster* m = nearest();
        return m != nullptr && std::fabs(m->getPositionX() - float(cellX * 32 + 16)) < 20;
    }, 1200)) << "the monster came";

    ui::ImageButton* settings = hud->getFunctionButton(3);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->isVisible());
    play->tapAt(PlaySession::viewPointOf(settings, 0.5f, 0.5f));
    ASSERT_TRUE(play->runUntil([] { return PlaySession::widget("kqgj") != nullptr; }, 300)) << "the settings opened";
    play->settle();
    ASSERT_TRUE(play->screenshot("autofight-settings.png"));
    // The first opening offers the potion choice; later.
    auto shownPopUp = [] {
        quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
        quorvel::PopUpUI* p = node != nullptr ? node->getShownPopUp() : nullptr;
        return p != nullptr && !p->isClosed() ? p : nullptr;
    };
    quorvel::PopUpUI* offer = shownPopUp();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->getCancelButton(), nullptr);
    play->tapAt(PlaySession::viewPointOf(offer->getCancelButton()));
    ASSERT_TRUE(play->runUntil([&] { return shownPopUp() == nullptr; }, 120)) << "the offer closed";
    play->settle();
    const int attacksBefore = play->packetsOf(0x9102);
    ASSERT_TRUE(play->tap("kqgj"));
    ASSERT_TRUE(play->waitForPacket(0x590e)) << "the start was asked";
    ASSERT_TRUE(play->runUntil([] { return quorvel::g_userData->isOnHook(); }, 600)) << "the server agreed";
    EXPECT_TRUE(play->runUntil([] { return PlaySession::widget("kqgj") == nullptr; }, 120)) << "the window closed";
    EXPECT_TRUE(hud->getFunctionButton(4)->isVisible()) << "the stop button shows";

    ASSERT_TRUE(play->runUntil([&] { return play->packetsOf(0x9102) > attacksBefore; }, 1200))
        << "the fight struck";
    // The fight strikes the first monster within its reach: from the gate a
    // Pillbug may be as near as the wolf brought. The one named by the
    // strike loses hit points.
    std::string struck;
    for (const auto& f : play->gameServer()->frames()) {
        if (f.type == 0x9102 && f.hex.size() >= 40) struck = f.hex.substr(24, 16);
    }
    ASSERT_EQ(struck.size(), 16u);
    uint8_t bytes[quorvel::UnitId::kSize];
    for (int i = 0; i < quorvel::UnitId::kSize; ++i) bytes[i] = uint8_t(std::stoi(struck.substr(size_t(i) * 2, 2), nullptr, 16));
    const quorvel::UnitId id(bytes);
    auto target = [&] { return dynamic_cast<quorvel::Monster*>(world()->findUnit(&id)); };
    ASSERT_NE(target(), nullptr) << "the strike named a monster of the map: " << struck;
    ASSERT_TRUE(play->runUntil([&] {
        quorvel::Monster* m = target();
        return m == nullptr || m->getHp() < m->getMaxHp();
    }, 600)) << "the monster's hit points dropped";
    play->settle();
    play->frames(10);
    ASSERT_TRUE(play->screenshot("autofight-fighting.png"));
    quorvel::g_userData->stopOnHook(0);
    play->frames(180);
}

}  // namespace
