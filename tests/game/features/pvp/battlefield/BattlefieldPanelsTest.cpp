// The battlefield map's panel and result: the world's dispatcher makes them
// (0x5c05, 0x5c04) before they hear the same message, the start countdown,
// the time left, the score lines, the avatar variant, the result's tables
// with the MVP, the own row and the change colours, leaving, a board with
// nothing to wait for, and a map of another kind letting both go.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/pvp/BattlefieldInfoUI.h"
#include "game/features/pvp/BattlefieldResult.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/MessageTypes.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/PvpPanels.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/pvp/battlefield/BattlefieldTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using bftest::Body;
using quorvel::BattlefieldInfoUI;
using quorvel::BattlefieldResult;
namespace bf = quorvel::msg::battlefield;

// Looks at direct children only, not deeper, and returns the first one of type T. A negative tag,
// the default, accepts any tag; a null parent or an empty one gives null.
template <class T>
T* childOf(sg2d::SGNode* parent, int tag = -1) {
    sg2d::SGArray* all = parent != nullptr ? parent->getChildren() : nullptr;
    for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
        auto* node = static_cast<sg2d::SGNode*>(all->objectAtIndex(i));
        if (tag >= 0 && node->getTag() != tag) continue;
        if (auto* t = dynamic_cast<T*>(node)) return t;
    }
    return nullptr;
}
// Adds one for each direct child whose tag matches, of whatever class; a null parent counts as 0.
int countOf(sg2d::SGNode* parent, int tag) {
    int n = 0;
    sg2d::SGArray* all = parent != nullptr ? parent->getChildren() : nullptr;
    for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
        n += static_cast<sg2d::SGNode*>(all->objectAtIndex(i))->getTag() == tag;
    }
    return n;
}

// Body of the state message 0x5c05: a leading byte these tests keep at 9, then the phase, the
// seconds in four bytes and the side the player fights on.
Body state(uint8_t phase, uint32_t seconds, uint8_t side = 1) { return Body().u8(9).u8(phase).u32(seconds).u8(side); }

class BattlefieldPanelsTest : public bftest::BattlefieldTest {
protected:
    // The scene is set to kind 2, the battlefield's, before the state arrives. Nothing here
    // creates the panel: the pushed message has to do it, and null comes back if it did not.
    BattlefieldInfoUI* onMap(uint8_t phase, uint32_t seconds, uint8_t side = 1) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 2;
        push(quorvel::msg::kBattlefieldEntered, state(phase, seconds, side));
        return BattlefieldInfoUI::getInstance();
    }
    static std::string text(ui::UEPLabel* l) { return l != nullptr ? l->getText() : "<none>"; }
    // The countdown cartoon is a direct child of this component, which is why childOf() and
    // countOf() are asked here and not on the panel.
    static qv_uiedit::UEComponent* countdownCanvas(BattlefieldInfoUI* p) {
        return p->getSurface()->findComponent("daojishi");
    }
};

TEST_F(BattlefieldPanelsTest, TheStateMakesThePanelWhichCountsTheStartDown) {
    BattlefieldInfoUI* panel = onMap(1, 14);
    ASSERT_NE(panel, nullptr) << "made by the dispatcher";
    EXPECT_EQ(panel->getParent(), game->getGameMenu());
    EXPECT_TRUE(quorvel::g_userData->isInBattlefield());
    auto* cartoon = childOf<quorvel::CDCartoon>(countdownCanvas(panel), BattlefieldInfoUI::kCountdownTag);
    ASSERT_NE(cartoon, nullptr) << "the panel heard the same 0x5c05";
    EXPECT_EQ(cartoon->getDigits(), "10") << "14 s less the 4 s of loading";
    EXPECT_FALSE(panel->getTimeLabel()->isVisible());
    // The next state replaces the countdown.
    push(quorvel::msg::kBattlefieldEntered, state(1, 9));
    // Counting by tag shows that the first cartoon was removed and not merely covered; the new one
    // reads 5, which is 9 less 4.
    EXPECT_EQ(countOf(countdownCanvas(panel), BattlefieldInfoUI::kCountdownTag), 1);
    EXPECT_EQ(childOf<quorvel::CDCartoon>(countdownCanvas(panel))->getDigits(), "5");
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), panel) << "one panel";
    // Under 4 s nothing is left to count.
    push(quorvel::msg::kBattlefieldEntered, state(0, 3));
    // 3 less 4 would be -1; the countdown stops at 0 instead of going negative.
    EXPECT_FLOAT_EQ(panel->getCountdown(), 0);
}

TEST_F(BattlefieldPanelsTest, TheTimeLeftReadsMinutesThenSecondsThenTheLastWord) {
    // From 60 s up the text is the whole minutes plus one: 299.98 holds 4 whole minutes and reads
    // "5min", and exactly 60 reads "2min". Below that the seconds are cut, not rounded, so 59.5
    // gives "59s", and less than one second gives the last word.
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{299.98f, "5min"}, {119.9f, "2min"}, {60, "2min"}, {59.5f, "59s"}, {1, "1s"}, {0.4f, "now"}};
    for (const Case& c : cases) EXPECT_EQ(BattlefieldInfoUI::timeLeftText(c.seconds), c.shown) << c.seconds;

    BattlefieldInfoUI* panel = onMap(1, 14);
    ASSERT_NE(panel, nullptr);
    push(bf::kTimeLeft, Body().u32(300));
    EXPECT_FLOAT_EQ(panel->getCountdown(), 300) << "after a state no loading time comes off";
    EXPECT_EQ(childOf<quorvel::CDCartoon>(countdownCanvas(panel)), nullptr) << "the countdown goes";
    EXPECT_TRUE(panel->getTimeLabel()->isVisible());
    // The small step matters: exactly 300 s would be 5 whole minutes plus one, while 299.98 reads
    // "5min".
    panel->update(0.02f);
    EXPECT_EQ(text(panel->getTimeLabel()), "5min");
    // Drops the panel that has already heard a state, so that the second half starts with one that
    // has not.
    BattlefieldInfoUI::purgeInstance();
    frame();

    // 0x5c08 first: the server's figure still holds the 4 s of loading.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 2;
    // With no state message to do it, the battlefield flag is set and the panel shown by hand.
    quorvel::g_userData->setInBattlefield(1);
    quorvel::pvppanels::showBattlefieldInfo(game->getGameMenu());
    panel = BattlefieldInfoUI::getInstance();
    ASSERT_NE(panel, nullptr);
    push(bf::kTimeLeft, Body().u32(300));
    // 300 less 4. The same message gave the full 300 above, so the panel has to remember whether a
    // state came before it.
    EXPECT_FLOAT_EQ(panel->getCountdown(), 296);
    // The time left alone moves the panel to phase 2, though no state ever named a phase.
    EXPECT_EQ(panel->getPhase(), 2);
}

TEST_F(BattlefieldPanelsTest, ScoresDrawTheirOwnLineAndTheTargetBoth) {
    // The player is on side 2 here, so the own line must follow the side sent in the state and not
    // simply the first side.
    BattlefieldInfoUI* panel = onMap(2, 600, 2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel->getOwnLabel()), "Own 0/0");
    push(bf::kScore, Body().u8(2).u16(40));
    EXPECT_EQ(text(panel->getOwnLabel()), "Own 40/0") << "side 2 is the player's";
    EXPECT_EQ(text(panel->getEnemyLabel()), "Enemy 0/0");
    push(bf::kScore, Body().u8(1).u16(25));
    EXPECT_EQ(text(panel->getEnemyLabel()), "Enemy 25/0");
    // The score of an unknown side is dropped and the lines keep their text; without that check 99
    // could end up on the enemy's line.
    push(bf::kScore, Body().u8(3).u16(99));
    EXPECT_EQ(text(panel->getEnemyLabel()), "Enemy 25/0") << "no third side";
    // The target carries no side, so both lines are drawn again, each with the score it already
    // had.
    push(bf::kTarget, Body().u16(500));
    EXPECT_EQ(text(panel->getOwnLabel()), "Own 40/500");
    EXPECT_EQ(text(panel->getEnemyLabel()), "Enemy 25/500");
    // A countdown message goes to the scene's line.
    push(bf::kCountdownMessage, Body().u32(20));
    // The line is searched for under the root layer, outside the panel.
    auto* line = childOf<quorvel::GameMessCountdown>(game->getRootLayer());
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->getTimeLeft(), 20);
}

TEST_F(BattlefieldPanelsTest, AnAvatarReadsTheSecondSetOfLabels) {
    quorvel::g_userData->setAvatarState(1);
    BattlefieldInfoUI* panel = onMap(2, 100);
    // Reset as soon as the panel exists, and before the assertion that may end the test. The
    // labels checked below stay those of the second set, so the choice is made when the panel is
    // built and does not follow the state afterwards.
    quorvel::g_userData->setAvatarState(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTimeLabel(), panel->getSurface()->findLabel("text21"));
    EXPECT_EQ(panel->getOwnLabel(), panel->getSurface()->findLabel("text11"));
    EXPECT_FALSE(panel->getSurface()->findComponent("1")->isVisible());
    EXPECT_TRUE(panel->getSurface()->findComponent("2")->isVisible());
}

// Builds on the panel's fixture because a result normally arrives while the panel is up; onMap()
// brings that about.
class BattlefieldResultTest : public BattlefieldPanelsTest {
protected:
    // The board is made by the pushed message, as the panel is. `a` fills the first table and `b`
    // the second, in the order given.
    BattlefieldResult* end(uint8_t outcome, const std::vector<bftest::Fighter>& a, const std::vector<bftest::Fighter>& b) {
        push(quorvel::msg::kBattlefieldOver, bftest::resultBody(outcome, a, b));
        return BattlefieldResult::getInstance();
    }
    static std::vector<qv_uiedit::UEComponent*> tableRows(qv::UIScrollView* list) { return rows(list); }
    // The MVP mark is an animation added directly to the row, so finding one among its children is
    // enough.
    static bool hasMvp(qv_uiedit::UEComponent* row) { return childOf<ui::SimpleAnimat>(row) != nullptr; }
};

TEST_F(BattlefieldResultTest, TheResultReplacesThePanelAndMarksTheMvpAndTheOwnRow) {
    ASSERT_NE(onMap(2, 100), nullptr);
    const std::string me = world()->getUser()->getName();
    // Outcome 1 puts the MVP mark on the first row of the first table. The player stands second,
    // so the own row and the MVP row are different ones. The changes -5, 7 and 0 cover each sign,
    // and profession 0 the blank name.
    BattlefieldResult* w = end(1, {{"Ada", 1, -5}, {me, 1, 7}, {"Cyr", 0, 0}}, {{"Dag", 1, 3}, {"Eir"}, {"Fen"}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), nullptr) << "the panel is let go";
    EXPECT_EQ(w->getParent(), game->getGameMenu());
    EXPECT_EQ(w->getZOrder(), int(quorvel::GameMenu::kZBattlefieldResult));
    std::vector<qv_uiedit::UEComponent*> first = tableRows(w->getFirstList());
    std::vector<qv_uiedit::UEComponent*> second = tableRows(w->getSecondList());
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_TRUE(hasMvp(first[0]));
    for (auto* row : {first[1], first[2], second[0], second[1], second[2]}) EXPECT_FALSE(hasMvp(row));
    // A row's tag is its table's base plus its index: 300 onwards in the first table, 400 onwards
    // in the second, so the third row there has 402.
    EXPECT_EQ(first[0]->getTag(), 300);
    EXPECT_EQ(second[2]->getTag(), 402);
    // A loss brings its own minus sign and is red, a gain gets a plus in front and is green, and
    // no change leaves the label blank.
    EXPECT_EQ(labelText(first[0], "8"), "-5");
    EXPECT_EQ(rgb(dynamic_cast<ui::UEPLabel*>(first[0]->findChildByName("8", true))), 0xFF0000u);
    EXPECT_EQ(labelText(first[1], "8"), "+7");
    EXPECT_EQ(rgb(dynamic_cast<ui::UEPLabel*>(first[1]->findChildByName("8", true))), 0x00FF00u);
    EXPECT_EQ(labelText(first[2], "8"), "");
    EXPECT_EQ(labelText(first[2], "2"), "") << "profession 0 has no name";
    EXPECT_EQ(labelText(first[0], "3"), "9");
    // The own row: its mark and the cyan.
    EXPECT_TRUE(first[1]->findChildByName("9", true)->isVisible());
    EXPECT_FALSE(first[0]->findChildByName("9", true)->isVisible());
    EXPECT_EQ(rgb(dynamic_cast<ui::UEPLabel*>(first[1]->findChildByName("1", true))), 0x17E8FBu);
    // Hidden until the effect has played once.
    EXPECT_FALSE(w->getSurface()->isVisible());
    ASSERT_NE(w->getChildByTag(BattlefieldResult::kEffectTag), nullptr);
    // Long enough for the effect to play through; at its end the board appears and the effect node
    // is gone.
    runSeconds(1.0);
    EXPECT_TRUE(w->getSurface()->isVisible());
    EXPECT_EQ(w->getChildByTag(BattlefieldResult::kEffectTag), nullptr);
    EXPECT_TRUE(w->getSurface()->findComponent("zhankuang")->isVisible());
    EXPECT_FALSE(w->getSurface()->findComponent("zhankuang1")->isVisible());

    // Leaving asks each time.
    forget();
    w->onComponentClicked("b4", nullptr);
    w->onComponentClicked("b4", nullptr);
    EXPECT_EQ(sentOf(bf::kLeave, 2).size(), 2u);
}

TEST_F(BattlefieldResultTest, OutcomesPickThePictureAndTheMvpSide) {
    // Outcome 2 marks the second table's first row, and 3 marks neither but still plays an effect.
    // 7 stands for any value outside the known ones: no mark and no waiting.
    struct Case {
        uint8_t outcome;
        bool firstMvp, secondMvp, waits;
    } cases[] = {{2, false, true, true}, {3, false, false, true}, {7, false, false, false}};
    for (const Case& c : cases) {
        BattlefieldResult* w = end(c.outcome, {{"Ada"}}, {{"Dag"}});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(hasMvp(tableRows(w->getFirstList())[0]), c.firstMvp) << int(c.outcome);
        EXPECT_EQ(hasMvp(tableRows(w->getSecondList())[0]), c.secondMvp) << int(c.outcome);
        // An outcome outside 1-3 has no effect to wait for: the board shows at once.
        EXPECT_EQ(w->getSurface()->isVisible(), !c.waits) << int(c.outcome);
        // The board is dropped after each case, so that the next result builds a new one and does
        // not find the rows or visibility of the last.
        BattlefieldResult::purgeInstance();
        frame();
    }
}

TEST_F(BattlefieldResultTest, AMapOfAnotherKindLetsBothGoAndANewHudShowsThemAgain) {
    ASSERT_NE(onMap(2, 100), nullptr);
    BattlefieldInfoUI* panel = BattlefieldInfoUI::getInstance();
    // The HUD's build step puts the kept panel on the (new) layer again.
    panel->removeFromParentAndCleanup(false);
    ASSERT_EQ(BattlefieldInfoUI::getInstance(), panel) << "kept off screen too";
    quorvel::pvppanels::showKept(game->getGameMenu());
    EXPECT_EQ(panel->getParent(), game->getGameMenu());

    // Two empty tables still make a board.
    end(1, {}, {});
    ASSERT_NE(BattlefieldResult::getInstance(), nullptr);
    // Kind 1 is not the battlefield's 2. Reading such a map is enough to drop the board and clear
    // the battlefield flag; no closing message is needed.
    nettest::PacketPtr kind1 = nettest::reply(quorvel::UserData::kMapInfoType, bftest::mapBody(1));
    ASSERT_TRUE(quorvel::g_userData->readMapInfo(kind1.get()));
    EXPECT_EQ(BattlefieldResult::getInstance(), nullptr);
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), nullptr);
    EXPECT_FALSE(quorvel::g_userData->isInBattlefield());
}

// A login that ended on the battlefield takes both with it: the next
// login's battlefield (perhaps another account's) counts its own scores.
TEST_F(BattlefieldResultTest, ALogoutOnTheBattlefieldLetsBothGo) {
    ASSERT_NE(onMap(2, 100), nullptr);
    push(bf::kScore, Body().u8(1).u16(25));
    end(1, {}, {});
    ASSERT_NE(BattlefieldResult::getInstance(), nullptr);
    // Panel and board are reached through static instances, which would outlast the session if the
    // logout did not drop them.
    leaveGame(Leaving::kLogout);
    EXPECT_EQ(BattlefieldResult::getInstance(), nullptr);
    EXPECT_EQ(BattlefieldInfoUI::getInstance(), nullptr);
}

}  // namespace
