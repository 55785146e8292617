// The legion battle on the sample pack's layouts: the world opening the
// information and the result, the information's countdown, history and
// standings, its confirmation, both rankings with their own line, the
// herald's entries and the result's lines.
#include "tests/game/features/legion/LegionBattleTestSupport.h"

#include "engine/base/SGArray.h"
#include <algorithm>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/PublicConst.h"
#include "game/features/legion/LegionBattleInfo.h"
#include "game/features/legion/LegionBattleLBContainer.h"
#include "game/features/legion/LegionBattleNpc.h"
#include "game/features/legion/LegionBattleResult.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/world/Npc.h"

namespace {

using namespace legionbattletest;
using quorvel::LegionBattleInfo;
using quorvel::LegionBattleLBContainer;
using quorvel::LegionBattleLeaderBoard;
using quorvel::LegionBattleNpc;
using quorvel::LegionBattleResult;
using quorvel::g_userData;

// The action and its event live on the stack, so the window has to handle the command inside this
// call and must not keep either pointer. The window gets the name directly, without going through
// a button of the pop-up.
void command(ui::ActionListener* w, const std::string& name) {
    ui::Action action(name);
    ui::ActionEvent event(nullptr, &action);
    w->actionPerformed(nullptr, &event);
}

// Serves the information and the result window. Both are opened through the message the server
// would send rather than by create(), so the dispatching in the world is tested along with the
// window.
class LegionBattleWindowsTest : public LegionBattleTest {
protected:
    // The default Info has a countdown of 10 and three positive numbers in each column, so a test
    // changes only the numbers it is about. The result is null when the newest open window is of
    // another type, hence the null checks in the tests.
    LegionBattleInfo* openInfo(const Info& info = Info()) {
        dispatch(lb::kInfoReply, info.build());
        frame();
        return top<LegionBattleInfo>();
    }
    // Returns the texts in the order the scroll view holds them. The cast drops children of other
    // types, and a view without a child array gives an empty vector.
    std::vector<quorvel::TextShow*> historyLines(LegionBattleInfo* w) {
        std::vector<quorvel::TextShow*> out;
        qv::UIScrollView* view = w->getSurface()->findScrollPan("xnk")->getScrollView();
        if (sg2d::SGArray* all = view->getContentChildren()) {
            for (uint32_t i = 0; i < all->count(); ++i) {
                if (auto* t = dynamic_cast<quorvel::TextShow*>(all->objectAtIndex(i))) out.push_back(t);
            }
        }
        return out;
    }
};

// ---- The world

TEST_F(LegionBattleWindowsTest, TheWorldOpensAGoodInformationOverWhatIsOpenAndShowsARefusal) {
    // The wait is started by hand so that the check for no waiting further down proves the reply
    // ended it. Without this line that check would pass even if the reply left the wait alone.
    quorvel::notice::startWaiting();
    Body refusal;
    refusal.str("No battle today");
    dispatch(lb::kInfoReply, refusal, 1);
    frame();
    EXPECT_EQ(noticeText(), "No battle today");
    EXPECT_TRUE(windows().empty()) << "a refusal opens nothing";
    EXPECT_FALSE(waiting());

    quorvel::notice::startWaiting();
    LegionBattleInfo* first = openInfo();
    EXPECT_FALSE(waiting());
    // The first window is deliberately left open: a second reply stacks a new window on it instead
    // of reusing or closing it.
    LegionBattleInfo* second = openInfo();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(windows(), (std::vector<quorvel::MenuController*>{second, first})) << "the newer on top";
}

// The history takes the sum of tx1 and tx2, and a sum of zero is not entered. The middle case
// reaches zero with numbers that are not zero themselves: uint32_t(-5) + 5 wraps to 0.
TEST_F(LegionBattleWindowsTest, AResultClosesEveryWindowOpensItselfAndEntersTheHistoryWhenItCounts) {
    struct Case {
        uint32_t tx1, tx2;
        size_t history;
    } cases[] = {{0, 0, 0}, {uint32_t(-5), 5, 0}, {120, 30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int32_t(c.tx1)) + " + " + std::to_string(c.tx2));
        // Clearing for each case makes the size below the count for this result alone, not a
        // running total.
        g_userData->clearLegionBattleValues();
        ASSERT_NE(openInfo(), nullptr);
        // The arguments follow the order of the message: tx1, tx2, tx22, tx4, tx3. Here tx22 is 2,
        // tx4 is 500 and tx3 is 80.
        dispatch(lb::kResult, result(c.tx1, c.tx2, 2, 500, 80));
        frame();
        // windows() leaves out windows that are already closing, so one entry means the
        // information window has at least begun to close.
        ASSERT_EQ(windows().size(), 1u) << "the information window went";
        ASSERT_NE(top<LegionBattleResult>(), nullptr);
        ASSERT_EQ(g_userData->getLegionBattleValues().size(), c.history);
        if (c.history == 1) {
            // The pair holds tx22 first and the sum second: 2, and 120 + 30 = 150.
            EXPECT_EQ(g_userData->getLegionBattleValues()[0], (std::pair<int32_t, int32_t>{2, 150}));
        }
    }
    LegionBattleResult* first = top<LegionBattleResult>();
    dispatch(lb::kResult, result(7, 0, 0, 1, 2));
    frame();
    ASSERT_EQ(windows().size(), 1u);
    EXPECT_NE(top<LegionBattleResult>(), first) << "a second result replaces the first";
    EXPECT_EQ(labelText(top<LegionBattleResult>()->getSurface(), "tx1"), "7");
}

// ---- The information window

TEST_F(LegionBattleWindowsTest, TheCountdownStartsIdleAtZeroAndGoesIdleOnTheTickThatEndsIt) {
    // Zero and a negative number must look alike: "jl" takes the place of the countdown labels and
    // of "qcan".
    for (int32_t seconds : {0, -3}) {
        Info info;
        info.countdown = seconds;
        LegionBattleInfo* w = openInfo(info);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(shown(w->getSurface(), "jl"));
        for (const char* hidden : {"jl1", "djs", "djs1", "qcan"}) EXPECT_FALSE(shown(w->getSurface(), hidden)) << hidden;
        EXPECT_FALSE(w->isCountingDown());
    }
    Info one;
    one.countdown = 1;
    LegionBattleInfo* w = openInfo(one);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isCountingDown());
    for (const char* on : {"jl1", "djs", "djs1", "qcan"}) EXPECT_TRUE(shown(w->getSurface(), on)) << on;
    EXPECT_FALSE(shown(w->getSurface(), "jl"));
    EXPECT_EQ(labelText(w->getSurface(), "djs"), "1");
    // Half of the tick's time is taken from 1, which leaves less than 1 and is cut to 0. The
    // countdown therefore ends on its first tick and does not show a fraction or go below zero.
    runSeconds(1.5);
    EXPECT_FALSE(w->isCountingDown()) << "the first tick ends it";
    EXPECT_TRUE(shown(w->getSurface(), "jl"));
    EXPECT_FALSE(shown(w->getSurface(), "qcan"));
}

// It is the remainder that is cut, not the half that is taken away. From 10, a tick of 2.5 leaves
// 10 - 1.25 = 8.75, so 8; cutting the half first would give 9. A tick of 1.9 leaves 9.05, so 9.
TEST_F(LegionBattleWindowsTest, ATickTakesHalfItsTimeCutTowardZero) {
    struct Case {
        float dt;
        int32_t left;
    } cases[] = {{1.0f, 9}, {1.9f, 9}, {2.5f, 8}, {6.0f, 7}};
    for (const Case& c : cases) {
        // Each case opens a new window that starts at 10 again, so the ticks of earlier cases do
        // not add up.
        LegionBattleInfo* w = openInfo();
        ASSERT_NE(w, nullptr);
        w->tickCountdown(c.dt);
        EXPECT_EQ(w->getCountdown(), c.left) << c.dt;
        EXPECT_EQ(labelText(w->getSurface(), "djs"), std::to_string(c.left));
    }
}

TEST_F(LegionBattleWindowsTest, TheHistoryListsEveryBattleTenApartOldestFirst) {
    // Opened before anything is stored, this window shows that an empty history gives no lines at
    // all, not a placeholder.
    LegionBattleInfo* empty = openInfo();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(historyLines(empty).empty());
    // The counts select the wording: 0 and 1 both take the singular text, which has no place for
    // the count, while 2 and 5 take the plural one. The negative amount must keep its sign.
    for (const auto& [count, amount] : std::vector<std::pair<int32_t, int32_t>>{{0, 50}, {1, 60}, {2, 70}, {5, -20}}) {
        g_userData->addLegionBattleValue(count, amount);
    }
    LegionBattleInfo* w = openInfo();
    ASSERT_NE(w, nullptr);
    const std::vector<quorvel::TextShow*> lines = historyLines(w);
    ASSERT_EQ(lines.size(), 4u);
    const char* expected[] = {"one battle 50", "one battle 60", "2 battles 70", "5 battles -20"};
    float y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->getTextLayer()->getTextRef().toUtf8(), expected[i]);
        EXPECT_FLOAT_EQ(lines[i]->getPositionY(), y) << i;
        y = float(int(y + lines[i]->getContentSize().height + 10));
    }
}

TEST_F(LegionBattleWindowsTest, RowsFillOnlyWhenTheirNumberIsPositive) {
    Info info;
    // The arrays count from 0 and the labels from 1, so t[1] belongs to "tx2" and "t2", and ls[2]
    // to "nm3". Each name depends on the number of its own column: "gr2" still fills although t[1]
    // is 0.
    info.t[1] = 0;
    info.ls[2] = 0;
    info.zj = 0;
    LegionBattleInfo* w = openInfo(info);
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_EQ(labelText(s, "tx1"), "tx1-text");
    EXPECT_EQ(labelText(s, "t1"), "3");
    EXPECT_EQ(labelText(s, "tx3"), "tx3-text");
    // The dash comes from the layout. A name sent along with a zero is ignored, while the number
    // label beside it still reads 0.
    EXPECT_EQ(labelText(s, "tx2"), "-") << "row 2 keeps the layout's text";
    EXPECT_EQ(labelText(s, "t2"), "0");
    EXPECT_EQ(labelText(s, "gr2"), "gr2-text");
    EXPECT_EQ(labelText(s, "gzj3"), "6");
    EXPECT_EQ(labelText(s, "ls1"), "40 pts");
    EXPECT_EQ(labelText(s, "nm3"), "-");
    EXPECT_EQ(labelText(s, "zj"), "0");
    EXPECT_EQ(labelText(s, "zj1"), "310");
    EXPECT_TRUE(shown(s, "xnkimg"));

    // The first number of this column decides for all of it. With gzj[0] at 0 the image goes and
    // row 2 stays empty, even though gzj[1] is 5 and would fill the row by itself.
    Info noFighters;
    noFighters.gzj[0] = 0;
    noFighters.gzj[1] = 5;
    w = openInfo(noFighters);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(shown(w->getSurface(), "xnkimg"));
    EXPECT_EQ(labelText(w->getSurface(), "gr2"), "-");
    EXPECT_EQ(labelText(w->getSurface(), "gzj2"), "0");
    EXPECT_EQ(labelText(w->getSurface(), "tx1"), "tx1-text") << "the other rows still fill";
}

TEST_F(LegionBattleWindowsTest, TheConfirmationSendsOnlyOnOkAndAGoodAnswerEndsTheCountdown) {
    LegionBattleInfo* w = openInfo();
    ASSERT_NE(w, nullptr);
    // The click only opens the question, with the 3 from Info::qcan in its text. Nothing goes to
    // the server until the window receives "ok".
    w->onComponentClicked("qcan", w->getSurface()->findComponent("qcan"));
    frame();
    EXPECT_EQ(popUpText(), "Withdraw 3?");
    // This spelling is the command name the test passes for declining. It must neither send the
    // confirmation nor start a wait.
    command(w, "calcel");
    EXPECT_EQ(sentCount(lb::kQcanConfirm), 0u);
    EXPECT_FALSE(waiting());

    command(w, "ok");
    EXPECT_EQ(sentOf(lb::kQcanConfirm, 1).size(), 1u);
    EXPECT_TRUE(waiting());
    Body refusal;
    refusal.str("Too late");
    deliver(lb::kQcanReply, refusal, 1);
    EXPECT_EQ(noticeText(), "Too late");
    EXPECT_TRUE(w->isCountingDown()) << "a refusal changes nothing";
    EXPECT_FALSE(waiting());

    // After the refusal a second "ok" is accepted without a new click on "qcan". The good answer
    // has an empty body; its arrival alone ends the countdown and brings "jl" back.
    command(w, "ok");
    deliver(lb::kQcanReply, Body());
    EXPECT_FALSE(w->isCountingDown());
    EXPECT_TRUE(shown(w->getSurface(), "jl"));
    EXPECT_FALSE(waiting());
}

TEST_F(LegionBattleWindowsTest, TheRewardSendsOneAndABattleNoticeIsRed) {
    Info idle;
    // "jl" is visible only while no countdown runs, so the window has to open idle for this click
    // to match what a player can do.
    idle.countdown = 0;
    LegionBattleInfo* w = openInfo(idle);
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("jl", w->getSurface()->findComponent("jl"));
    const std::vector<worldtest::Sent> jl = sentOf(lb::kJl, 1);
    ASSERT_EQ(jl.size(), 1u);
    // The body is compared as hex text: the four bytes of a 32-bit 1, lowest byte first.
    EXPECT_EQ(jl[0].body, "01000000");
    EXPECT_TRUE(waiting());
    Body notice;
    notice.str("<b>Rewards</b> sent");
    deliver(lb::kNotice, notice, 0);
    EXPECT_EQ(noticeText(), "<b>Rewards</b> sent") << "shown as it came, never as markup";
    EXPECT_FALSE(waiting());
}

TEST_F(LegionBattleWindowsTest, ClosingStopsTheTickAndClosesTheConfirmation) {
    LegionBattleInfo* w = openInfo();
    ASSERT_NE(w, nullptr);
    // The extra reference keeps the object alive while the window closes, so that w can still be
    // asked about its countdown. After the release() below, w must not be used again.
    w->retain();
    w->onComponentClicked("qcan", nullptr);
    frame();
    ASSERT_NE(shownPopUp(), nullptr);
    w->onComponentClicked("close", nullptr);
    // Checked before any frame runs: closing itself has to stop the countdown, not the later
    // removal of the window.
    EXPECT_FALSE(w->isCountingDown());
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(shownPopUp(), nullptr) << "the confirmation goes with its window";
    EXPECT_TRUE(windows().empty());
    w->release();
    // A late answer arrives when no window is left to take it. It must pass without effect, and
    // the check after it shows that closing did not count as an "ok".
    deliver(lb::kQcanReply, Body());
    EXPECT_EQ(sentCount(lb::kQcanConfirm), 0u);
}

// ---- The rankings

class LegionBattleRankingsTest : public LegionBattleTest {
protected:
    // Puts the window on the HUD's stack itself, since no message opens this one. Opening already
    // asks for the personal ranking, so a test can deliver that reply straight away.
    LegionBattleLBContainer* openRankings() {
        LegionBattleLBContainer* w = LegionBattleLBContainer::create();
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        return w;
    }
    // A row by its tag (the hidden template in the list is no row).
    static qv_uiedit::UEComponent* row(LegionBattleLeaderBoard* b, int tag) {
        if (sg2d::SGArray* all = b->getList()->getContentChildren()) {
            for (uint32_t i = 0; i < all->count(); ++i) {
                auto* n = dynamic_cast<qv_uiedit::UEComponent*>(all->objectAtIndex(i));
                // Tags count from 0, so the row for place 5 has tag 4.
                if (n != nullptr && n->isVisible() && n->getTag() == tag) return n;
            }
        }
        return nullptr;
    }
    // Takes visible children of any type, in the list's order, unlike row(), which accepts layout
    // components only. A stray visible node would therefore turn up in the comparison of the tags.
    static std::vector<int> rowTags(LegionBattleLeaderBoard* b) {
        std::vector<int> tags;
        if (sg2d::SGArray* all = b->getList()->getContentChildren()) {
            for (uint32_t i = 0; i < all->count(); ++i) {
                auto* n = static_cast<sg2d::SGNode*>(all->objectAtIndex(i));
                if (n->isVisible()) tags.push_back(n->getTag());
            }
        }
        return tags;
    }
    // Gives null both for a row that is not in the list and for a child that is no label.
    static ui::UEPLabel* cell(LegionBattleLeaderBoard* b, int tag, const char* name) {
        qv_uiedit::UEComponent* r = row(b, tag);
        return r != nullptr ? dynamic_cast<ui::UEPLabel*>(r->findChildByName(name, true)) : nullptr;
    }
    // The row's medal components (no layout component).
    static int medals(sg2d::SGNode* r) {
        int n = 0;
        if (sg2d::SGArray* all = r->getChildren()) {
            for (uint32_t i = 0; i < all->count(); ++i) {
                sg2d::SGObject* child = all->objectAtIndex(i);
                // Both casts are needed, because a layout component may also pass as a
                // UICompoment; only a child that is the first and not the second counts as a
                // medal.
                n += dynamic_cast<qv::UICompoment*>(child) != nullptr &&
                     dynamic_cast<qv_uiedit::UEComponent*>(child) == nullptr;
            }
        }
        return n;
    }
    static uint32_t rgb(ui::UEPLabel* l) {
        const sg2d::sgColor3B c = l->getLabel()->getColor();
        // Packs the colour as 0xRRGGBB so that it compares with one hex number: red 240, green 150
        // and blue 0 give 0xF09600.
        return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    }
    // The own line's text and colour, and its touch area.
    static sg2d::SGLabelTTF* line(LegionBattleLeaderBoard* b) {
        ui::UEPLabel* host = b->getSurface()->findLabel("paihang");
        // Tag 101 is the text and tag 100 its touch area, both children of the "paihang" label.
        // The result is null as long as no list has been delivered and the line is not drawn.
        return host != nullptr ? dynamic_cast<sg2d::SGLabelTTF*>(host->getChildByTag(101)) : nullptr;
    }
    static ui::UEPCanvas* link(LegionBattleLeaderBoard* b) {
        ui::UEPLabel* host = b->getSurface()->findLabel("paihang");
        return host != nullptr ? dynamic_cast<ui::UEPCanvas*>(host->getChildByTag(100)) : nullptr;
    }
    // What the own line added to its label (the line and its touch area).
    static int drawnOnLine(LegionBattleLeaderBoard* b) {
        // The text is counted by type and tag, but a canvas with any tag counts. Whatever an
        // earlier list left behind pushes the sum above 2.
        int n = 0;
        sg2d::SGArray* all = b->getSurface()->findLabel("paihang")->getChildren();
        for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
            auto* child = static_cast<sg2d::SGNode*>(all->objectAtIndex(i));
            n += dynamic_cast<sg2d::SGLabelTTF*>(child) != nullptr && child->getTag() == 101;
            n += dynamic_cast<ui::UEPCanvas*>(child) != nullptr;
        }
        return n;
    }
    static uint32_t rgb(sg2d::SGLabelTTF* l) {
        const sg2d::sgColor3B c = l->getColor();
        return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    }
};

TEST_F(LegionBattleRankingsTest, EachTabAsksTheFirstTimeAndAgainOnlyWhileItsListIsEmpty) {
    LegionBattleLBContainer* w = openRankings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentOf(lb::kPersonList, 1).size(), 1u);
    EXPECT_EQ(sentCount(lb::kLegionList), 0u) << "opening asks for the personal ranking only";
    EXPECT_TRUE(waiting());
    deliver(lb::kPersonListReply, ranking(2, 4));
    EXPECT_FALSE(waiting());
    // Forgets what was sent so far, so that the counts after the next clicks cover those clicks
    // alone.
    forget();
    w->onComponentClicked("juntuan", nullptr);
    EXPECT_EQ(sentOf(lb::kLegionList, 1).size(), 1u);
    ASSERT_NE(w->getLegionBoard(), nullptr);
    EXPECT_TRUE(w->getLegionBoard()->isVisible());
    EXPECT_FALSE(w->getPersonalBoard()->isVisible());
    EXPECT_TRUE(w->getSurface()->findToggleButton("juntuan")->isChecked());
    EXPECT_FALSE(w->getSurface()->findToggleButton("shili")->isChecked());
    Body refusal;
    refusal.str("Ranking closed");
    deliver(lb::kLegionListReply, refusal, 1);
    EXPECT_EQ(noticeText(), "Ranking closed");
    EXPECT_TRUE(rowTags(w->getLegionBoard()).empty());
    forget();
    w->onComponentClicked("shili", nullptr);
    EXPECT_EQ(sentCount(lb::kPersonList), 0u) << "its list had rows";
    w->onComponentClicked("juntuan", nullptr);
    EXPECT_EQ(sentOf(lb::kLegionList, 1).size(), 1u) << "a refused list is asked again";
    // This reply is a good one that happens to hold no rows. For the question whether to ask again
    // it counts like the refusal before it, because the list is still empty.
    deliver(lb::kLegionListReply, ranking(0, 0));
    EXPECT_TRUE(rowTags(w->getLegionBoard()).empty());
    ASSERT_NE(line(w->getLegionBoard()), nullptr) << "an empty list still shows the own line";
    forget();
    // Leaving the tab and coming back is what triggers the new question.
    w->onComponentClicked("shili", nullptr);
    w->onComponentClicked("juntuan", nullptr);
    EXPECT_EQ(sentOf(lb::kLegionList, 1).size(), 1u) << "an empty list is asked again";
}

TEST_F(LegionBattleRankingsTest, MedalsForTheFirstThreeTheOwnRowInOrangeAndProfessionNames) {
    LegionBattleLBContainer* w = openRankings();
    ASSERT_NE(w, nullptr);
    // The own place 5 of 10 is chosen past the medals, so the orange row has tag 4 and can be
    // compared with the plain row at tag 3.
    deliver(lb::kPersonListReply, ranking(5, 10));
    LegionBattleLeaderBoard* b = w->getPersonalBoard();
    ASSERT_EQ(rowTags(b), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const std::string layoutText = cell(b, 0, "1")->getText();
    for (int tag = 0; tag < 3; ++tag) {
        EXPECT_EQ(cell(b, tag, "1")->getText(), layoutText) << "a medal keeps the layout's text";
        EXPECT_EQ(medals(row(b, tag)), 1) << tag;
    }
    EXPECT_EQ(cell(b, 3, "1")->getText(), "4");
    EXPECT_EQ(medals(row(b, 3)), 0);
    EXPECT_EQ(cell(b, 4, "2")->getText(), "R5");
    for (const char* n : {"1", "2", "3", "4", "5"}) EXPECT_EQ(rgb(cell(b, 4, n)), 0xF09600u) << "own row " << n;
    EXPECT_EQ(rgb(cell(b, 3, "1")), 0xF5F5A0u);
    EXPECT_EQ(rgb(cell(b, 3, "2")), 0xFFFFFFu);
    const std::string profession = quorvel::PublicConst::getInstance()->getProfessionName(3);
    // The detail arrives as the text "3". The personal board turns it into the name of profession
    // 3, and the check below makes sure that name differs from the raw text.
    EXPECT_EQ(cell(b, 3, "3")->getText(), profession);
    EXPECT_NE(profession, "3");
    EXPECT_EQ(cell(b, 3, "4")->getText(), quorvel::PublicConst::getInstance()->getNationName(1));
    // ranking() gives place i the value 1000 - i, so place 4 shows 996.
    EXPECT_EQ(cell(b, 3, "5")->getText(), "996");

    w->onComponentClicked("juntuan", nullptr);
    deliver(lb::kLegionListReply, ranking(1, 2));
    EXPECT_EQ(cell(w->getLegionBoard(), 1, "3")->getText(), "3") << "a legion's detail shows as it came";
}

TEST_F(LegionBattleRankingsTest, TheOwnLineLinksToTheOwnRowOnlyWhenRanked) {
    LegionBattleLBContainer* w = openRankings();
    ASSERT_NE(w, nullptr);
    LegionBattleLeaderBoard* b = w->getPersonalBoard();
    // The list shows 286 of the rows' 34 each: row 15 of 30 comes to the
    // middle; row 5's top is above the middle already, so the list stays.
    struct Case {
        // The own place is sent apart from the rows, so it may be 0 or lie beyond them. Place 40
        // of 30 rows is still drawn as a link, but there is no row to go to and the list stays at
        // the top.
        int32_t own;
        int rows;
        const char* text;
        uint32_t colour;
        bool linked;
        float top;  // the list's offset after a touch of the line
    } cases[] = {
        {0, 10, "Me:not ranked", 0xFFFFFF, false, 0},
        {5, 10, "Me:5", 0x00FF00, true, 0},
        {15, 30, "Me:15", 0x00FF00, true, 14 * 34 - 143},
        {40, 30, "Me:40", 0x00FF00, true, 0},
    };
    // The offset is the row's top less half the visible height. Place 15 gives 14 * 34 - 143 =
    // 333, well within the 30 * 34 - 286 = 734 the list can scroll. Place 5 gives 136 - 143 = -7,
    // which ends as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        deliver(lb::kPersonListReply, ranking(c.own, c.rows));
        ASSERT_EQ(rowTags(b).size(), size_t(c.rows)) << "a second list replaces the first";
        ASSERT_NE(line(b), nullptr);
        EXPECT_EQ(drawnOnLine(b), 2) << "one line and one touch area, whatever came before";
        EXPECT_EQ(std::string(line(b)->getString()), c.text);
        EXPECT_EQ(rgb(line(b)), c.colour);
        ASSERT_NE(link(b), nullptr);
        EXPECT_EQ(link(b)->getName() == LegionBattleLeaderBoard::kOwnLink, c.linked);
        EXPECT_EQ(link(b)->isTouchEnabled(), c.linked);
        const bool ownShown = c.own >= 1 && c.own <= c.rows;
        EXPECT_EQ(b->getOwnRow(), ownShown ? row(b, c.own - 1) : nullptr);
        // Goes back to the top without animation, so the offset read below comes from this case's
        // touch and not from the one before.
        b->getList()->scrollTo(0, 0, false);
        // The link's name is passed even when the canvas does not carry it, so an unranked
        // player's touch is shown to leave the list where it is.
        b->onComponentClicked(LegionBattleLeaderBoard::kOwnLink, link(b));
        EXPECT_FLOAT_EQ(b->getList()->getScrolledTop(), c.top);
    }
    w->onComponentClicked("juntuan", nullptr);
    deliver(lb::kLegionListReply, ranking(0, 3));
    EXPECT_EQ(std::string(line(w->getLegionBoard())->getString()), "My legion:not ranked");
}

// ---- The herald

class OwnerNode : public sg2d::SGNode, public quorvel::CloseChildListner {
public:
    // Counts the calls instead of setting a flag, so that being told twice can be seen.
    void onCloseChild(int) override { ++told; }
    int told = 0;
};

class LegionBattleNpcTest : public LegionBattleTest {
protected:
    void SetUp() override {
        LegionBattleTest::SetUp();
        // A fatal failure in the base SetUp() only returns from that function, so it has to be
        // asked for here. Leaving early keeps npc and owner null, which TearDown() allows for.
        if (HasFatalFailure()) return;
        npc = quorvel::Npc::create();
        npc->retain();
        npc->setName("Herald Brand");
        owner = new OwnerNode();
        game->addChild(owner);
        // The scene holds the node from addChild() on, so the reference from new is given up here
        // and owner remains a plain pointer until TearDown() removes it.
        owner->release();
    }
    void TearDown() override {
        // The owner goes first and takes any herald window still on it along, while the Npc those
        // windows were made with is still held.
        if (owner != nullptr) owner->removeFromParentAndCleanup(true);
        if (npc != nullptr) npc->release();
        LegionBattleTest::TearDown();
    }
    LegionBattleNpc* openHerald() {
        LegionBattleNpc* w = LegionBattleNpc::create(npc);
        // The window becomes a child of the owner rather than part of the HUD's stack, so
        // windows() and top() do not find it.
        if (w != nullptr) owner->addChild(w);
        return w;
    }
    quorvel::Npc* npc = nullptr;
    OwnerNode* owner = nullptr;
};

TEST_F(LegionBattleNpcTest, EntriesStackFromTheTopAndKeepTheirTagsWhenOneIsLeftOut) {
    for (bool rankingsGone : {false, true}) {
        // Set before the window is created, because it makes the text of the rankings entry empty
        // and the window leaves out an entry without text.
        rankingsEntryEmpty() = rankingsGone;
        LegionBattleNpc* w = openHerald();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(labelText(w->getSurface(), "npcname"), "Herald Brand");
        const std::vector<int> tags = rankingsGone ? std::vector<int>{10, 12} : std::vector<int>{10, 11, 12};
        float y = 0;
        for (int tag : {10, 11, 12}) {
            qv_uiedit::UEComponent* entry = w->findEntry(tag);
            const bool expected = std::find(tags.begin(), tags.end(), tag) != tags.end();
            ASSERT_EQ(entry != nullptr, expected) << tag;
            // An entry left out adds no height, so entry 12 moves up to where 11 would have been
            // while keeping its tag.
            if (!expected) continue;
            EXPECT_FLOAT_EQ(entry->getPositionY(), y) << tag;
            qv_uiedit::UEComponent* button = entry->findChildByName("question", true);
            ASSERT_NE(button, nullptr);
            // The button repeats its entry's tag, since a click arrives with the button and not
            // with the entry.
            EXPECT_EQ(button->getTag(), tag);
            y += float(entry->getHeight());
        }
        w->removeFromParentAndCleanup(true);
    }
}

TEST_F(LegionBattleNpcTest, TheHeraldsPictureIsNeverEnlargedAndNotDrawnWithoutAFrame) {
    struct Case {
        int actor;
        bool drawn;
    } cases[] = {{302, true}, {987654, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actor);
        // The actor has to be set before the window opens; the picture is looked for right after
        // that, without a frame in between.
        npc->setActor(c.actor, 0);
        LegionBattleNpc* w = openHerald();
        ASSERT_NE(w, nullptr);
        ui::UEPImageBox* box = w->getSurface()->findImageBox("npc");
        ASSERT_NE(box, nullptr);
        quorvel::Npc* shown = nullptr;
        if (sg2d::SGArray* all = box->getChildren()) {
            for (uint32_t i = 0; i < all->count(); ++i) {
                if (auto* n = dynamic_cast<quorvel::Npc*>(all->objectAtIndex(i))) shown = n;
            }
        }
        ASSERT_EQ(shown != nullptr, c.drawn);
        if (shown != nullptr) {
            // The sample actor is smaller than the box: it keeps its size.
            EXPECT_FLOAT_EQ(shown->getScale(), 1.0f);
            // The picture stands at the middle of the box's width.
            EXPECT_FLOAT_EQ(shown->getPositionX(), float(box->getWidth()) * 0.5f);
        }
        w->removeFromParentAndCleanup(true);
    }
}

TEST_F(LegionBattleNpcTest, TheEntriesAskShowTheRankingsAndTheHelp) {
    LegionBattleNpc* w = openHerald();
    ASSERT_NE(w, nullptr);
    // Every entry's button has the same name, so the tag of the component passed along is what
    // tells the entries apart.
    auto tap = [&](int tag) { w->onComponentClicked("question", w->findEntry(tag)->findChildByName("question", true)); };
    tap(10);
    EXPECT_TRUE(waiting());
    // The second touch comes while the first is still waiting for its reply, and it must not be
    // swallowed.
    tap(10);
    EXPECT_EQ(sentOf(lb::kInfoQuery, 2).size(), 2u) << "each touch asks";
    tap(12);
    frame();
    EXPECT_EQ(popUpText(), "How it works");
    tap(11);
    frame();
    EXPECT_NE(top<LegionBattleLBContainer>(), nullptr) << "on the HUD's stack";
    EXPECT_EQ(sentOf(lb::kPersonList, 1).size(), 1u);
}

TEST_F(LegionBattleNpcTest, ClosingTellsTheMenuThatHoldsIt) {
    LegionBattleNpc* w = openHerald();
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("close", nullptr);
    // A repeated close must do nothing: the owner is told once, not twice.
    w->onComponentClicked("close", nullptr);
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(owner->told, 1);
    EXPECT_TRUE(quorvel::MenuOpeners::has("LegionBattleNpc")) << "the NPC menu's label 14 finds it";
}

// ---- The result

TEST_F(LegionBattleWindowsTest, TheResultsLinesAndItsButton) {
    struct Case {
        int tx22;
        const char* line;
    } cases[] = {{0, "none won"}, {-2, "none won"}, {1, "won 1"}, {3, "won 3"}};
    for (const Case& c : cases) {
        // create() takes tx1, tx22, tx2, tx3, tx4, which is not the order of the message. Five
        // different numbers in the last three cases, such as -30 for tx2 and 80 for tx3, make a
        // swap visible in the labels.
        LegionBattleResult* w = LegionBattleResult::create(120, c.tx22, -30, 80, 500);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(labelText(w->getSurface(), "tx22"), c.line);
        EXPECT_EQ(labelText(w->getSurface(), "tx11"), "Battle over");
        EXPECT_EQ(labelText(w->getSurface(), "tx1"), "120");
        EXPECT_EQ(labelText(w->getSurface(), "tx2"), "-30");
        EXPECT_EQ(labelText(w->getSurface(), "tx3"), "80");
        EXPECT_EQ(labelText(w->getSurface(), "tx4"), "500");
    }
    LegionBattleResult* w = LegionBattleResult::create(1, 1, 1, 1, 1);
    hudStack()->addMenu(w, 0);
    // A click on any other component, here a label, must not close the window.
    w->onComponentClicked("tx1", nullptr);
    EXPECT_FALSE(w->isClosing());
    w->onComponentClicked("but1", nullptr);
    // The second click comes while the window is already closing and must not send the message
    // again.
    w->onComponentClicked("but1", nullptr);
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(sentOf(lb::kResultClose, 1).size(), 1u);
    EXPECT_EQ(sentCount(lb::kResultClose), 1u) << "once";
    EXPECT_FALSE(waiting()) << "0x6b03 has no reply to wait for";
}

}  // namespace
