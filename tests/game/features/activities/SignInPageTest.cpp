// The daily sign-in page: the month's first weekday and length, where each
// day lands in the grid, the signed marks, the five reward rows and their
// states, a claim that asks for the rows again, and a failed calendar that
// still asks for the rewards. And the gift code page: the code sent as
// typed, nothing typed asked for and not sent, and the last answer shown.
#include "tests/game/features/activities/RewardPagesTestSupport.h"

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace {

using namespace rewardpagestest;
using quorvel::SignIn;

TEST(SignInCalendar, WeekdaysMonthLengthsAndCells) {
    struct Month {
        int year, month, first, days;
    };
    const Month months[] = {{2024, 9, 0, 30}, {2024, 6, 6, 30}, {2024, 2, 4, 29}, {2028, 2, 2, 29},
                            {2025, 2, 6, 28}, {2100, 2, 1, 28}, {2026, 5, 5, 31}, {1970, 1, 4, 31},
                            {2015, 2, 0, 28}};
    for (const Month& m : months) {
        SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month));
        EXPECT_EQ(SignIn::getFirstWeekday(m.year, m.month), m.first);
        EXPECT_EQ(SignIn::getDaysInMonth(m.year, m.month), m.days);
    }
    struct Cell {
        int day, first, cell;
    };
    // Sunday start: day 1 in 11; Saturday: day 1 in 17, day 2 in 21; a
    // 31-day Friday month reaches row 6; a 28-day Sunday February fills four rows.
    for (const Cell& c : {Cell{1, 0, 11}, Cell{1, 6, 17}, Cell{2, 6, 21}, Cell{31, 5, 61}, Cell{30, 6, 61},
                          Cell{28, 0, 47}, Cell{31, 6, 62}, Cell{38, 6, 0}}) {
        EXPECT_EQ(SignIn::cellOfDay(c.day, c.first), c.cell) << c.day << " from " << c.first;
    }
}

class SignInPageTest : public RewardPagesTest {
protected:
    // Made as the hub's opener makes it (the activity tests record "SignIn").
    SignIn* openSignIn() {
        forget();
        SignIn* w = SignIn::create();
        if (w != nullptr) hudStack()->addMenu(w, 0);
        frame();
        opening = sent(w != nullptr ? 1 : 0);
        forget();
        return w;
    }
    static std::string cell(SignIn* w, int n) { return w->getSurface()->findLabel(std::to_string(n))->getText(); }
    static bool marked(SignIn* w, int n) { return visible(w->getSurface()->findImageBox("bs" + std::to_string(n))); }
    static sg2d::SGNode* row(SignIn* w, int i) { return w->getRewardView()->getContentByTag(SignIn::kRowTag + i); }
};

TEST_F(SignInPageTest, TheCalendarOfTheMonthAndItsMarks) {
    // September 2024 starts on a Sunday and has 30 days.
    SignIn* w = openSignIn();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x5310);
    // Days 1 and 30, and bits past the month.
    deliver(0x5311, Body().u16(2).u32(1u | 1u << 29 | 1u << 30 | 1u << 31));
    EXPECT_EQ(sentOf(0x5312, 1).size(), 1u) << "the rewards are asked next";
    EXPECT_EQ(w->getSurface()->findLabel("tianshu")->getText(), "2");
    EXPECT_EQ(cell(w, 11), "1");
    EXPECT_EQ(cell(w, 17), "7");
    EXPECT_EQ(cell(w, 52), "30");
    EXPECT_EQ(cell(w, 53), "") << "after the month's end";
    EXPECT_TRUE(marked(w, 11));
    EXPECT_TRUE(marked(w, 52));
    EXPECT_FALSE(marked(w, 53));
    EXPECT_FALSE(marked(w, 12));
    auto colour = [&](int n) { return w->getSurface()->findLabel(std::to_string(n))->getLabel()->getColor(); };
    EXPECT_EQ(colour(11).g, 255);
    EXPECT_EQ(colour(11).r, 0) << "Sunday green";
    EXPECT_EQ(colour(12).r, 255) << "a weekday white";
    closeAll();
    // June 2024 starts on a Saturday: day 1 in 17, day 2 in 21, day 30 in row 6.
    SignIn::setToday(2024, 6);
    w = openSignIn();
    ASSERT_NE(w, nullptr);
    deliver(0x5311, Body().u16(0).u32(0));
    EXPECT_EQ(cell(w, 17), "1");
    EXPECT_EQ(cell(w, 21), "2");
    EXPECT_EQ(cell(w, 61), "30");
    EXPECT_EQ(cell(w, 11), "") << "before the first day";
    closeAll();
    // A failed calendar still asks for the rewards.
    w = openSignIn();
    ASSERT_NE(w, nullptr);
    deliver(0x5311, Body().str("Calendar closed"), 1);
    EXPECT_EQ(noticeText(), "Calendar closed");
    EXPECT_EQ(sentOf(0x5312, 1).size(), 1u);
}

TEST_F(SignInPageTest, FiveRewardRowsAndAClaimRebuildsThem) {
    SignIn* w = openSignIn();
    ASSERT_NE(w, nullptr);
    std::vector<SignReward> all(7);
    for (size_t i = 0; i < all.size(); ++i) all[i].id = uint32_t(501 + i), all[i].state = uint8_t(i % 4);
    deliver(0x5313, signRewardsBody(all));
    ASSERT_EQ(w->getRewardRowCount(), 5);
    EXPECT_EQ(w->getRewardView()->getContentByTag(SignIn::kRowTag + 5), nullptr);
    const char* shown[] = {"lq1", "lq", "lq2", ""};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        for (const char* name : {"lq", "lq1", "lq2"}) {
            EXPECT_EQ(visible(in(row(w, i), name)), std::string(name) == shown[i % 4]) << name;
        }
    }
    EXPECT_EQ(row(w, 1)->getPositionY() - row(w, 0)->getPositionY(), 70);
    // Fewer rewards: only those rows.
    deliver(0x5313, signRewardsBody({all[0], all[1]}));
    EXPECT_EQ(w->getRewardRowCount(), 2);
    EXPECT_EQ(w->getRewardView()->getContentCount(), 3u) << "two rows and the hidden template";
    forget();
    w->onComponentClicked("lq", in(row(w, 1), "lq"));
    auto claims = sentOf(0x5314, 1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].body, hex32(502));
    deliver(0x5315, Body());
    EXPECT_EQ(noticeText(), "Claimed!");
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "a claimed reward is a success";
    ASSERT_EQ(sentOf(0x5312, 1).size(), 1u);
    all[1].state = 2;
    deliver(0x5313, signRewardsBody({all[0], all[1]}));
    EXPECT_TRUE(visible(in(row(w, 1), "lq2")));
    deliver(0x5315, Body().str("Too early"), 1);
    EXPECT_EQ(noticeText(), "Too early");
}

class GiftCodePageTest : public RewardPagesTest {};

TEST_F(GiftCodePageTest, TheCodeGoesAsTypedNothingTypedIsAskedForAndTheLastAnswerShows) {
    auto* w = openPage<quorvel::CDKeyExchange>(quorvel::GetRewardMainUI::kGiftCodePage, {}, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getSurface()->findLabel("bt")->getText(), "cdkey 1");
    // Nothing typed, or only spaces: asked for a code, nothing sent, no wait.
    forget();
    for (const char* typed : {"", "   "}) {
        w->getInputField()->getTextField()->setString(typed);
        w->onComponentClicked("button1", nullptr);
        EXPECT_EQ(noticeText(), "cdkey 5") << "'" << typed << "'";
        EXPECT_EQ(noticeRgb(), 0xFF0000);
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    }
    w->getInputField()->getTextField()->setString(" QV-1 ");
    w->onComponentClicked("button1", nullptr);
    auto sentCodes = sentOf(0x4c0c, 1);
    ASSERT_EQ(sentCodes.size(), 1u);
    EXPECT_EQ(sentCodes[0].body, "06002051562d312045") << "unchanged, spaces included";
    deliver(0x4c0d, Body().str("Used already"), 1);
    deliver(0x4c0d, Body().str("Accepted"));
    EXPECT_EQ(w->getTipLabel()->getText(), "Accepted");
    EXPECT_EQ(w->getInputField()->getText(), " QV-1 ") << "the input stays";
}

}  // namespace
