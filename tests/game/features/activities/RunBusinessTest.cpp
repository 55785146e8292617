// The caravan road: the run state and the start button by the reply, the
// run countdown held at one second, the time texts, the lanes and their
// jitter, where a cart starts (and a cart that cannot move), the own cart
// staying at the end, the filter and its reset, a refusal, and a cart tap
// whose tag names no cart.
#include "tests/game/features/activities/CaravanTestSupport.h"

#include "game/core/UserData.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/Notices.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"

namespace {

using caravantest::Cart;
using quorvel::RunBusiness;

// Each test opens the road through the fixture, feeds it hand-built 0x6a02 replies and reads the
// outcome from the surface's named parts, the cart nodes and the packets sent. The reply carries
// the run time, the first countdown, the run count, the carts and the log lines, and a later reply
// replaces what an earlier one set up. Clicks go straight to onComponentClicked, and runSeconds
// moves the time on in quarter-second steps. The time texts and the cart's move are also checked
// as plain functions, without a window.
class RunBusinessTest : public caravantest::CaravanTest {};

TEST_F(RunBusinessTest, TheRunStateAndTheStartButtonFollowTheReply) {
    RunBusiness* w = openRoad();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x6a01);
    // -1 keeps "no answer yet" apart from 0, which means the server said no run is under way.
    EXPECT_EQ(w->getRunState(), -1) << "before a reply";
    EXPECT_EQ(RunBusiness::getInstance(), w);

    // A run time of 0 gives state 0: the start button shows, and the run texts and the quick
    // button stay hidden.
    deliver(0x6a02, caravantest::roadBody({}, 0));
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_EQ(w->getRunState(), 0);
    EXPECT_TRUE(shown(w->getSurface(), "ksps"));
    EXPECT_FALSE(shown(w->getSurface(), "1"));
    EXPECT_FALSE(shown(w->getSurface(), "3"));
    EXPECT_FALSE(shown(w->getSurface(), "zjjs"));
    EXPECT_EQ(quorvel::g_userData->notices().noticeStates.at(2), 1) << "the strip's caravan notice is seen";

    // The second argument is the run's time left, 3 seconds, and the fourth the run count, 4. Any
    // time left makes the state 1, and 3 seconds reads as less than a minute.
    deliver(0x6a02, caravantest::roadBody({}, 3, 0, 4));
    EXPECT_EQ(w->getRunState(), 1);
    EXPECT_FALSE(shown(w->getSurface(), "ksps"));
    EXPECT_FALSE(shown(w->getSurface(), "zjjs"));
    EXPECT_EQ(textOf(w->getSurface(), "1"), "Runs 4");
    EXPECT_EQ(textOf(w->getSurface(), "3"), "Arrives < 1 min");

    // The client's countdown stops at one second: the button waits for the server.
    runSeconds(5.5, 0.25);
    // 5.5 seconds pass over a countdown of 3, so without the floor it would end below 0. Held at
    // 1, the state stays 1 and the start button stays hidden until a reply says otherwise.
    EXPECT_FLOAT_EQ(w->getRunSeconds(), 1.0f);
    EXPECT_EQ(w->getRunState(), 1);
    EXPECT_FALSE(shown(w->getSurface(), "ksps"));
    // The handler is called directly, so being hidden is not enough to stop the click: the handler
    // itself must send nothing in this state.
    w->onComponentClicked("zjjs", part(w, w->getSurface(), "zjjs"));
    EXPECT_FALSE(shown(w->getSurface(), "zjjs"));
    EXPECT_TRUE(sent().empty()) << "the hidden quick button does nothing";
}

TEST_F(RunBusinessTest, TimeTexts) {
    struct Case {
        float seconds;
        const char* countdown;
    };
    // Seconds left over are dropped and hours do not roll over into days: 3725 is 1 hour, 2
    // minutes and 5 seconds, giving "1 h2 min", and 90000 / 3600 gives 25 hours.
    const Case cases[] = {
        {0, "< 1 min"}, {59, "< 1 min"}, {60, "1 min"}, {3599, "59 min"}, {3600, "1 h0 min"}, {3725, "1 h2 min"},
        {90000, "25 h0 min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(quorvel::caravan::countdownText(c.seconds), c.countdown);
    }
    // hoursMinutes has edges of its own: a negative time gives an empty text, and 59 seconds gives
    // "0 min" where countdownText gives "< 1 min".
    EXPECT_EQ(quorvel::caravan::hoursMinutes(-1), "");
    EXPECT_EQ(quorvel::caravan::hoursMinutes(59), "0 min");

    // The first countdown shows while above 0 and goes with it.
    RunBusiness* w = openRoad();
    deliver(0x6a02, caravantest::roadBody({}, 0, 7));
    EXPECT_EQ(textOf(w->getSurface(), "2"), "Double < 1 min");
    EXPECT_TRUE(shown(w->getSurface(), "2"));
    // 10.5 seconds outlast the 7 given. This countdown runs down to 0 and hides its text, unlike
    // the run countdown, which is held at 1.
    runSeconds(10.5, 0.25);
    EXPECT_FLOAT_EQ(w->getFirstSeconds(), 0.0f);
    EXPECT_FALSE(shown(w->getSurface(), "2"));
}

TEST_F(RunBusinessTest, CartsTakeTheLanesInTurnWithJitterAndStartByTheirTimeDone) {
    RunBusiness* w = openRoad();
    // A cart starts at the share of its trip already done, (total - remaining) / total of the free
    // road. With 150 of 600 seconds left that is 3/4 of the way, as startX expects for the last
    // cart.
    std::vector<Cart> carts(5);
    carts[0].remaining = 600;                     // just set out: x 0
    carts[1].remaining = 0;                       // arrived: the end of the road
    carts[2].remaining = 300;                     // half way
    carts[3].total = 0;                           // no total: stands at the end
    carts[4].remaining = 150, carts[4].total = 600;
    for (size_t i = 0; i < carts.size(); ++i) carts[i].owner = uint32_t(3000 + i);
    deliver(0x6a02, caravantest::roadBody(carts));
    const float end = float(caravantest::kRoadW - caravantest::kCartW);
    // The road's height is cut in five by whole-number division, and the carts use multiples 1 to
    // 4 of that height.
    const int laneHeight = caravantest::kRoadH / 5;
    const float startX[] = {0, end, end / 2, end, end * 3 / 4};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        sg2d::SGNode* node = w->cartNode(i);
        ASSERT_NE(node, nullptr);
        // The fifth cart, index 4, wraps round to lane 1 again.
        const int lane = i % 4 + 1;
        // The jitter moves a cart off its lane by -4 to +5, so the test checks a band and not one
        // exact height.
        EXPECT_GE(node->getPositionY(), lane * laneHeight - 4);
        EXPECT_LE(node->getPositionY(), lane * laneHeight + 5);
        EXPECT_NEAR(node->getPositionX(), startX[i], 0.5f);
    }
    // The road's rule where a cart could not move: no division, no move.
    struct Case {
        float road, cart, total, remaining;
        float startX, seconds;
        bool moves;
    };
    // The free road is 560 - 120 = 440. With no time left a cart still counts as moving, at 440
    // for 0 seconds. With a total of 0 it stands at 440 without moving. A road no wider than the
    // cart leaves no room, so the start is 0, not 100 - 120 = -20.
    const Case cases[] = {
        {560, 120, 600, 600, 0, 600, true},   {560, 120, 600, 0, 440, 0, true},
        {560, 120, 0, 0, 440, 0, false},      {100, 120, 600, 300, 0, 0, false},
        {120, 120, 600, 300, 0, 0, false},
    };
    for (const Case& c : cases) {
        const quorvel::caravan::CartMove m = quorvel::caravan::cartMove(c.road, c.cart, c.total, c.remaining);
        EXPECT_FLOAT_EQ(m.startX, c.startX);
        EXPECT_FLOAT_EQ(m.seconds, c.seconds);
        EXPECT_EQ(m.moves, c.moves);
        // Holds for the carts that cannot move too: no result may send a cart backwards.
        EXPECT_TRUE(m.startX <= m.endX);
    }
}

TEST_F(RunBusinessTest, TheOwnCartStaysAtTheEndAndOthersLeave) {
    RunBusiness* w = openRoad();
    Cart own;
    own.owner = caravantest::kOwnId, own.name = caravantest::kOwnName, own.remaining = 1, own.total = 60;
    Cart other;
    other.remaining = 1, other.total = 60;
    // Both carts have 1 second left, so the 2.5 seconds below carry both past their arrival, while
    // the run itself, at 30 seconds, is still going.
    deliver(0x6a02, caravantest::roadBody({own, other}, 30));
    ASSERT_NE(w->cartNode(0), nullptr);
    ASSERT_NE(w->cartNode(1), nullptr);
    runSeconds(2.5, 0.25);
    ASSERT_NE(w->cartNode(0), nullptr) << "the own cart";
    EXPECT_NEAR(w->cartNode(0)->getPositionX(), float(caravantest::kRoadW - caravantest::kCartW), 0.5f);
    // The own cart is still found under index 0 after the other has gone, and the index of the
    // cart that left gives null.
    EXPECT_EQ(w->cartNode(1), nullptr) << "another's cart left the road";
}

TEST_F(RunBusinessTest, TheFilterHidesPlainCartsUntilTheNextReply) {
    RunBusiness* w = openRoad();
    std::vector<Cart> carts(4);
    // One cart of each kind from 0 to 3, so the filter can be seen to hide kind 0 and leave the
    // other three.
    for (int i = 0; i < 4; ++i) carts[size_t(i)].kind = uint8_t(i), carts[size_t(i)].owner = uint32_t(3000 + i);
    deliver(0x6a02, caravantest::roadBody(carts));
    auto* filter = w->getSurface()->findToggleButton("xlqh");
    ASSERT_NE(filter, nullptr);
    // No touch ticks the box here, so its state is set first and the handler is then called with
    // it.
    filter->setChecked(true);
    w->onComponentClicked("xlqh", filter);
    EXPECT_FALSE(w->cartNode(0)->isVisible()) << "kind 0";
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(w->cartNode(i)->isVisible()) << i;
    deliver(0x6a02, caravantest::roadBody(carts));
    EXPECT_FALSE(filter->isChecked());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w->cartNode(i)->isVisible()) << i;
    int copies = 0;
    // Looks past the four carts sent: had the second reply added to the first's carts, more than
    // four of the eight indices could give a node.
    for (int i = 0; i < 8; ++i) copies += w->cartNode(i) != nullptr;
    EXPECT_EQ(copies, 4) << "the last reply's carts replaced the first's";
}

TEST_F(RunBusinessTest, ARefusalClosesAndACartTapIsCheckedAgainstTheCarts) {
    RunBusiness* w = openRoad();
    Cart c;
    c.owner = 4242;
    deliver(0x6a02, caravantest::roadBody({c}, 0, 0, 0,
                                          {"<f color=\"ffffe080\">Cora set out.</f>",
                                           "<f color=\"ffd8e0ea\">Dag lost a cart.</f>"}));
    // The log: the server's lines as markup, in one text in the pane.
    qv::UIScrollView* log = w->getSurface()->findScrollPan("xx")->getScrollView();
    ASSERT_EQ(log->getContentCount(), 1u);
    auto* text = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGNode*>(log->getContentChildren()->objectAtIndex(0)));
    ASSERT_NE(text, nullptr);
    // The plain text drops the colour markup and joins the two lines with a line break.
    EXPECT_EQ(text->getPlainText(), "Cora set out.\nDag lost a cart.");
    EXPECT_FLOAT_EQ(text->getPositionY(), 10.0f) << "at the top of the emptied pane";
    auto* copy = dynamic_cast<qv_uiedit::UEComponent*>(w->cartNode(0));
    ASSERT_NE(copy, nullptr);
    auto* name = dynamic_cast<qv_uiedit::UEComponent*>(copy->findChildByName("mss1", true));
    ASSERT_NE(name, nullptr);
    // A tag the road never gave out opens nothing.
    name->setTag(RunBusiness::kCartTag + 7);
    w->onComponentClicked("mss1", name);
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
    // A cart's tag is kCartTag plus its index, so this names cart 0. The detail request then
    // carries that cart's owner id, 4242, and not its index.
    name->setTag(RunBusiness::kCartTag);
    w->onComponentClicked("mss1", name);
    auto* info = dynamic_cast<quorvel::RunBusinessInfo*>(hudStack()->getCurrentMenu());
    ASSERT_NE(info, nullptr);
    const auto asked = sentOf(0x6a08, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, hex32(4242));
    // The info window is closed and a frame run first, so the refusal below meets the road with
    // nothing open above it.
    info->close();
    frame();

    deliver(0x6a02, refusal("The caravan rests today."), 1);
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(noticeText(), "The caravan rests today.");
}

// The quick finish's answer ends the wait whatever it says; a refusal also
// shows the server's text.
TEST_F(RunBusinessTest, TheQuickFinishsAnswerEndsTheWaitAndARefusalShowsItsText) {
    struct Case {
        const char* what;
        uint8_t flag;
        const char* text;
    };
    // The flag decides the outcome: 0 comes with an empty body, anything else with the text to
    // show.
    const Case cases[] = {{"taken", 0, ""}, {"refused", 1, "Not enough diamonds."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunBusiness* w = openRoad();
        ASSERT_NE(w, nullptr);
        deliver(0x6a02, caravantest::roadBody({}, 0));
        // The wait is started by hand, because no button is pressed here; that way its end can
        // only come from the answer.
        quorvel::notice::startWaiting();
        ASSERT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
        deliver(0xd082, c.flag != 0 ? refusal(c.text) : nettest::Body(), c.flag);
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
        if (c.flag != 0) {
            EXPECT_EQ(noticeText(), c.text);
        }
        EXPECT_FALSE(w->isClosing()) << "the road stays open";
        // Each case opens a road of its own, so this one is closed and a frame run before the next
        // pass.
        w->close();
        frame();
    }
}

}  // namespace
