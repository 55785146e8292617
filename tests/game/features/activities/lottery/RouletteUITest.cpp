// The lottery wheel driven as the server does: its opening and ring, a spin
// run to the drawn slot, the refusals, and the replies it does not trust.
#include "tests/game/features/activities/lottery/LotteryTestSupport.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/CouponWarning.h"
#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPCanvas.h"

namespace {

using lotterytest::Counters;
using lotterytest::prizes;
using lotterytest::spinBody;
using lotterytest::wheelBody;
using quorvel::RouletteUI;

// Plays the server against the wheel window: 0x6d00 asks for the wheel and 0x6d01 fills it, 0x6d02
// asks for a spin and 0x6d03 names the slot, and 0x6d04 asks about a tapped prize. A test presses
// components by name, delivers a reply and then reads the surface, the light and the messages
// sent. A spin has two phases: the reply starts the light, and its list and counters show only
// after runSpin() has brought it to rest. forget() goes before the step whose messages are to be
// counted.
class RouletteUITest : public lotterytest::LotteryTest {
protected:
    // The centre of slot n, where the light stands on it.
    static sg2d::SGPoint centre(int n) {
        const sg2d::SGPoint o = lotterytest::slotOrigin(n);
        return sg2d::SGPoint(o.x + lotterytest::kSlot / 2.0f, o.y + lotterytest::kSlot / 2.0f);
    }
    // A missing component gives -12345, which matches no tag expected here, so the comparison
    // fails with a readable value instead of a null access.
    static int tagOf(RouletteUI* w, const std::string& name) {
        qv_uiedit::UEComponent* c = w->getSurface()->findComponent(name);
        return c != nullptr ? c->getTag() : -12345;
    }
    // Looks only at the last child of the layer, so a test sees the latest popup; null covers a
    // missing HUD or layer, an empty layer and a last child of another type.
    quorvel::ItemObtain* lastObtained() {
        quorvel::ShowItemLayer* layer = hud() != nullptr ? hud()->getShowItemLayer() : nullptr;
        if (layer == nullptr || layer->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<quorvel::ItemObtain*>(
            layer->getChildren()->objectAtIndex(layer->getChildrenCount() - 1));
    }
    quorvel::GameMenu* hud() { return game != nullptr ? game->getGameMenu() : nullptr; }
    // Wants exactly one spin message since the last forget(), so a doubled request fails as well
    // as a missing one.
    bool spinSent(uint8_t activity) {
        const std::vector<worldtest::Sent> spins = sentOf(0x6d02, 1);
        return spins.size() == 1 && spins[0].body == hex8(activity);
    }
    static std::string hex8(uint8_t v) {
        // Two digits and the terminator: 7 becomes "07" and 255, the largest value, "ff".
        char b[3];
        std::snprintf(b, sizeof b, "%02x", v);
        return b;
    }
};

TEST_F(RouletteUITest, TheOpenReplyBuildsTheRingTheListAndTheCounters) {
    RouletteUI* w = openWheel(20, 7);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x6d00);
    EXPECT_EQ(opening[0].body, "07") << "the activity byte";
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_FALSE(shown(s, "anniu1"));
    // Slot names count from 1 and tags from 900, so slot 1 carries 900, slot 7 carries 906 and
    // slot 20 carries 919.
    for (int n : {1, 7, 20}) {
        EXPECT_EQ(tagOf(w, std::to_string(n)), 900 + n - 1) << n;
        EXPECT_NE(dynamic_cast<quorvel::ItemShow*>(lotterytest::lastChild(s->findCanvas(std::to_string(n)))), nullptr);
    }
    // The opening list has three prizes, so a3 is the last filled row and a4 has no icon.
    EXPECT_EQ(tagOf(w, "a3"), 952);
    EXPECT_EQ(s->findCanvas("a4")->getChildrenCount(), 0u);
    EXPECT_EQ(textOf(s, "tx1"), "5");
    EXPECT_EQ(textOf(s, "tx2"), "2");
    EXPECT_EQ(textOf(s, "tx3"), "1200");
    ui::SimpleAnimat* light = w->getHighlight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getTag(), RouletteUI::kLightTag);
    EXPECT_EQ(light->getParent(), s->findCanvas("nk1"));
    // Before any spin the light rests on slot 1.
    EXPECT_EQ(light->getPosition().x, centre(1).x);
    EXPECT_EQ(light->getPosition().y, centre(1).y);
}

TEST_F(RouletteUITest, ARefusedOpenShowsTheTextAndCloses) {
    forget();
    // The window is built by hand because the refusal has to arrive in place of the opening reply.
    RouletteUI* w = RouletteUI::create(0);
    hudStack()->addMenu(w, 0);
    frame();
    // The last argument is the reply's flag; a value other than 0 marks a refusal, whose body is
    // the text to show.
    deliver(0x6d01, refusal("The wheel <b>rests</b>"), 1);
    frame();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    EXPECT_NE(noticeText().find("The wheel"), std::string::npos);
}

TEST_F(RouletteUITest, ASpinRunsToTheDrawnSlotThenShowsTheWin) {
    RouletteUI* w = openWheel();
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    press(w, s, "anniu");
    EXPECT_TRUE(spinSent(0));
    EXPECT_TRUE(shown(s, "anniu1"));
    // Drops the first spin request, so that the empty check below sees only what the presses
    // during the run would send.
    forget();
    // The reply draws slot 7 and brings a list of four with ids 960 to 963, while the window still
    // shows its old three.
    deliver(0x6d03, spinBody(7, prizes(4, 960), Counters{6, 1, 1100}));
    ASSERT_TRUE(w->getSpin().isSpinning());
    frame();
    press(w, s, "anniu");
    press(w, s, "3");
    EXPECT_TRUE(sent().empty()) << "clicks wait while the light runs";
    EXPECT_EQ(textOf(s, "tx1"), "5") << "the counters wait for the stop";
    EXPECT_EQ(w->getRecent().size(), 3u);
    // Only the stop puts the held reply on show: tx1 goes from 5 to 6, tx3 from 1200 to 1100, and
    // row a4 gets the fourth id, 963.
    runSpin(w);
    ASSERT_FALSE(w->getSpin().isSpinning());
    EXPECT_FALSE(shown(s, "anniu1"));
    EXPECT_EQ(w->getHighlight()->getPosition().x, centre(7).x);
    EXPECT_EQ(w->getHighlight()->getPosition().y, centre(7).y);
    EXPECT_EQ(textOf(s, "tx1"), "6");
    EXPECT_EQ(textOf(s, "tx3"), "1100");
    EXPECT_EQ(tagOf(w, "a4"), 963);
    quorvel::ItemObtain* won = lastObtained();
    ASSERT_NE(won, nullptr) << "the won item is announced";
    EXPECT_EQ(won->getIconShown(), "item/12.png") << "prize 7's icon";
    // The wheel is usable again, from where the light stands.
    press(w, s, "anniu");
    // Still exactly one request since forget(), so the presses made during the run were dropped
    // and not kept for later.
    EXPECT_TRUE(spinSent(0));
}

TEST_F(RouletteUITest, ANoCouponRefusalShowsTheReminderAndFreesTheButton) {
    RouletteUI* w = openWheel();
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    // Flag 1 has to come first: the reminder that flag 3 adds stays a child of the window and
    // would spoil the count of 0 expected for flag 1.
    for (uint8_t flag : {uint8_t(1), uint8_t(3)}) {
        press(w, s, "anniu");
        deliver(0x6d03, refusal("No coupons"), flag);
        EXPECT_FALSE(shown(s, "anniu1")) << int(flag);
        EXPECT_FALSE(w->getSpin().isSpinning());
        EXPECT_NE(noticeText().find("No coupons"), std::string::npos);
        // Counts the window's direct children, so a reminder added twice fails too.
        int reminders = 0;
        for (int i = 0; i < int(w->getChildrenCount()); ++i) {
            if (dynamic_cast<quorvel::CouponWarning*>(w->getChildren()->objectAtIndex(i)) != nullptr) ++reminders;
        }
        EXPECT_EQ(reminders, flag == 3 ? 1 : 0) << int(flag);
    }
}

TEST_F(RouletteUITest, ASlotOffTheRingIsRefused) {
    RouletteUI* w = openWheel(12);
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    // With twelve prizes, 0 lies before the first slot, 13 just past the last, 21 past the twenty
    // places of the layout, and 255 is the largest byte.
    for (uint8_t target : {uint8_t(0), uint8_t(21), uint8_t(13), uint8_t(255)}) {
        forget();
        // Each pass presses again, which works only if the refusal before it freed the button.
        press(w, s, "anniu");
        EXPECT_TRUE(spinSent(0)) << int(target);
        deliver(0x6d03, spinBody(target, prizes(2)));
        EXPECT_FALSE(w->getSpin().isSpinning()) << int(target);
        EXPECT_FALSE(shown(s, "anniu1")) << int(target);
    }
    // Each refused reply carried a list of two, so a size of 3 shows that none of them was taken.
    EXPECT_EQ(w->getRecent().size(), 3u) << "a refused reply changes nothing";
    forget();
    press(w, s, "anniu");
    deliver(0x6d03, spinBody(12, prizes(2)));
    EXPECT_TRUE(w->getSpin().isSpinning()) << "the last slot of the ring";
}

TEST_F(RouletteUITest, TheRingKeepsTwentyPrizesAndTheListAtMostTen) {
    forget();
    RouletteUI* w = RouletteUI::create(0);
    hudStack()->addMenu(w, 0);
    frame();
    lotterytest::Body b;
    // The count byte says 22 and 22 full records follow, so the tail with the list and counters
    // begins only after the last record, not after the twentieth.
    b.u8(22);
    for (const lotterytest::Prize& p : prizes(22)) b.u32(p.id).u16(p.icon).u8(p.quality).u16(p.count).str(p.name);
    b.append(lotterytest::wheelTail(prizes(11), Counters{9, 9, 9}, 11));
    deliver(0x6d01, b);
    frame();
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_EQ(w->getWheel().size(), 20u);
    EXPECT_TRUE(w->getRecent().empty()) << "a list of eleven is not read";
    EXPECT_EQ(textOf(w->getSurface(), "tx1"), "") << "nor the counters after it";
    // A spin whose list is too long keeps the shown list and counters.
    press(w, w->getSurface(), "anniu");
    // Slot 4 is on the ring, so the spin itself is accepted and runs; only the list of eleven and
    // the counters behind it are left out.
    deliver(0x6d03, lotterytest::Body().u8(4).append(lotterytest::wheelTail(prizes(11), Counters{}, 11)));
    runSpin(w);
    EXPECT_TRUE(w->getRecent().empty());
    EXPECT_EQ(textOf(w->getSurface(), "tx1"), "");
}

TEST_F(RouletteUITest, ASlotTapAsksForItsOwnTag) {
    RouletteUI* w = openWheel(12);
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    struct Tap {
        const char* name;
        bool asks;
    };
    // Slot 15 lies past the twelve prizes and still asks with the tag it carries; a2 is a filled
    // list row, a4 an empty one, and tx1 a plain label.
    const Tap taps[] = {{"5", true}, {"15", true}, {"a2", true}, {"a4", false}, {"tx1", false}};
    for (const Tap& t : taps) {
        forget();
        press(w, s, t.name);
        const std::vector<worldtest::Sent> asked = sentOf(0x6d04, t.asks ? 1 : 0);
        ASSERT_EQ(asked.size(), t.asks ? 1u : 0u) << t.name;
        if (t.asks) {
            EXPECT_EQ(asked[0].body, hex32(uint32_t(tagOf(w, t.name)))) << t.name;
        }
        quorvel::MenuController* top = hudStack()->getCurrentMenu();
        // A window that the tap left on top is closed, so that the next tap again meets the wheel
        // as the current one.
        if (top != nullptr && top != w) top->close();
        frame();
    }
}

TEST_F(RouletteUITest, ClosingTheWheelClosesTheRewardsHub) {
    // The hub goes on the stack first and gets no press of its own, so its end can only follow
    // from closing the wheel.
    quorvel::GetRewardMainUI* hub = quorvel::GetRewardMainUI::createOnTab(-1);
    ASSERT_NE(hub, nullptr);
    hudStack()->addMenu(hub, 0);
    frame();
    RouletteUI* w = openWheel();
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "close");
    // Closing takes effect over the next frames, hence two of them before the hub is looked for.
    frame();
    frame();
    EXPECT_EQ(quorvel::GetRewardMainUI::getCurrent(), nullptr);
}

}  // namespace
