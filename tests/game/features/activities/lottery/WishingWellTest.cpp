// The wishing well driven as the server does: its opening, the bar's
// share of the milestones, a wish revealed by the card flip or handed to
// the ten-draw window, the broadcast strip and the waits it gives up on.
#include "tests/game/features/activities/lottery/LotteryTestSupport.h"

#include "engine/labels/SGLabelAtlas.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/WishRules.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/pets/WishTen.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"

namespace {

using lotterytest::Body;
using lotterytest::milestones;
using lotterytest::wellBody;
using lotterytest::WellCounts;
using lotterytest::wishBody;
using lotterytest::wishes;
using quorvel::TreviFountain;

// What the ten-draw window was handed.
size_t& tenDrawCount() {
    // The opener is registered as a plain function pointer and can't capture a fixture, so the
    // count lives in a function static. It outlasts a test, and whoever reads it sets it to 0
    // first.
    static size_t n = 0;
    return n;
}

quorvel::MenuController* recordTenDraw(const quorvel::MenuArgs& args) {
    // A reply of another kind gives null and is recorded as 0, the same as no prizes.
    const auto* wish = args.replyAs<quorvel::WishReply>("WishTen");
    tenDrawCount() = wish != nullptr ? wish->results.size() : 0;
    // The new node starts with one reference; autorelease hands that to the pool, and the parent
    // that adds the window keeps it alive.
    auto* w = new itemstest::Fake();
    w->autorelease();
    return w;
}

// Follows the well's messages: 0x7801 is answered by 0x7802, a wish 0x7803 by 0x7804, a card tap
// sends 0x7805, and 0x7807 is a broadcast. One prize leads to the sparkle and then the card,
// several to the ten-draw window.
class WishingWellTest : public lotterytest::LotteryTest {
protected:
    void TearDown() override {
        // The recorder is registered outside the fixture, so it has to be taken out here; left in,
        // it would give a later test the fake window.
        quorvel::MenuOpeners::remove(TreviFountain::kTenDraw);
        lotterytest::LotteryTest::TearDown();
    }
    TreviFountain* openSample() {
        // Six cards and four milestones with the count at 45 of 100: 10 and 30 are reached, 60 and
        // 90 are not.
        return openWell(wishes(6), milestones({10, 30, 60, 90}, 45), WellCounts{"Star <b>", 5, 2, 45, 100});
    }
    // Frames until the card shows (at most `most`).
    int untilCard(TreviFountain* w, int most = 400) {
        // The limit ends the loop when no card comes, so a result equal to `most` means the wait
        // was given up; a card already there gives 0.
        int n = 0;
        while (w->getCard() == nullptr && n < most) {
            frame();
            ++n;
        }
        return n;
    }
    static std::string atlasText(ui::UESurfaceNode* s, const std::string& name) {
        ui::UEPLabel* l = s->findLabel(name);
        auto* a = l != nullptr && l->getChildrenCount() > 0
                      ? dynamic_cast<sg2d::SGLabelAtlas*>(lotterytest::lastChild(l))
                      : nullptr;
        return a != nullptr ? a->getString() : "<none>";
    }
};

TEST(WishRulesTest, TheBarGivesEachMilestoneAnEqualShare) {
    struct Case {
        std::vector<uint16_t> thresholds;
        int current, most;
        float percent;
    };
    // With n milestones the bar has n + 1 equal shares, the last one running to the maximum. For
    // 45 over {10, 30, 60, 90} a share is 20: two are full, and (45 - 30) / (60 - 30) = 0.5 of the
    // third adds 10, which makes 50.
    const Case cases[] = {
        {{10, 20, 30}, 20, 100, 50.0f},        // a count on a threshold fills its share and stops
        {{0, 10}, 0, 100, 0.0f},               // threshold 0 at count 0 adds nothing
        {{10}, 150, 100, 100.0f},              // past the maximum: at most 100
        {{}, 30, 100, 30.0f},                  // no milestones: count / maximum
        {{10, 20}, 15, 100, 100.0f / 3 * 1.5f},
        {{10, 20}, 25, 20, 200.0f / 3},        // a maximum at the last threshold adds nothing
        {{10, 30, 60, 90}, 45, 100, 50.0f},
    };
    for (const Case& c : cases) {
        std::vector<quorvel::WishItem> stones;
        for (uint16_t t : c.thresholds) {
            quorvel::WishItem w;
            w.threshold = t;
            stones.push_back(w);
        }
        // Shares such as 100 / 3 have no exact float value, hence the tolerance.
        EXPECT_NEAR(quorvel::wish::progressPercent(stones, c.current, c.most), c.percent, 0.01f)
            << c.current << " of " << c.most << " over " << c.thresholds.size();
    }
}

TEST_F(WishingWellTest, TheOpenReplyBuildsCardsBarAndMilestones) {
    // The popup switch is global, so it is checked before the opening too; otherwise the false
    // below could be left over from another test.
    EXPECT_TRUE(quorvel::ItemObtain::isEnabled());
    TreviFountain* w = openSample();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x7801);
    EXPECT_EQ(opening[0].body, "");
    EXPECT_FALSE(quorvel::ItemObtain::isEnabled()) << "no item-obtained popups while the well is open";
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_FALSE(shown(s, "bt"));
    EXPECT_TRUE(shown(s, "btxy"));
    ASSERT_NE(s->findComponent("jdt"), nullptr);
    // The layout's component can still be found by name but no longer has a parent, since the
    // progress timer is drawn in its stead.
    EXPECT_EQ(s->findComponent("jdt")->getParent(), nullptr) << "the bar took its place";
    ASSERT_NE(w->getProgressBar(), nullptr);
    EXPECT_NEAR(w->getProgressBar()->getPercentage(), 50.0f, 0.01f);
    EXPECT_EQ(textOf(s, "dqcsnum"), "45");
    EXPECT_EQ(w->getBubbles().size(), 6u);
    // Cards and milestones carry the same tag, so the tag alone can't tell which prize was tapped.
    EXPECT_EQ(s->findCanvas("c3")->getTag(), TreviFountain::kPrizeTag);
    EXPECT_EQ(s->findCanvas("j2")->getTag(), TreviFountain::kPrizeTag);
    EXPECT_EQ(atlasText(s, "s2"), "30");
    EXPECT_TRUE(shown(s, "f2")) << "30 is reached";
    EXPECT_FALSE(shown(s, "f3")) << "60 is not";
    auto* info = dynamic_cast<quorvel::TextShow*>(lotterytest::lastChild(s->findLabel("cishudi")));
    ASSERT_NE(info, nullptr);
    EXPECT_GT(info->getContentSize().height, 0.0f) << "the info line holds its text";
    // The name holds "<b>" on purpose: it has to come out letter by letter, not turn the rest
    // bold.
    EXPECT_EQ(info->getPlainText(), "Star <b> - 5 - 2") << "the server's part, never markup";
    // A card's tap asks for its item.
    forget();
    press(w, s, "c2");
    const std::vector<worldtest::Sent> asked = sentOf(0x7805, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The sample's card ids start at 7001, so the second card asks for 7002.
    EXPECT_EQ(asked[0].body, hex32(7002));
    w->close();
    frame();
    frame();
    EXPECT_TRUE(quorvel::ItemObtain::isEnabled()) << "on again once the well is gone";
}

TEST_F(WishingWellTest, ASecondOpenReplyAppends) {
    TreviFountain* w = openSample();
    ASSERT_NE(w, nullptr);
    // Two more cards make 8 and one more milestone makes 5; the extra cards are kept as data
    // although no place shows them.
    deliver(0x7802, wellBody(wishes(2, 7050), milestones({100}, 45), WellCounts{"", 0, 0, 45, 200}));
    EXPECT_EQ(w->getCards().size(), 8u);
    EXPECT_EQ(w->getMilestones().size(), 5u);
    EXPECT_EQ(w->getBubbles().size(), 6u) << "the layout has six card places";
}

TEST_F(WishingWellTest, ARefusedOrLostOpenCloses) {
    forget();
    TreviFountain* refused = TreviFountain::create();
    hudStack()->addMenu(refused, 0);
    frame();
    deliver(0x7802, refusal("The well <i>is</i> dry"), 1);
    frame();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    EXPECT_NE(noticeText().find("The well"), std::string::npos);

    TreviFountain* lost = TreviFountain::create();
    hudStack()->addMenu(lost, 0);
    frame();
    // The awaited type is one global value shared by all windows, so the well has to compare it
    // with its own reply 0x7802 before it closes.
    quorvel::TopMessage::waitingMessageType = 0x1234;
    lost->onWaitTimeout();
    EXPECT_FALSE(lost->isClosing()) << "another wait's time-out";
    quorvel::TopMessage::waitingMessageType = 0x7802;
    lost->onWaitTimeout();
    // Read right after the call, with no frame between, because the window is only marked as
    // closing at this point.
    EXPECT_TRUE(lost->isClosing());
}

TEST_F(WishingWellTest, BroadcastsShowOnlyOnceTheWellIsBuilt) {
    forget();
    TreviFountain* w = TreviFountain::create();
    hudStack()->addMenu(w, 0);
    frame();
    // No strip exists before the opening reply, and the text isn't kept for later: once the well
    // is built its time left is 0.
    deliver(0x7807, Body().str("Early news"));
    deliver(0x7802, wellBody(wishes(2), {}));
    ASSERT_NE(w->getNoticeStrip(), nullptr);
    EXPECT_EQ(w->getNoticeStrip()->getMessageTimeLeft("Early news"), 0.0f);
    deliver(0x7807, Body().str("Aster got a pearl"));
    EXPECT_GT(w->getNoticeStrip()->getMessageTimeLeft("Aster got a pearl"), 0.0f);
}

TEST_F(WishingWellTest, OneWishFlipsTheCardAfterTheSparkle) {
    TreviFountain* w = openSample();
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    forget();
    press(w, s, "b1");
    std::vector<worldtest::Sent> asked = sentOf(0x7803, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The body tells the two wishes apart: b1 sends 00 and b2 sends 01.
    EXPECT_EQ(asked[0].body, "00");
    std::vector<lotterytest::Wish> one = wishes(1, 7200);
    one[0].name = "Moon <pearl>";
    one[0].quality = 4;
    deliver(0x7804, wishBody(one, milestones({10, 30, 60, 90}, 46), WellCounts{"x", 1, 1, 46, 100}));
    // The count changes as soon as the reply arrives, before the card is shown.
    EXPECT_EQ(textOf(s, "dqcsnum"), "46");
    ASSERT_NE(w->getWishEffect(), nullptr);
    ui::SimpleAnimat* sparkle = w->getWishEffect();
    // The window lets go of the sparkle when the flip starts; this extra reference keeps it alive
    // so its frame can be read afterwards, and the release below balances it.
    sparkle->retain();
    forget();
    press(w, s, "b1");
    press(w, s, "close");
    EXPECT_FALSE(w->isClosing()) << "clicks wait while the wish is revealed";
    untilCard(w);
    ASSERT_NE(w->getCard(), nullptr);
    auto* name = dynamic_cast<quorvel::TextShow*>(lotterytest::lastChild(w->getCard()));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getPlainText(), "Moon <pearl>") << "the item's name, never markup";
    // One frame of slack, because the card is noticed only after a whole frame has run.
    EXPECT_NEAR(sparkle->getCurrentFrame(), TreviFountain::kFlipFrame, 1) << "the flip starts on the sparkle's frame";
    sparkle->release();
    EXPECT_EQ(w->getWishEffect(), nullptr);
    EXPECT_TRUE(sent().empty());
    // Up to 240 frames, four seconds at sixty a second, which leaves room beyond the card's 3.3 s,
    // or 198 frames.
    for (int i = 0; i < 60 * 4 && w->getCard() != nullptr; ++i) frame();
    EXPECT_EQ(w->getCard(), nullptr) << "the card goes after its 3.3 s";
    press(w, s, "b2");
    asked = sentOf(0x7803, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, "01");
}

TEST_F(WishingWellTest, SeveralPrizesGoToTheTenDrawAndOneToTheCard) {
    // Has to be in place before the reply, which is what opens the window.
    quorvel::MenuOpeners::add(TreviFountain::kTenDraw, &recordTenDraw);
    tenDrawCount() = 0;
    TreviFountain* w = openSample();
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "b2");
    deliver(0x7804, wishBody(wishes(10, 7300), milestones({10}, 55)));
    EXPECT_EQ(tenDrawCount(), 10u);
    EXPECT_EQ(w->getWishEffect(), nullptr);
    EXPECT_NE(dynamic_cast<itemstest::Fake*>(lotterytest::lastChild(w)), nullptr);
    // A multiple wish that gave one prize is a card flip.
    tenDrawCount() = 0;
    press(w, w->getSurface(), "b2");
    // The same button as before, so it is the number of prizes in the reply, not the wish asked
    // for, that picks the card or the window.
    deliver(0x7804, wishBody(wishes(1, 7400), milestones({10}, 56)));
    EXPECT_EQ(tenDrawCount(), 0u);
    EXPECT_NE(w->getWishEffect(), nullptr);
}

TEST_F(WishingWellTest, TheTenDrawWindowTakesEveryPrize) {
    TreviFountain* w = openSample();
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "b2");
    // No recorder is registered in this test, so the game's own window opens and its items can be
    // read.
    deliver(0x7804, wishBody(wishes(10, 7300), milestones({10}, 55)));
    auto* ten = dynamic_cast<quorvel::WishTen*>(lotterytest::lastChild(w));
    ASSERT_NE(ten, nullptr);
    ASSERT_EQ(ten->getItems().size(), 10u);
    // Ids count from 7300 and names from 1, so index 3 is 7303 and "Wish 4"; both together show
    // that the order was kept.
    EXPECT_EQ(ten->getItems()[3].detailId, 7303u);
    EXPECT_EQ(ten->getItems()[3].name, "Wish 4");
    EXPECT_EQ(ten->getZOrder(), 2);
}

TEST_F(WishingWellTest, ARefusedOrEmptyWishChangesNothing) {
    TreviFountain* w = openSample();
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "b1");
    // Flag 2 refuses just as 1 does; the four milestones and the count of 45 stay as they were.
    deliver(0x7804, refusal("Not today"), 2);
    EXPECT_NE(noticeText().find("Not today"), std::string::npos);
    EXPECT_EQ(w->getMilestones().size(), 4u);
    EXPECT_EQ(textOf(w->getSurface(), "dqcsnum"), "45");
    // An accepted reply without prizes starts no reveal but still brings its count, 47.
    deliver(0x7804, wishBody({}, milestones({10}, 47), WellCounts{"", 0, 0, 47, 100}));
    EXPECT_FALSE(w->isRevealing());
    EXPECT_EQ(textOf(w->getSurface(), "dqcsnum"), "47");
}

// A sparkle of ten frames ends before the flip frame.
class ShortSparkleTest : public WishingWellTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp(), so the value is
    // there when the test bed is built.
    ShortSparkleTest() { sparkleSteps = 10; }
};

TEST_F(ShortSparkleTest, ASparkleEndingEarlyFlipsWhenItEnds) {
    TreviFountain* w = openSample();
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "b1");
    deliver(0x7804, wishBody(wishes(1), milestones({10}, 46)));
    ASSERT_NE(w->getWishEffect(), nullptr);
    // untilCard() returns 400 when it gives up, so a smaller number means that the card came.
    EXPECT_LT(untilCard(w), 400);
    EXPECT_NE(w->getCard(), nullptr) << "no wait for a frame that never comes";
}

class NoSparkleTest : public WishingWellTest {
protected:
    // With no steps there is no sparkle to play.
    NoSparkleTest() { sparkleSteps = 0; }
};

TEST_F(NoSparkleTest, AMissingSparkleFlipsAtOnce) {
    TreviFountain* w = openSample();
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "b1");
    deliver(0x7804, wishBody(wishes(1), milestones({10}, 46)));
    EXPECT_EQ(w->getWishEffect(), nullptr);
    // No frame runs between the reply and this check, so the card has to be made while the reply
    // is handled.
    EXPECT_NE(w->getCard(), nullptr);
}

}  // namespace
