// The update reward: the button of each state, six slots at most (a slot
// missing from the layout moves the later items up), a new list emptying
// every slot and name first, the download's confirmation with the size
// left in MiB and its way out of the game, and claims that close the
// window and take the strip's icon, or are refused.
#include "tests/game/features/activities/RewardsTestSupport.h"

#include "engine/base/SGArray.h"

#include "game/core/UserData.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"

namespace {

using quorvel::SlicedDownReward;
using rewardstest::Body;

// The tests open the reward window by its menu opener and drive it with 0x5319 lists, button
// presses and one direct command. A list's state byte picks the claim button b1, the download
// button b2 or neither, and its items fill the slots and names found in the layout. Two ways lead
// out: a claim sent as 0x531a and accepted by 0x531b closes the window, and the download command
// changes the scene. A refusal, flagged 1 and carrying a text, leaves the window as it was.
class SlicedDownRewardTest : public rewardstest::RewardsTest {
protected:
    SlicedDownReward* openReward() { return open<SlicedDownReward>(quorvel::MenuOpeners::kUpdateGift); }
    // A button that the layout lacks reads as not shown.
    static bool shown(SlicedDownReward* w, const char* name) {
        ui::UEPButton* b = w->getSurface()->findButton(name);
        return b != nullptr && b->isVisible();
    }
    // Counts the slots that hold something, not the things in them. The child list may be null, so
    // that is tested before its count.
    static int filled(SlicedDownReward* w) {
        int n = 0;
        for (ui::UEPCanvas* slot : w->getSlots()) n += slot->getChildren() != nullptr && slot->getChildren()->count() > 0;
        return n;
    }
    // A bar follows each name, empty or not, so cleared names stay countable: two items and four
    // empty names give "Item 0|Item 1|||||".
    static std::string namesOf(SlicedDownReward* w) {
        std::string out;
        for (ui::UEPLabel* l : w->getNames()) out += l->getText() + "|";
        return out;
    }
};

TEST_F(SlicedDownRewardTest, TheStateChoosesTheButtonAndSixSlotsAtMostAreFilled) {
    SlicedDownReward* w = openReward();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x5318);
    EXPECT_EQ(w->getSlots().size(), 6u);
    struct Case {
        uint8_t state;
        bool claim, download;
    };
    // Each state comes with seven items, one more than there are slots, so the limit of six is met
    // on every pass.
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE(int(c.state));
        deliver(0x5319, rewardstest::updateBody(c.state, rewardstest::updateItems(7)));
        EXPECT_EQ(shown(w, "b1"), c.claim);
        EXPECT_EQ(shown(w, "b2"), c.download);
        EXPECT_EQ(filled(w), 6) << "a new list's icon replaces the old one";
    }
    EXPECT_EQ(namesOf(w), "Item 0|Item 1|Item 2|Item 3|Item 4|Item 5|");
    // Fewer items: the slots and names left over are emptied too.
    deliver(0x5319, rewardstest::updateBody(0, rewardstest::updateItems(2)));
    EXPECT_EQ(filled(w), 2);
    EXPECT_EQ(namesOf(w), "Item 0|Item 1|||||");
    // A refusal keeps what shows.
    deliver(0x5319, Body().str("Later"), 1);
    EXPECT_EQ(noticeText(), "Later");
    EXPECT_EQ(filled(w), 2);
}

TEST_F(SlicedDownRewardTest, AMissingSlotMovesTheLaterItemsUp) {
    ui::UESurfaceNode* surface =
        ui::UEEditDecode::loadBoundSurface(nullptr, nullptr, "kuang/ui_gengxinyouli_no32.gui.xml", "test");
    ASSERT_NE(surface, nullptr);
    // The pointers in slots and names point into this surface, so the test keeps its own reference
    // and gives it up only after the last check.
    surface->retain();
    std::vector<ui::UEPCanvas*> slots;
    std::vector<ui::UEPLabel*> names;
    SlicedDownReward::collectSlots(surface, slots, names);
    ASSERT_EQ(slots.size(), 5u);
    // Names are collected apart from slots: the missing canvas shortens the slot list to five and
    // leaves all six names.
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(slots[2], surface->findCanvas("42")) << "the third item goes to slot 42";
    surface->release();
}

TEST_F(SlicedDownRewardTest, TheDownloadAsksWithTheSizeLeftAndLeavesForTheDownload) {
    // 5767168 bytes are 5.5 MiB, and the fraction is dropped. In the next check 5 << 40 bytes are
    // 5 * 1048576 = 5242880 MiB.
    EXPECT_EQ(SlicedDownReward::sizeText(5767168), "Download 5 MB?");
    EXPECT_EQ(SlicedDownReward::sizeText(uint64_t(5) << 40), "Download 5242880 MB?") << "beyond 32 bits";
    SlicedDownReward* w = openReward();
    ASSERT_NE(w, nullptr);
    deliver(0x5319, rewardstest::updateBody(0, rewardstest::updateItems(1)));
    // The size left depends on the user data at hand, so both outcomes are covered: no pop-up at
    // 0, otherwise one naming this size.
    const uint64_t left = quorvel::g_userData->missingOptionalPartsSize();
    press(w, w->getSurface(), "b2");
    if (left == 0) {
        EXPECT_EQ(shownPopUp(), nullptr) << "nothing left to download: nothing happens";
    } else {
        EXPECT_EQ(popUpText(), SlicedDownReward::sizeText(left));
    }
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(w));
    forget();
    // Sent directly once any pop-up is closed, so the scene change is checked even when nothing
    // was left and no question was asked.
    command(w, SlicedDownReward::kDownloadCommand);
    EXPECT_EQ(quorvel::MainController::getCurrentSceneCode(), quorvel::MainController::kSceneSlicedDownload);
    EXPECT_EQ(quorvel::MainController::getInstance()->slicedDownloadParts(),
              quorvel::g_userData->missingOptionalParts())
        << "the download fetches the optional parts still missing";
}

TEST_F(SlicedDownRewardTest, AClaimClosesTheWindowAndTakesTheIconARefusalKeepsThem) {
    // The strip may not exist in this setup, so each use of it below is guarded.
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    SlicedDownReward* w = openReward();
    ASSERT_NE(w, nullptr);
    deliver(0x5319, rewardstest::updateBody(1, rewardstest::updateItems(2)));
    if (strip != nullptr) {
        // The icon is switched on first; otherwise finding it off after the claim would prove
        // nothing.
        strip->setGxylEnabled(true);
        strip->setGxylVisible(true);
    }
    press(w, w->getSurface(), "b1");
    EXPECT_EQ(sentOf(0x531a, 1).size(), 1u);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    // The refusal has to come first: the accepted claim closes the window, which must still be
    // open to take both answers.
    deliver(0x531b, Body().str("Try again"), 1);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(noticeText(), "Try again");
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
    if (strip != nullptr) {
        EXPECT_TRUE(strip->isGxylEnabled());
    }
    deliver(0x531b, Body());
    // The close is given a frame to finish before the menu stack is looked at.
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    if (strip != nullptr) {
        EXPECT_FALSE(strip->isGxylEnabled());
    }
}

}  // namespace
