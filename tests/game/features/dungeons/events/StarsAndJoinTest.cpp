// The star board (flies in, pops the earned stars 0.4 s apart, closes 3 s
// after the last; at most three; a click closes it) and the endless
// trial's join offer (its numbers and caption, the two answers, close
// without one, offers stacked), both opened by the world's dispatcher.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/dungeons/EndLessJoin.h"
#include "game/features/dungeons/UnderCityStarUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/features/dungeons/events/EventsTestSupport.h"

namespace {

using eventstest::Body;
using quorvel::EndLessJoin;
using quorvel::UnderCityStarUI;

// The dispatcher puts each window on the HUD's stack, and the tests take the top one and drive it
// by time or clicks. The star board is stepped in 0.05 s frames to note when each star first shows
// and when the board leaves the stack. The offers are answered by their buttons and checked by the
// 0x6c61 bodies sent.
class StarsAndJoinTest : public eventstest::EventsTest {
protected:
    // Null for an empty stack and for a top window of another type, so it also shows that nothing
    // opened.
    template <class W>
    W* top() {
        return dynamic_cast<W*>(hudStack()->getCurrentMenu());
    }
};

TEST_F(StarsAndJoinTest, TheBoardPopsItsStarsInTurnThenClosesThreeSecondsLater) {
    struct Case {
        int sent;
        int shown;
        float closedAt;  // seconds after opening
    };
    // Closing comes at 0.3 s of fly-in, 0.4 s per shown star and 3 s of waiting: 3.3 with none,
    // 0.3 + 1.2 + 3 = 4.5 with three. A sent 5 is cut to 3 and keeps the same time.
    for (const Case& c : {Case{0, 0, 3.3f}, Case{3, 3, 4.5f}, Case{5, 3, 4.5f}}) {
        SCOPED_TRACE(c.sent);
        ASSERT_TRUE(dispatch(0x4379, Body().u8(uint32_t(c.sent))));
        UnderCityStarUI* w = top<UnderCityStarUI>();
        ASSERT_NE(w, nullptr) << "the world opens the board";
        // The board closes itself inside the loop, but its stars and scale are still read
        // afterwards.
        w->retain();
        EXPECT_EQ(w->getStarCount(), c.shown);
        ASSERT_NE(w->getBoard(), nullptr);
        EXPECT_FLOAT_EQ(w->getBoard()->getScale(), UnderCityStarUI::kStartScale);
        // -1 stands for not seen yet; only the first sighting is stored.
        float seen[3] = {-1, -1, -1};
        float closed = -1;
        // t is the time before the step, so a reading can lag by a frame, which the tolerances
        // below allow for. A board that never closes ends the loop at 6 s with closed still -1.
        for (float t = 0; t < 6 && closed < 0; t += 0.05f) {
            advance(0.05f);
            for (int i = 0; i < 3; ++i) {
                if (seen[i] < 0 && eventstest::EventsTest::visible(w->getPlace(i))) seen[i] = t;
            }
            if (hudStack()->getCurrentMenu() != w) closed = t;
        }
        for (int i = 0; i < 3; ++i) {
            if (i < c.shown) {
                EXPECT_NEAR(seen[i], 0.3f + 0.4f * float(i), 0.11f) << "star " << i + 1;
            } else {
                EXPECT_LT(seen[i], 0) << "star " << i + 1 << " stays hidden";
            }
        }
        EXPECT_NEAR(closed, c.closedAt, 0.15f);
        EXPECT_FLOAT_EQ(w->getBoard()->getScale(), 1.0f) << "shrunk to its size";
        w->release();
    }
}

TEST_F(StarsAndJoinTest, AClickDuringTheFlyInClosesAndAFlaggedCountOpensNothing) {
    ASSERT_TRUE(dispatch(0x4379, Body().u8(2), 1));
    frame();
    EXPECT_EQ(top<UnderCityStarUI>(), nullptr) << "a flagged count is no run's end";
    ASSERT_TRUE(dispatch(0x4379, Body().u8(2)));
    UnderCityStarUI* w = top<UnderCityStarUI>();
    ASSERT_NE(w, nullptr);
    // 0.1 s is inside the 0.3 s fly-in, before the first star.
    advance(0.1f);
    click(w, "bg");
    EXPECT_TRUE(gone(w));
}

TEST_F(StarsAndJoinTest, TheOfferShowsItsNumbersAndEachButtonAnswersOnce) {
    // The three numbers fill label "1", label "2" and the caption of "b2", in that order.
    ASSERT_TRUE(dispatch(0x6c60, Body().u32(7).u32(2).u32(50)));
    EndLessJoin* first = top<EndLessJoin>();
    ASSERT_NE(first, nullptr);
    ui::UESurfaceNode* s = first->getSurface();
    EXPECT_EQ(s->findLabel("1")->getText(), "7");
    EXPECT_EQ(s->findLabel("2")->getText(), "2");
    EXPECT_NE(s->findButton("b2")->getText().find("50"), std::string::npos) << s->findButton("b2")->getText();

    // A second offer stacks above the first; each answers for itself.
    ASSERT_TRUE(dispatch(0x6c60, Body().u32(8).u32(1).u32(60)));
    EndLessJoin* second = top<EndLessJoin>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    forget();
    // The upper offer is answered first, so the first body sent is its 01 for "b2" and the second
    // is the lower one's 00 for "b1".
    click(second, "b2");
    EXPECT_TRUE(gone(second));
    EXPECT_EQ(top<EndLessJoin>(), first);
    click(first, "b1");
    EXPECT_TRUE(gone(first));
    const std::vector<worldtest::Sent> answers = sentOf(0x6c61, 2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].body, "01");
    EXPECT_EQ(answers[1].body, "00");

    ASSERT_TRUE(dispatch(0x6c60, Body().u32(7).u32(2).u32(50)));
    EndLessJoin* third = top<EndLessJoin>();
    ASSERT_NE(third, nullptr);
    forget();
    click(third, "close");
    EXPECT_TRUE(gone(third));
    EXPECT_TRUE(sentOf(0x6c61).empty()) << "close answers nothing";

    ASSERT_TRUE(dispatch(0x6c60, Body().str("No"), 1));
    frame();
    EXPECT_EQ(top<EndLessJoin>(), nullptr) << "a flagged offer opens nothing";
}

}  // namespace
