// The caravan's other windows: a cart's information (when the rob button
// shows, the share and time texts and colours, the countdown, the rob and
// its refusal), the route map (cards in a row, one highlight, the escort,
// the start), the settlement (its pictures, its text, one leave) and the
// world's settlement and countdown pushes.
#include "tests/game/features/activities/CaravanTestSupport.h"

#include "game/ui/CaravanEscort.h"
#include "game/ui/GameMenu.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/world/GameScene.h"

namespace {

using caravantest::Details;
using quorvel::RunBusinessInfo;
using quorvel::RunBusinessResult;
using quorvel::RunBusinessUI;

// Fixture for the caravan's windows. The tests open a window on the HUD's stack, play the server
// by delivering an answer, then read the surface's texts and the requests the window sent. The
// numeric codes are message types: 0x6a08 asks for a cart's details and 0xd081 answers it, 0x6a03
// asks for the routes and 0x6a04 answers.
class CaravanWindowsTest : public caravantest::CaravanTest {
protected:
    RunBusinessInfo* openInfo(uint32_t owner, int kind) {
        // Requests recorded so far are dropped before the window exists, so that a test can demand
        // exactly one request from this opening. Forgetting after create or addMenu could lose the
        // very request being tested.
        forget();
        RunBusinessInfo* w = RunBusinessInfo::create(owner, kind);
        hudStack()->addMenu(w, 0);
        frame();
        return w;
    }
    RunBusinessUI* openMap() {
        forget();
        RunBusinessUI* w = RunBusinessUI::create();
        hudStack()->addMenu(w, 0);
        frame();
        return w;
    }
    // The width of the route map picture on a card: plain or highlighted.
    static int mapWidth(sg2d::SGNode* card) {
        // A missing card or picture gives -1, so a comparison with a real width fails cleanly
        // instead of following a null pointer.
        sg2d::SGNode* picture = card != nullptr ? card->getChildByTag(RunBusinessUI::kMapPictureTag) : nullptr;
        return picture != nullptr ? int(picture->getContentSize().width) : -1;
    }
};

// Runs one window per row of the table: open it, check the request, deliver details made from the
// row, then compare the button, texts and colours.
TEST_F(CaravanWindowsTest, TheRobButtonAndTheShareAndTimeTexts) {
    struct Case {
        const char* what;
        uint32_t owner;
        int kind;
        uint8_t percentage, blocked;
        // Seconds left. The window shows whole minutes, so 1500 becomes "25 min" and 900 becomes
        // "15 min".
        uint32_t remaining;
        // Whether the rob button "ksps" is expected to show.
        bool rob;
        const char* share;
        int shareRgb;
        const char* time;
        int timeRgb;
        int nameRgb;
    };
    // The rows sit on both sides of the limits. A share of 70 is red with a "<" and 71 is green;
    // 300 s is a green "5 min", while 299 s and 59 s turn red as below 5 and below 1 minute. The
    // button shows just in the row with 71 and 300 s, which meets both limits, is not blocked and
    // is another player's cart. The name's colour goes by kind, with kind 9 coloured like kind 3,
    // but the own cart is white although its kind is 1.
    const Case cases[] = {
        {"70 %", 2103, 1, 70, 0, 1500, false, "< 70%t6/285", 0xFF0000, "25 min", 0x00FF00, 0xFF00FF},
        {"71 % with 300 s", 2103, 2, 71, 0, 300, true, "71%", 0x00FF00, "5 min", 0x00FF00, 0xF19C9F},
        {"299 s", 2103, 0, 90, 0, 299, false, "90%", 0x00FF00, "< 5 mint6/285", 0xFF0000, 0x3D84DC},
        {"59 s", 2103, 3, 90, 0, 59, false, "90%", 0x00FF00, "< 1 mint6/285", 0xFF0000, 0xEB6100},
        {"robbed once", 2103, 9, 90, 1, 900, false, "90%t6/286", 0xFF0000, "15 min", 0x00FF00, 0xEB6100},
        {"the own cart", caravantest::kOwnId, 1, 90, 0, 900, false, "90%", 0x00FF00, "15 min", 0x00FF00, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunBusinessInfo* w = openInfo(c.owner, c.kind);
        EXPECT_FALSE(w->isVisible()) << "hidden until the details come";
        const auto asked = sentOf(0x6a08, 1);
        ASSERT_EQ(asked.size(), 1u);
        // The request's whole body is the owner's id.
        EXPECT_EQ(asked[0].body, hex32(c.owner));
        Details d;
        d.percentage = c.percentage, d.blocked = c.blocked, d.remaining = c.remaining;
        deliver(0xd081, caravantest::detailsBody(d));
        EXPECT_TRUE(w->isVisible());
        ui::UESurfaceNode* s = w->getSurface();
        EXPECT_EQ(shown(s, "ksps"), c.rob);
        EXPECT_EQ(textOf(s, "4"), c.share);
        EXPECT_EQ(caravantest::labelRgb(s->findLabel("4")), c.shareRgb);
        EXPECT_EQ(textOf(s, "3"), c.time);
        EXPECT_EQ(caravantest::labelRgb(s->findLabel("3")), c.timeRgb);
        EXPECT_EQ(caravantest::labelRgb(s->findLabel("jsm")), c.nameRgb);
        // No row sets this value or the one behind label "1", so both must come out the same
        // whatever the share, time or kind.
        EXPECT_EQ(textOf(s, "5"), "640");
        EXPECT_EQ(caravantest::labelRgb(s->findLabel("1")), 0x00FF00);
        // The window is closed and a frame run before the next row opens its own, so that two
        // information windows never stand on the stack together.
        w->close();
        frame();
    }
}

// Follows one window through two fillings: the first shows what the countdown may change, the
// second what happens at zero. The rob and the refusals are then tried on the same window.
TEST_F(CaravanWindowsTest, TheCountdownKeepsAShownButtonAndHidesTheTimeAtZero) {
    RunBusinessInfo* w = openInfo(2103, 1);
    Details d;
    // One second above the 300 s limit, so the button shows at first and a short run carries the
    // time below the limit.
    d.remaining = 301;
    deliver(0xd081, caravantest::detailsBody(d));
    ASSERT_TRUE(shown(w->getSurface(), "ksps"));
    // After 2.5 s in steps of 0.25 s the 301 seconds have dropped under 300. The time text must
    // follow to "< 5 min", while the button must not be decided again.
    runSeconds(2.5, 0.25);
    EXPECT_LT(w->getRemainingSeconds(), 300u);
    EXPECT_EQ(textOf(w->getSurface(), "3"), "< 5 mint6/285");
    EXPECT_TRUE(shown(w->getSurface(), "ksps")) << "decided once, at fill time";

    // Details may arrive again for a window that is already open, and they fill it anew.
    d.remaining = 1;
    deliver(0xd081, caravantest::detailsBody(d));
    EXPECT_TRUE(shown(w->getSurface(), "3"));
    // The run outlasts the one second left, so this also checks that the count stops at 0 and does
    // not go past it.
    runSeconds(1.5, 0.25);
    EXPECT_EQ(w->getRemainingSeconds(), 0u);
    EXPECT_FALSE(shown(w->getSurface(), "3"));

    // The rob: 0xd083 with the owner; a refusal keeps the window as it is.
    forget();
    // The handler is called directly with the component, so the rob is tested apart from whether
    // the button is on view at this moment.
    w->onComponentClicked("ksps", part(w, w->getSurface(), "ksps"));
    const auto robbed = sentOf(0xd083, 1);
    ASSERT_EQ(robbed.size(), 1u);
    EXPECT_EQ(robbed[0].body, hex32(2103));
    // The last argument, 1, marks the answer as a refusal, and its text goes to the notice. A
    // refused rob leaves the cart's details valid, so the window stays; refused details leave it
    // nothing to show.
    deliver(0xd084, refusal("The escort drove you off."), 1);
    EXPECT_EQ(noticeText(), "The escort drove you off.");
    EXPECT_FALSE(w->isClosing());
    EXPECT_TRUE(w->isVisible());

    // Refused details close it.
    deliver(0xd081, refusal("That cart is gone."), 1);
    EXPECT_TRUE(w->isClosing());
}

// Lays out two and then three routes, then picks cards on a fresh map to see the highlight move,
// and finally starts the run with the last choice.
TEST_F(CaravanWindowsTest, RouteCardsStandInOneRowAndOneIsHighlighted) {
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        RunBusinessUI* w = openMap();
        EXPECT_EQ(RunBusinessUI::getCurrent(), w);
        ASSERT_EQ(sentOf(0x6a03, 1).size(), 1u);
        deliver(0x6a04, caravantest::routesBody(caravantest::routes(n)));
        ASSERT_EQ(w->getRoutes().size(), size_t(n));
        for (int i = 0; i < n; ++i) {
            ASSERT_NE(w->card(i), nullptr) << i;
            // Cards stand one card width plus 63 apart, starting at 0, so card 2 is at 2 * (kCardW
            // + 63).
            EXPECT_FLOAT_EQ(w->card(i)->getPositionX(), float(i * (caravantest::kCardW + 63)));
        }
        EXPECT_EQ(mapWidth(w->card(0)), caravantest::kLitMapW) << "route 0 selected";
        EXPECT_EQ(textOf(w->getSurface(), "jb"), "800 gold");
        w->close();
        frame();
    }
    RunBusinessUI* w = openMap();
    deliver(0x6a04, caravantest::routesBody(caravantest::routes(3)));
    // Two cards are chosen one after the other, because the highlight has to leave card 1 again as
    // well as card 0.
    for (int k : {1, 2}) {
        sg2d::SGNode* card = w->card(k);
        // Both clicks carry the same name "1", so the window can tell the cards apart just by the
        // component passed along.
        w->onComponentClicked("1", dynamic_cast<qv_uiedit::UEComponent*>(card));
    }
    EXPECT_EQ(w->getSelectedIndex(), 2);
    EXPECT_EQ(mapWidth(w->card(0)), caravantest::kPlainMapW);
    EXPECT_EQ(mapWidth(w->card(1)), caravantest::kPlainMapW);
    EXPECT_EQ(mapWidth(w->card(2)), caravantest::kLitMapW) << "only the second choice";
    // The price follows the selection: 800 for route 0 above, 2400 for route 2 here.
    EXPECT_EQ(textOf(w->getSurface(), "jb"), "2400 gold");
    for (int i = 0; i < 3; ++i) {
        int maps = 0;
        sg2d::SGArray* children = w->card(i)->getChildren();
        for (uint32_t j = 0; children != nullptr && j < children->count(); ++j) {
            // The comparison adds 1 for a child with the map's tag. A choice that put the
            // highlighted picture on top of the plain one would give 2 here, which mapWidth cannot
            // show, since it looks at a single child.
            maps += static_cast<sg2d::SGNode*>(children->objectAtIndex(j))->getTag() == RunBusinessUI::kMapPictureTag;
        }
        EXPECT_EQ(maps, 1) << "one map picture on card " << i;
    }
    // The start: the chosen route and no escort, then the map closes.
    forget();
    w->onComponentClicked("ksps", part(w, w->getSurface(), "ksps"));
    const auto started = sentOf(0x6a07, 1);
    ASSERT_EQ(started.size(), 1u);
    // The first byte is the selected index, 02. The rest equals the body of an untouched start,
    // which begins with 00.
    EXPECT_EQ(started[0].body, "02000045");
    EXPECT_TRUE(w->isClosing());
}

// With the list refused there are no routes to select from, yet the start must still send index 0
// and close the map.
TEST_F(CaravanWindowsTest, UntouchedTheStartSendsRouteZeroAndNoEscort) {
    RunBusinessUI* w = openMap();
    deliver(0x6a04, refusal("No routes today."), 1);
    EXPECT_EQ(noticeText(), "No routes today.");
    EXPECT_FALSE(w->isClosing()) << "a refused list leaves the map open";
    EXPECT_TRUE(w->getRoutes().empty());
    forget();
    w->onComponentClicked("ksps", part(w, w->getSurface(), "ksps"));
    const auto started = sentOf(0x6a07, 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].body, "00000045");
    EXPECT_TRUE(w->isClosing());
}

// SET OUT waits for the start's answer, the run's countdown: the cart then
// travels (its settlement comes on arrival, much later), and the wait ends
// with the countdown, not with the arrival.
TEST_F(CaravanWindowsTest, TheStartsWaitEndsWithTheRunsCountdown) {
    RunBusinessUI* w = openMap();
    // No route list was delivered, so the start does not depend on it.
    w->onComponentClicked("ksps", part(w, w->getSurface(), "ksps"));
    ASSERT_EQ(sentOf(0x6a07, 1).size(), 1u);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting()) << "the start asked";
    // The closing map needs this frame to leave the stack; the null check at the end covers the
    // map as well as the settlement.
    frame();
    EXPECT_TRUE(dispatch(0x6a0b, caravantest::Body().u32(1800)));
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "the cart set out";
    EXPECT_EQ(game->getGameMenu()->getRunBusinessCountdown(), 1800u);
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr) << "no settlement before the arrival";
}

TEST_F(CaravanWindowsTest, TheEscortNameReplacesTheLastAndStaysPlainText) {
    RunBusinessUI* w = openMap();
    // A plain node with the legion list's tag takes the list's place, since the window finds the
    // list by tag.
    auto* list = new itemstest::Fake();
    w->addChild(list, 0, RunBusinessUI::kLegionListTag);
    // The window holds the node after addChild, so the test gives up its own reference and removal
    // by the window frees it.
    list->release();
    // An empty name only removes the legion list.
    w->setEscortName("");
    EXPECT_EQ(w->getChildByTag(RunBusinessUI::kLegionListTag), nullptr);
    // "whs" shows as long as no escort is set, and a name hides it.
    EXPECT_TRUE(shown(w->getSurface(), "whs"));

    qv_uiedit::UEComponent* box = part(w, w->getSurface(), "xk");
    w->setEscortName("Wren");
    // A name is typed by a player, so tags in it must appear as characters and not colour the
    // text. Setting it second also shows that the first name's node is replaced, which the child
    // count of 1 confirms.
    w->setEscortName("<f color=\"ffff0000\">Bryn</f>");
    EXPECT_FALSE(shown(w->getSurface(), "whs"));
    auto* shownName = dynamic_cast<quorvel::TextShow*>(box->getChildByTag(RunBusinessUI::kEscortTag));
    ASSERT_NE(shownName, nullptr);
    EXPECT_EQ(shownName->getPlainText(), "<f color=\"ffff0000\">Bryn</f>") << "the second name, as typed";
    EXPECT_EQ(box->getChildrenCount(), 1u);
    // The player-actions popup's accepted escort reaches the open map.
    EXPECT_TRUE(quorvel::CaravanEscort::offer("Ivo"));
    EXPECT_EQ(w->getEscortName(), "Ivo");
    forget();
    w->onComponentClicked("ksps", part(w, w->getSurface(), "ksps"));
    const auto started = sentOf(0x6a07, 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].body.substr(0, 2), "00");
    // Once the closed map has gone after this frame, an offer has no window to reach and returns
    // false.
    frame();
    EXPECT_FALSE(quorvel::CaravanEscort::offer("Ivo")) << "no map open";
    // The legion list is another feature's; absent, the button opens nothing.
    RunBusinessUI* again = openMap();
    again->onComponentClicked("yqhs", part(again, again->getSurface(), "yqhs"));
    EXPECT_EQ(again->getChildByTag(RunBusinessUI::kLegionListTag), nullptr);
}

// Result 0 shows the won picture, 1 the lost one and 2 neither. The last also has an empty text,
// to see that no text node is added.
TEST_F(CaravanWindowsTest, TheSettlementShowsOnePictureItsTextAndLeavesOnce) {
    struct Case {
        uint8_t result;
        bool won, lost;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(int(c.result));
        RunBusinessResult* w = RunBusinessResult::create(c.result, c.result == 2 ? "" : "Your cart arrived.");
        ASSERT_NE(w, nullptr);
        hudStack()->addMenu(w, 0);
        EXPECT_EQ(shown(w->getSurface(), "zhankuang"), c.won);
        EXPECT_EQ(shown(w->getSurface(), "zhankuang1"), c.lost);
        qv_uiedit::UEComponent* box = part(w, w->getSurface(), "jss");
        EXPECT_EQ(box->getChildrenCount(), c.result == 2 ? 0u : 1u) << "an empty text adds nothing";
        forget();
        // The lost case leaves by "close" and the others by "b4". The second press of "b4" comes
        // while the window is closing and must not send 0x6a06 again, even when the first press
        // used the other button.
        const char* button = c.result == 1 ? "close" : "b4";
        w->onComponentClicked(button, part(w, w->getSurface(), button));
        w->onComponentClicked("b4", part(w, w->getSurface(), "b4"));
        EXPECT_EQ(sentOf(0x6a06, 1).size(), 1u);
        EXPECT_TRUE(w->isClosing());
        frame();
    }
}

// These messages arrive with no caravan window open, so the world itself has to handle them: a
// settlement opens its window, a refused one gives a notice, and a countdown goes to the HUD.
TEST_F(CaravanWindowsTest, TheWorldOpensTheSettlementAndKeepsTheCountdown) {
    EXPECT_TRUE(dispatch(0x6a05, caravantest::Body().u8(1).str("Robbed on the way.")));
    auto* settled = dynamic_cast<RunBusinessResult*>(hudStack()->getCurrentMenu());
    ASSERT_NE(settled, nullptr);
    EXPECT_TRUE(shown(settled->getSurface(), "zhankuang1"));
    settled->close();
    frame();
    EXPECT_TRUE(dispatch(0x6a05, refusal("No run to settle."), 1));
    EXPECT_EQ(noticeText(), "No run to settle.");
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);

    quorvel::GameMenu* hud = game->getGameMenu();
    EXPECT_TRUE(dispatch(0x6a0b, caravantest::Body().u32(3)));
    EXPECT_EQ(hud->getRunBusinessCountdown(), 3u);
    // 1.5 s hold one full second, so 3 becomes 2.
    runSeconds(1.5, 0.25);
    EXPECT_EQ(hud->getRunBusinessCountdown(), 2u);
    // A countdown of 0 ends the run's time at once, and the following 2.5 s check that it stays at
    // 0.
    EXPECT_TRUE(dispatch(0x6a0b, caravantest::Body().u32(0)));
    runSeconds(2.5, 0.25);
    EXPECT_EQ(hud->getRunBusinessCountdown(), 0u);
}

}  // namespace
