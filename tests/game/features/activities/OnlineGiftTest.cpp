// The online-time gift bag: the gifts in their blocks and plain slots,
// names with their counts, the current gift counting or claimable, the
// strip's countdown reaching the open window, one claim per current gift,
// a claim that clears the strip and asks again, rebuilds that do not pile
// icons up, and the item detail of the tapped canvas.
#include "tests/game/features/activities/RewardPagesTestSupport.h"

#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/HudRules.h"
#include "game/ui/hud/OnlineGiftListener.h"

namespace {

using namespace rewardpagestest;
using quorvel::OnLineBigReward;

class OnlineGiftTest : public RewardPagesTest {
protected:
    OnLineBigReward* openGift(uint8_t state, int32_t seconds) {
        return openPage<OnLineBigReward>(quorvel::MenuOpeners::kOnlineGift, quorvel::MenuArgs({state, seconds}));
    }
    static ui::UEPFileNode* block(OnLineBigReward* w, int n) {
        return w->getSurface()->findFileNode("u" + std::to_string(n));
    }
    static std::string text(ui::UEPFileNode* b, const char* name) { return b->findLabel(name)->getText(); }
    static std::vector<Gift> four() {
        std::vector<Gift> all(4);
        all[0].count = 3;
        all[1].state = 1;
        all[1].name = "Gold";
        all[2].state = 2;
        all[2].name = "Ore";
        all[2].item = 8103;
        all[2].kind = 2;
        all[3].state = 7;
        return all;
    }
};

TEST_F(OnlineGiftTest, TheGiftsAndTheCurrentOneCounting) {
    for (const auto& c : std::vector<std::pair<int32_t, const char*>>{{3599, "59:59"}, {3600, "01:00:00"}, {61, "01:01"}}) {
        EXPECT_EQ(quorvel::hud::clockText(c.first), c.second);
    }
    OnLineBigReward* w = openGift(OnLineBigReward::kCounting, 3600);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x530b);
    deliver(0x530c, giftsBody(four()));
    EXPECT_EQ(text(block(w, 1), "wpm"), "Potion x3");
    EXPECT_EQ(text(block(w, 1), "zxsj"), "5 min");
    EXPECT_FALSE(visible(block(w, 1)->findImageBox("sy")));
    EXPECT_FALSE(visible(block(w, 2))) << "a plain gift hides its block";
    EXPECT_EQ(w->getSurface()->findLabel("wpm1")->getText(), "Gold") << "count 1: the name alone";
    EXPECT_EQ(w->getSurface()->findCanvas("2")->getTag(), 8101);
    ui::UEPFileNode* current = block(w, 3);
    EXPECT_EQ(w->getCurrentBlock(), current);
    EXPECT_TRUE(current->findToggleButton("bbtt1")->isChecked());
    EXPECT_EQ(text(current, "sy1"), "01:00:00");
    EXPECT_TRUE(visible(current->findButton("qd1")));
    EXPECT_FALSE(visible(current->findButton("qd")));
    EXPECT_TRUE(visible(block(w, 4))) << "an unknown state leaves its block alone";
    // The strip's countdown reaches the window through its listener.
    quorvel::OnlineGiftListener* heard = quorvel::OnlineGiftListener::current();
    ASSERT_EQ(heard, static_cast<quorvel::OnlineGiftListener*>(w));
    heard->setRemainingSeconds(3599);
    EXPECT_EQ(w->getRemainingSeconds(), 3599);
    EXPECT_EQ(text(current, "sy1"), "01:00:00") << "stored, not drawn";
    heard->showCountdownText("59:59");
    EXPECT_EQ(text(current, "sy1"), "59:59");
    heard->showClaimable();
    EXPECT_EQ(text(current, "sy1"), "");
    EXPECT_TRUE(visible(current->findButton("qd")));
    EXPECT_FALSE(visible(current->findImageBox("sy")));
    // Rebuilds draw each item once.
    deliver(0x530c, giftsBody(four()));
    deliver(0x530c, giftsBody(four()));
    EXPECT_EQ(block(w, 1)->findCanvas("1")->getChildrenCount(), 1u);
    EXPECT_EQ(w->getSurface()->findCanvas("2")->getChildrenCount(), 1u);
    // A refused list keeps what shows.
    deliver(0x530c, Body().str("Later"), 1);
    EXPECT_EQ(noticeText(), "Later");
    EXPECT_EQ(w->getGifts().size(), 4u);
}

TEST_F(OnlineGiftTest, ClaimableClaimsOncePerCurrentGiftAndClearsTheStrip) {
    OnLineBigReward* w = openGift(OnLineBigReward::kClaimable, 0);
    ASSERT_NE(w, nullptr);
    std::vector<Gift> all = four();
    deliver(0x530c, giftsBody(all));
    ui::UEPFileNode* current = block(w, 3);
    EXPECT_EQ(w->getCurrentBlock(), nullptr) << "nothing counts";
    EXPECT_TRUE(visible(current->findButton("qd")));
    EXPECT_EQ(text(current, "sy1"), "");
    w->showCountdownText("00:10");
    EXPECT_EQ(text(current, "sy1"), "") << "strip calls do nothing without a counting gift";
    // No current gift: nothing sent; two: two claims.
    all[2].state = 0;
    deliver(0x530c, giftsBody(all));
    forget();
    w->onComponentClicked("qd", nullptr);
    all[0].state = 2;
    all[2].state = 2;
    deliver(0x530c, giftsBody(all));
    w->onComponentClicked("qd", nullptr);
    EXPECT_EQ(sentOf(0x530d, 2).size(), 2u);
    // A claim counts again and asks for the list (without a wait).
    forget();
    deliver(0x530e, Body());
    EXPECT_EQ(w->getClaimState(), OnLineBigReward::kCounting);
    EXPECT_EQ(sentOf(0x530b, 1).size(), 1u);
    deliver(0x530e, Body().str("Not yet"), 1);
    EXPECT_EQ(noticeText(), "Not yet");
    // One bag at a time.
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kOnlineGift, {}), nullptr);
}

}  // namespace
