// Gem conversion and exchange, continued: a used-up reply and the other
// flags that close, the exchange window, and the chosen target drawn.
#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/enhancement/GemChange.h"
#include "game/features/enhancement/GemExchange.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/GemMessages.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "tests/game/features/enhancement/GemChangeTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using namespace gemtest;

// The flag on an info reply picks the path: 0 brings a body to show, 2 means used up, 1 is a
// refusal with text. The first flag 2 comes before any info, so there is no surface to update. The
// second comes with a target chosen and quantity 3, so the window has to work out what that
// conversion consumed and then drop the choice.
TEST_F(GemChangeTest, UsedUpLowersTheCountsAndOtherFlagsClose) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    deliver(0x5f19, Body(), 2);
    EXPECT_EQ(w->getSurface(), nullptr) << "used up before any info changes nothing";
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6001, 10, 6101}}));
    w->selectTarget(0, 1);
    w->onNumInput(3, 0);
    deliver(0x5f19, Body(), 2);
    ASSERT_NE(w->getInfo(), nullptr);
    EXPECT_EQ(w->getInfo()->sourceGem->count, 0);
    EXPECT_EQ(w->getInfo()->material->count, 1) << "7 less 3 x 2";
    EXPECT_EQ(w->getSelected(), -1);
    EXPECT_EQ(w->getQuantity(), 1);
    EXPECT_TRUE(red(w->getSurface(), "bssy2"));
    quiet();
    touch(w, "baoshi3");
    EXPECT_EQ(noticeText(), "t0/1114") << "nothing left to convert";
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);

    // Source count 5 with an empty target list: the nothing-left notice no longer applies, so the
    // tap has to reach the check for targets and give the other text.
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {}));
    quiet();
    touch(w, "baoshi3");
    EXPECT_EQ(noticeText(), "t0/1115");

    deliver(0x5f19, refusal("Gone <b>away</b>"), 1);
    EXPECT_EQ(noticeText(), "Gone <b>away</b>");
    frame();
    frame();
    EXPECT_EQ(ItemChange::getInstance(), nullptr) << "a refused info closes the window";
}

// One window is kept through the whole test and fed reply after reply. The surface taken after the
// first info is used to the end, so the window has to update it in place rather than build a new
// one.
TEST_F(GemChangeTest, ExchangeWindow) {
    ItemExchange* w = openExchange();
    ASSERT_NE(w, nullptr);
    deliver(0x5f2d, exchangeInfo(0, {{5002, 8}, {5003, 2}}, 40));
    ui::UESurfaceNode* s = w->getSurface();
    ASSERT_NE(s, nullptr);
    // The maximum never falls below 1 here, even with no source gem, so being unable to exchange
    // shows as the red count and the notices, not as a quantity of 0.
    EXPECT_EQ(w->maxQuantity(), 1) << "source count 0";
    EXPECT_TRUE(red(s, "bssy1"));
    quiet();
    touch(w, "baoshi2");
    EXPECT_EQ(noticeText(), "t0/1122");
    touch(w, "hc");
    EXPECT_EQ(noticeText(), "t0/1123");

    deliver(0x5f2d, exchangeInfo(6, {{5002, 8}, {5003, 2}}, 40));
    EXPECT_FALSE(red(s, "bssy1"));
    EXPECT_TRUE(shown(s, "wenhao"));
    EXPECT_FALSE(shown(s, "bsxy2"));
    touch(w, "baoshi2");
    ItemExchangeGemSelect* picker = ItemExchangeGemSelect::getInstance();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->getIcon(1), nullptr);
    EXPECT_FLOAT_EQ(picker->getIcon(1)->getPositionX(), picker->getIcon(0)->getContentSize().width + 4);
    ASSERT_NE(picker->getIcon(0)->getItemData(), nullptr);
    EXPECT_EQ(picker->getIcon(0)->getItemData()->count, 8) << "the brief record's own count";
    forget();
    // Picking an icon only opens that gem's detail popup. The target is set by the popup's own
    // action, after which the picker closes and index 1 reaches the window.
    picker->actionPerformed(picker->getIcon(1), nullptr);
    frame();
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(bodyOf(0x5f30), u32Hex(5003) + "07");
    popup->doAction(quorvel::ItemAction::kGemTarget);
    frame();
    frame();
    EXPECT_EQ(w->getSelected(), 1);
    EXPECT_EQ(ItemExchangeGemSelect::getInstance(), nullptr);
    EXPECT_EQ(label(s, "bssy2"), "X 1");
    EXPECT_FALSE(shown(s, "wenhao"));

    // All 6 source gems are taken, and the fee follows at 40 each: 6 x 40 = 240.
    touch(w, "zuidazhi");
    EXPECT_EQ(w->getQuantity(), 6);
    EXPECT_EQ(label(s, "feiyong1"), "240");
    forget();
    touch(w, "hc");
    // The request names the source, then the target's template id, not its index in the list, then
    // the quantity.
    EXPECT_EQ(bodyOf(0x5f2e), u32Hex(kRuby) + u32Hex(5003) + u32Hex(6));
    // An accepted exchange has an empty body, so the window learns its new counts by asking for
    // the info again.
    deliver(0x5f2f, Body());
    EXPECT_EQ(bodyOf(0x5f2c), u32Hex(kRuby));
    deliver(0x5f2d, Body(), 2);
    EXPECT_EQ(w->getInfo()->sourceGem.count, 0);
    EXPECT_EQ(w->getSelected(), -1);

    // The source count is back at 6, so the notice can come only from the empty list; with no
    // source gem the same tap gave 1122.
    deliver(0x5f2d, exchangeInfo(6, {}, 40));
    quiet();
    touch(w, "baoshi2");
    EXPECT_EQ(noticeText(), "t0/1121");

    deliver(0x5f2f, refusal("Not today"), 1);
    EXPECT_EQ(noticeText(), "Not today");
    EXPECT_EQ(ItemExchange::getInstance(), w) << "a refused exchange keeps the window";
    deliver(0x5f2d, refusal("Gone"), 3);
    frame();
    frame();
    EXPECT_EQ(ItemExchange::getInstance(), nullptr) << "a refused info closes it";
}

// The target is chosen through selectTarget, without the picker, and judged by pixels read back
// from the screen. A frame has to be drawn first, or there would be nothing of the icons to read.
TEST_F(GemChangeTest, TheChosenTargetIsDrawnInItsSlot) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6001, 10, 6101}}));
    w->selectTarget(0, 1);
    frame();
    // The target (icon 12, blue) and the product (icon 13, green) in their slots.
    auto count = [](ui::UEPCanvas* c, bool blue) {
        const sg2dtest::Box b = sg2dtest::boxOf(c, c->getContentSize().width, c->getContentSize().height);
        // Blue has to lead red by more than 40 and be no less than green, so a grey or white
        // pixel, with its channels equal, is not counted.
        if (blue) return sg2dtest::countPixels(b, [](const sg2dtest::RGBA& p) { return p.b > p.r + 40 && p.b >= p.g; });
        return sg2dtest::countPixels(b, [](const sg2dtest::RGBA& p) { return p.g > 180 && p.r < 150 && p.b < 150; });
    };
    EXPECT_GT(count(w->getSurface()->findCanvas("baoshi3"), true), 600);
    EXPECT_GT(count(w->getSurface()->findCanvas("baoshi1"), false), 600);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("QV_SCREENS_DIR", "gem_change", targetWidth(), targetHeight()));
}

}  // namespace
