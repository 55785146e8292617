// The sample quiz layout as a player sees it, drawn headless on the
// 800 x 480 screen: the tapped answer's selection mark is drawn in its
// block and no other block shows one; the right answer's mark follows the
// verdict. EVENTS_SHOT=<folder> writes the screens.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/dungeons/UnderCitySacrificeUI.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "tests/game/features/dungeons/events/EventsTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

class QuizDrawTest : public eventstest::EventsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
};

// The selection mark's blue, not the block's dark button.
bool markBlue(const sg2dtest::RGBA& p) { return p.b > 180 && p.r < 100 && p.g > 100 && p.g < 180; }
bool markGreen(const sg2dtest::RGBA& p) { return p.g > 160 && p.r < 100 && p.b < 130; }

TEST_F(QuizDrawTest, TheTappedAnswerShowsItsMarkAndTheRightOneItsTick) {
    ASSERT_TRUE(dispatch(0x790c, eventstest::questionBody(eventstest::Question())));
    quorvel::UnderCitySacrificeUI* w = quorvel::UnderCitySacrificeUI::getInstance();
    ASSERT_NE(w, nullptr) << "the pack holds the quiz layout";
    ui::UESurfaceNode* s = w->getSurface();
    ui::UEPFileNode* b = s->findFileNode("b");
    ASSERT_NE(b, nullptr);
    click(w, "dati", b->findChildByName("dati", true));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("EVENTS_SHOT", "quiz-picked", targetWidth(), targetHeight()));
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(s->findImageBox("f")), markBlue), 200) << "B's mark";
    for (const char* other : {"e", "g", "h"}) {
        EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(s->findImageBox(other)), markBlue), 0) << other;
    }
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(s->findImageBox("zhengque1")), markGreen), 0);
    deliver(0x790e, eventstest::Body().u8(0).u32(2));
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("EVENTS_SHOT", "quiz-right", targetWidth(), targetHeight()));
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(s->findImageBox("zhengque1")), markGreen), 200) << "the tick";
}

}  // namespace
