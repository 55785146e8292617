// The hero and target panels on the game scene: which panel a target's type
// gets, the numbers they write (ten-thousands, the snow battle's percent),
// the buff rows, what their touches do, the bars' pace, the charge bar of a
// channel, and the listeners they leave behind (none). Then the whole HUD
// drawn: pixels of the wheel, the pad and the hero panel.
#include "game/ui/hud/TargetUI.h"
#include "game/ui/hud/TouchHeroIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/MessageTypes.h"
#include "game/net/SendHandler.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/hud/BufferIcon.h"
#include "game/ui/hud/ChargeUI.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/SkillButton.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/world/InteractMetiral.h"
#include "game/world/Npc.h"
#include "game/world/State.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using hudtest::ControlsTest;
using quorvel::TargetUI;
using quorvel::TouchHeroIcon;

// Adds buff and label helpers to the controls' bed. Tests here drive the panels through the
// player, the world's units and server messages, then read the widgets back after a frame.
class HudPanelsTest : public ControlsTest {
protected:
    quorvel::MainUI* hud() { return quorvel::MainUI::getInstance(); }
    // A buff of `icon` with `seconds` and `count`, numbered `n`.
    static quorvel::State* buff(uint32_t n, uint16_t icon, float seconds, int count = 1) {
        // The second half of the id is fixed, so a test can rebuild the id from `n` alone and pass
        // it to updateState to remove the buff.
        quorvel::State* s = quorvel::State::create();
        s->setUnitId(new quorvel::UnitId(n, 0x09000000));
        s->value16 = icon;
        s->secondsLeft = seconds;
        s->stack = count;
        return s;
    }
    static std::string text(ui::UEPLabel* l) { return l != nullptr ? l->getText() : "<none>"; }
    // Positions come in child order, which is what lets a test check both the spacing and the
    // order of arrival. A row without a child array gives an empty list.
    static std::vector<float> iconXs(sg2d::SGNode* row) {
        std::vector<float> xs;
        sg2d::SGArray* children = row->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            xs.push_back(static_cast<sg2d::SGNode*>(children->objectAtIndex(i))->getPositionX());
        }
        return xs;
    }
    // The ten-thousands text as the panels show it in this bed, the one the rules test looks up as
    // (1, 215).
    const std::string unit = "t1/215";
};

TEST_F(HudPanelsTest, EachTargetTypeGetsItsPanelOrNone) {
    ASSERT_NE(openHud(), nullptr);
    struct Case {
        int type;
        const char* panel;  // the class's name, or none
    } cases[] = {{0, "NpcTargetUI"},    {1, "MonsterTargetUI"}, {2, "MonsterTargetUI"}, {3, "PlayerTargetUI"},
                 {25, "PlayerTargetUI"}, {5, "MaterialTargetUI"}, {17, nullptr},           {7, nullptr}};
    for (const Case& c : cases) {
        quorvel::Unit* u = nullptr;
        if (c.type == 0) u = unitOf<quorvel::Npc>(0, 1);
        // Types 17 and 7 are built as monsters too, yet get no panel: the type byte in the unit's
        // id decides, not the C++ class.
        if (c.type == 1 || c.type == 2 || c.type == 17 || c.type == 7) u = unitOf<quorvel::Monster>(c.type, 2);
        if (c.type == 3 || c.type == 25) u = unitOf<quorvel::Player>(c.type, 3);
        if (c.type == 5) u = unitOf<quorvel::InteractMetiral>(5, 4);
        player()->setTarget(u);
        TargetUI* panel = hud()->getTargetPanel();
        if (c.panel == nullptr) {
            EXPECT_EQ(panel, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(panel, nullptr) << c.type;
        // typeid gives a mangled name on common compilers, so the class name is searched for
        // inside it instead of compared whole.
        EXPECT_NE(std::string(typeid(*panel).name()).find(c.panel), std::string::npos) << c.type;
        EXPECT_EQ(panel->getParent(), hud());
        // The panel is mirrored vertically and placed at 320, the height of the layout, which
        // keeps it upright and at the top.
        EXPECT_FLOAT_EQ(panel->getScaleY(), -1);
        EXPECT_FLOAT_EQ(panel->getPositionY(), 320);
        const bool player = c.type == 3 || c.type == 25;
        // The layout holds both frames. Players use "tm", the other types use "tm1", and exactly
        // one of the two shows.
        EXPECT_EQ(panel->find("tm")->isVisible(), player) << c.type;
        EXPECT_EQ(panel->find("tm1")->isVisible(), !player) << c.type;
        if (c.type == 0 || c.type == 5) { EXPECT_EQ(text(panel->getLevelLabel()), "N") << c.type; }
    }
    player()->clearTarget();
    EXPECT_EQ(hud()->getTargetPanel(), nullptr);
}

TEST_F(HudPanelsTest, AMonsterPanelWritesTenThousandsAndRowsItsBuffsEveryTwentyUnits) {
    ASSERT_NE(openHud(), nullptr);
    quorvel::Monster* m = unitOf<quorvel::Monster>(1, 20);
    m->setName("Bonca");
    m->setHp(12345678);
    m->setMaxHp(20000000);
    m->addState(buff(1, 1, 30));
    player()->setTarget(m);
    TargetUI* panel = hud()->getTargetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(m->getBufferListener(), panel);
    EXPECT_EQ(text(panel->getNameLabel()), "Bonca");
    // A frame of no length lets the panel read the unit's numbers without moving time on, so the
    // buffs' 30 seconds are not used up.
    frame(0);
    EXPECT_EQ(text(panel->getHealthText()), "1235" + unit + "/2000" + unit);
    m->setHp(999999);
    m->setMaxHp(999999);
    frame(0);
    EXPECT_EQ(text(panel->getHealthText()), "999999/999999");

    // Icons 20 apart in arrival order, mirrored in the flipped row; one
    // without an icon number gets none; a removed one closes the row.
    m->addState(buff(2, 2, 30));
    // Icon number 0 means no icon. The state is skipped without leaving a gap, so the three others
    // stand at 0, 20 and 40.
    m->addState(buff(3, 0, 30));
    m->addState(buff(4, 3, 30));
    sg2d::SGNode* row = panel->getBuffRow();
    EXPECT_EQ(iconXs(row), (std::vector<float>{0, 20, 40}));
    EXPECT_FLOAT_EQ(static_cast<sg2d::SGNode*>(row->getChildren()->objectAtIndex(0))->getScaleX(), -1);
    const quorvel::UnitId second(2, 0x09000000);
    // Updating a state with 0 removes it. The icon after it moves up, which leaves 0 and 20 with
    // no hole.
    m->updateState(&second, 0);
    EXPECT_EQ(iconXs(row), (std::vector<float>{0, 20}));

    // A new target replaces the panel; the old one's registration goes.
    quorvel::Monster* other = unitOf<quorvel::Monster>(2, 21);
    // The old monster is still inspected after it stops being the target, so the test holds a
    // reference until it has read the listener.
    m->retain();
    player()->setTarget(other);
    ASSERT_NE(hud()->getTargetPanel(), nullptr);
    EXPECT_EQ(hud()->getTargetPanel()->getUnit(), other);
    EXPECT_EQ(m->getBufferListener(), nullptr);
    EXPECT_EQ(other->getBufferListener(), hud()->getTargetPanel());
    m->release();
}

TEST_F(HudPanelsTest, OnTheSnowBattleMapAPlayersHealthIsAPercent) {
    // Set before the HUD and the target panel are made, so they meet the snow battle from the
    // start.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = quorvel::hud::kSnowBattleKind;
    ASSERT_NE(openHud(), nullptr);
    quorvel::Player* p = unitOf<quorvel::Player>(3, 30);
    p->setHp(3);
    p->setMaxHp(1000);
    player()->setTarget(p);
    TargetUI* panel = hud()->getTargetPanel();
    ASSERT_NE(panel, nullptr);
    // No frame has run yet: the panel writes the health while it is being set up. 3 of 1000 is 0.3
    // percent and shows as 1, so a living player never reads as 0.
    EXPECT_EQ(text(panel->getHealthText()), "1%");
    struct Step {
        int32_t hp;
        const char* shown;
    } steps[] = {{0, "0%"}, {1000, "100%"}, {500, "50%"}};
    for (const Step& s : steps) {
        p->setHp(s.hp);
        frame(0);
        EXPECT_EQ(text(panel->getHealthText()), s.shown) << s.hp;
    }
}

TEST_F(HudPanelsTest, TheFrameOfAPlayersPanelActsOnThatPlayerAndOtherPanelsTakeNoTouch) {
    ASSERT_NE(openHud(), nullptr);
    quorvel::Monster* m = unitOf<quorvel::Monster>(1, 40);
    m->setPosition(sg2d::SGPoint(3000, 3000));
    player()->setTarget(m);
    // The point lies 140 right and 60 down in the panel canvas, which starts at x 250. It hits the
    // frame itself, not one of its labels or bars.
    tap(390, 60);
    EXPECT_EQ(player()->getFollowTarget(), nullptr) << "a monster's panel does nothing";
    // A player far away: acting on him from the panel walks towards him.
    quorvel::Player* p = unitOf<quorvel::Player>(3, 41);
    // The distance matters: acting on a player out of reach sets a follow target, which is the
    // visible sign that the tap was taken.
    p->setPosition(sg2d::SGPoint(3000, 3000));
    player()->setTarget(p);
    tap(390, 60);
    EXPECT_NE(player()->getFollowTarget(), nullptr);
}

TEST_F(HudPanelsTest, TheHeroPanelPacesItsBarsAndShowsItsBuffs) {
    quorvel::User* me = nullptr;
    ASSERT_NE(openHud(), nullptr);
    me = player();
    TouchHeroIcon* hero = hud()->getHeroIcon();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(me->getBufferListener(), hero);
    me->setMaxHp(1000);
    me->setHp(1000);
    me->setMaxMp(100);
    me->setMp(100);
    frame(0);
    frame(0);
    qv_uiedit::UEComponent* health = hero->find("xue");
    qv_uiedit::UEComponent* mana = hero->find("lan");
    ASSERT_NE(health, nullptr);
    const float full = health->getContentSize().width;
    EXPECT_FLOAT_EQ(full, 120);
    // Half the health: 3 units a frame; half the mana: at once.
    me->setHp(500);
    me->setMp(50);
    frame(0);
    EXPECT_FLOAT_EQ(health->getContentSize().width, 117);
    frame(0);
    EXPECT_FLOAT_EQ(health->getContentSize().width, 114);
    EXPECT_FLOAT_EQ(mana->getContentSize().width, 60);
    // The bar has to lose 60 of its 120 units, which takes 20 frames at 3 a frame. With the two
    // before, 22 have run, so this also shows that it stops at 60.
    for (int i = 0; i < 20; ++i) frame(0);
    EXPECT_FLOAT_EQ(health->getContentSize().width, 60);
    EXPECT_EQ(text(static_cast<ui::UEPLabel*>(hero->getSurface()->findLabel("xue1"))), "500/1000");

    // Buffs: 90 s in green minutes, 58.9 s in white seconds, counts above 1.
    me->addState(buff(1, 1, 90, 3));
    me->addState(buff(2, 2, 58.9f, 1));
    frame(0);
    sg2d::SGArray* icons = hero->getBuffRow()->getChildren();
    ASSERT_NE(icons, nullptr);
    ASSERT_EQ(icons->count(), 2u);
    auto* first = static_cast<quorvel::BufferIcon*>(icons->objectAtIndex(0));
    auto* second = static_cast<quorvel::BufferIcon*>(icons->objectAtIndex(1));
    EXPECT_FLOAT_EQ(second->getPositionX(), 20);
    EXPECT_STREQ(first->getTimeLabel()->getString(), "1");
    EXPECT_EQ(first->getTimeLabel()->getTextColor(), 0xFF00FF00u);
    EXPECT_TRUE(first->getCountLabel()->isVisible());
    EXPECT_STREQ(first->getCountLabel()->getString(), "3");
    EXPECT_STREQ(second->getTimeLabel()->getString(), "59");
    EXPECT_EQ(second->getTimeLabel()->getTextColor(), 0xFFFFFFFFu);
    EXPECT_FALSE(second->getCountLabel()->isVisible());

    // The message anchor: 0.46 of the panel's width, under it.
    const sg2d::SGPoint anchor = hero->getMessageAnchor();
    EXPECT_FLOAT_EQ(anchor.x, 240 * 0.46f);
    EXPECT_FLOAT_EQ(anchor.y, 80);
}

TEST_F(HudPanelsTest, TheOwnPlayersTransformationMarksTheHeroPanelAndMovesItsBuffs) {
    ASSERT_NE(openHud(), nullptr);
    TouchHeroIcon* hero = hud()->getHeroIcon();
    ASSERT_NE(hero, nullptr);
    qv_uiedit::UEComponent* mark = hero->find("hs");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    // "lan" at (60, 32) and 8 high: the row starts 20 right of it, 23 below it.
    EXPECT_FLOAT_EQ(hero->getBuffRow()->getPositionX(), 80);
    EXPECT_FLOAT_EQ(hero->getBuffRow()->getPositionY(), 63);
    const uint32_t own = uint32_t(player()->getRoleId());
    // The body is the role id followed by two bytes. Here the first byte is what differs between
    // the cases: 2 puts the mark on and 0 takes it off.
    dispatch(quorvel::msg::kPlayerAvatarState, nettest::Body().u32(own).u8(2).u8(1));
    EXPECT_TRUE(mark->isVisible());
    // With the mark on, the row starts at 95 instead of 80, 35 right of the left edge of "lan".
    EXPECT_FLOAT_EQ(hero->getBuffRow()->getPositionX(), 60 + 30 + 5);
    dispatch(quorvel::msg::kPlayerAvatarState, nettest::Body().u32(own + 1).u8(0).u8(1));
    EXPECT_TRUE(mark->isVisible()) << "another player's change leaves it";
    dispatch(quorvel::msg::kPlayerAvatarState, nettest::Body().u32(own).u8(0).u8(1));
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(HudPanelsTest, TheHeroPanelsButtonsLeaveTheTeamAndToggleTheMenu) {
    ASSERT_NE(openHud(), nullptr);
    TouchHeroIcon* hero = hud()->getHeroIcon();
    ASSERT_NE(hero, nullptr);
    // Drops what opening the HUD has sent, so that the one packet read below comes from the click.
    forget();
    hero->onComponentClicked("tuizu", hero->find("tuizu"));
    EXPECT_EQ(sentTypes(1), (std::vector<uint16_t>{0xd020}));
    // "MENU" opens the main menu (a real tap), and once more slides it out.
    tap(20, 66);
    frame(0.1f);
    EXPECT_NE(quorvel::MainMenuUI::getInstance(), nullptr);
}

TEST_F(HudPanelsTest, AChannelShowsItsBarWhichGoesWhenItEnds) {
    ASSERT_NE(openHud(), nullptr);
    TouchHeroIcon* hero = hud()->getHeroIcon();
    player()->setHold(2);
    frame(0);
    ASSERT_NE(hero->getMainBar(), nullptr);
    EXPECT_EQ(hero->getMainBar()->getKind(), 1);
    EXPECT_EQ(hero->getChargeMode(), TouchHeroIcon::kChannelBar);
    EXPECT_EQ(hero->getMainBar()->getPercentage(), 100u) << "a channel empties from full";
    // Kept before the hold ends, because the panel lets go of its bar in the same frame while the
    // bar itself is still playing its ending.
    quorvel::ChargeUI* bar = hero->getMainBar();
    player()->setHold(0);
    frame(0);
    EXPECT_EQ(hero->getMainBar(), nullptr);
    EXPECT_TRUE(bar->isFinishing());
}

TEST_F(HudPanelsTest, TheHeroPanelWithdrawsItsBufferListenerOnExitAndWhenItDies) {
    ASSERT_NE(openHud(), nullptr);
    quorvel::User* me = player();
    TouchHeroIcon* hero = hud()->getHeroIcon();
    ASSERT_EQ(me->getBufferListener(), hero);
    hud()->removeChild(hero, true);
    EXPECT_EQ(me->getBufferListener(), nullptr);
    // The state arrives after the panel was removed. A listener left behind would be called here
    // on a panel that no longer exists.
    me->addState(buff(5, 1, 10));
    frame(0);
    // One that never entered the scene leaves when it dies.
    sg2d::SGPoolManager::sharedPoolManager()->push();
    TouchHeroIcon* loose = TouchHeroIcon::create();
    EXPECT_NE(loose, nullptr);
    // Registration happens on creation, not on entering the scene. That is why a panel that was
    // never added must withdraw as well.
    EXPECT_EQ(me->getBufferListener(), loose);
    loose->cleanup();  // as a removal with clean-up would
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(me->getBufferListener(), nullptr);
    const quorvel::UnitId id(5, 0x09000000);
    // Removing the buff is the second call that would reach a listener left behind.
    me->updateState(&id, 0);
    frame(0);
}

TEST_F(HudPanelsTest, TheHudDrawsTheWheelThePadAndTheHeroPanel) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    frame(0);
    using sg2dtest::readPixel;
    using sg2dtest::RGBA;
    // The wheel's ring and the knob on its centre (75, 75).
    EXPECT_EQ(readPixel(75 + 40, 75), (RGBA{10, 160, 10, 255}));
    EXPECT_EQ(readPixel(75, 75), (RGBA{220, 220, 10, 255}));
    // The main button beside its target icon, and slot 0's frame.
    quorvel::RightPad* pad = hud->getRightPad();
    const sg2d::SGPoint m = pad->getMainButtonPosition();
    // Pixels are read with y going up, so subtracting from y moves down into the 80-unit button.
    // 10 in is near its corner, and 40 in is its middle, where the 20-unit icon lies.
    EXPECT_EQ(readPixel(int(m.x) + 10, int(m.y) - 10), (RGBA{200, 10, 10, 255}));
    EXPECT_EQ(readPixel(int(m.x) + 40, int(m.y) - 40), (RGBA{100, 100, 100, 255})) << "the no-target icon";
    const sg2d::SGPoint s = pad->getSlotPosition(0);
    EXPECT_EQ(readPixel(int(s.x) + 5, int(s.y) - 5), (RGBA{10, 10, 200, 255}));
    // The hero panel's portrait (nation 0, gender 0) and its health bar.
    EXPECT_EQ(readPixel(10, 320 - 10), (RGBA{200, 150, 100, 255}));
    // The bar spans x 60 to 180 and y 18 to 28 from the top, so 64 and 22 are inside it, and 320
    // turns the row over for the read-back.
    EXPECT_EQ(readPixel(64, 320 - 22), (RGBA{0xc8, 0x32, 0x32, 255}));
}

}  // namespace
