// The gift bag page: laid over the VIP window by "lq", an empty list, the
// rows under the template with their icons, names and claim toggles, a
// claim sent once, a second list replacing the rows of the first, taps
// whose tag names no row, the claim results, the icon's detail and close.
#include "tests/game/features/payment/VipTestSupport.h"

#include "engine/quorvelsoft/ui/PanelContainer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemDetail.h"
#include "game/ui/UEPScrollPan.h"

namespace {

using quorvel::QVVipGiftBag;
using viptest::Body;
namespace vip = quorvel::msg::vip;

// The page is a child of the VIP window and is found through getCurrent(), so the tests go through
// openBag() to get both in the right order.
class QVVipGiftBagTest : public viptest::VipTest {
protected:
    // The page over a ready VIP window; what it sent on opening in `opening`.
    QVVipGiftBag* openBag() {
        // The gift list is delivered before the tap because "lq" is disabled while no gift can be
        // claimed; three() has one that can. The result is null unless the page hangs on this very
        // window, so callers assert on it first.
        quorvel::QVVipMainScene* w = readyVip();
        if (w == nullptr) return nullptr;
        deliver(vip::kGifts, three());
        forget();
        tap(w, w->getSurface(), "lq");
        QVVipGiftBag* bag = QVVipGiftBag::getCurrent();
        if (bag == nullptr || bag->getParent() != w) return nullptr;
        opening = sent(1);
        forget();
        return bag;
    }
    // Each entry is the icon number, the state, the item id and the name. Row 1 alone has state 1
    // and can be claimed; rows 0 and 2 are there to show what happens to the others.
    static Body three() {
        return viptest::gifts({{7, 0, 501, "Bronze bag"}, {7, 1, 5001, "Silver bag"}, {7, 0, 5002, "Gold bag"}});
    }
    static qv::UIScrollView* list(QVVipGiftBag* bag) { return bag->getSurface()->findScrollPan("lbdwk")->getScrollView(); }
    // The toggle has the name "b1" in each row, so the search starts at the row and not at the
    // page.
    static ui::UEPToggleButton* claim(QVVipGiftBag* bag, size_t row) {
        return dynamic_cast<ui::UEPToggleButton*>(bag->getRows().at(row)->findChildByName("b1", true));
    }
    // The name alone doesn't tell the rows apart; the handler learns the row from the component,
    // so the one from the wanted row is passed.
    static void tapIn(QVVipGiftBag* bag, size_t row, const char* name) {
        bag->onComponentClicked(name, bag->getRows().at(row)->findChildByName(name, true));
    }
};

// The template row must be hidden twice over: before a reply has come and after a reply with no
// gifts. Otherwise the page would show a row with no gift behind it.
TEST_F(QVVipGiftBagTest, OpensAskingAndAnEmptyListShowsNoRow) {
    QVVipGiftBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, vip::kGiftQuery);
    EXPECT_FALSE(shown(bag->getSurface(), "lbwk1"));
    EXPECT_TRUE(quorvel::QVVipMainScene::getInstance(0)->getSurface()->isVisible()) << "the level page stays";
    deliver(vip::kGifts, viptest::gifts({}));
    EXPECT_FALSE(shown(bag->getSurface(), "lbwk1"));
    EXPECT_TRUE(bag->getRows().empty());
}

// Row 0 is the template component itself and the later rows are copies of it, so the position
// checks start at 1. With a row height of 60 and a gap of 12, row 1 is at 72 and row 2 at 144.
TEST_F(QVVipGiftBagTest, RowsUnderTheTemplateWithTheirClaimToggles) {
    QVVipGiftBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    deliver(vip::kGifts, three());
    ASSERT_EQ(bag->getRows().size(), 3u);
    qv_uiedit::UEComponent* first = bag->getSurface()->findComponent("lbwk1");
    EXPECT_EQ(bag->getRows()[0], first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->findChildByName("lbicon1", true)->isVisible());
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FLOAT_EQ(bag->getRows()[i]->getPositionX(), 5);
        EXPECT_FLOAT_EQ(bag->getRows()[i]->getPositionY(), float(i) * (60 + 12));
        EXPECT_EQ(bag->getRows()[i]->getTag(), int(i));
        EXPECT_EQ(bag->getRows()[i]->getParent(), static_cast<sg2d::SGNode*>(list(bag)->getContainer()));
    }
    // The icon is looked up by kAddedTag under "lbicon0", and its path comes from the entry's
    // first number: 7 gives "vip_icon/item/7.png".
    auto* icon = dynamic_cast<quorvel::ItemShow*>(
        bag->getRows()[1]->findChildByName("lbicon0", true)->getChildByTag(QVVipGiftBag::kAddedTag));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getIconPath(), "vip_icon/item/7.png");
    EXPECT_TRUE(claim(bag, 0)->isChecked()) << "state 0: nothing to claim";
    EXPECT_FALSE(claim(bag, 1)->isChecked());
    EXPECT_TRUE(claim(bag, 2)->isChecked());
}

// No reply arrives between the two taps on row 1. The page itself sets the kept state to 0 when it
// sends the claim, and this makes the second tap do nothing. The message carries the item id 5001
// and not the row number.
TEST_F(QVVipGiftBagTest, AClaimIsSentOnceAndAStateZeroGiftSendsNothing) {
    QVVipGiftBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    deliver(vip::kGifts, three());
    tapIn(bag, 0, "b1");
    tapIn(bag, 1, "b1");
    tapIn(bag, 1, "b1");
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, vip::kTakeGift);
    EXPECT_EQ(out[0].body, Body().u32(5001).hex());
    EXPECT_TRUE(claim(bag, 1)->isChecked());
    EXPECT_EQ(bag->getGifts()->bags[1].state, 0);
}

TEST_F(QVVipGiftBagTest, ASecondListReplacesTheRowsAndAStaleTagNamesNoRow) {
    QVVipGiftBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    deliver(vip::kGifts, three());
    qv_uiedit::UEComponent* old = bag->getRows()[2];
    // The extra reference keeps the old row alive once the second list drops it, so it can be
    // checked and tapped below; release() at the end gives it back.
    old->retain();
    deliver(vip::kGifts, viptest::gifts({{7, 1, 801, "Jade bag"}}));
    ASSERT_EQ(bag->getRows().size(), 1u);
    EXPECT_EQ(old->getParent(), nullptr) << "the copies of the last list are gone";
    EXPECT_EQ(list(bag)->getContentByTag(2), nullptr);
    EXPECT_EQ(bag->getRows()[0]->findChildByName("lbsm1", true)->getChildrenCount(), 1u) << "one name, not two";
    // The old row's toggle still says row 2: nothing is sent.
    forget();
    bag->onComponentClicked("b1", old->findChildByName("b1", true));
    bag->onComponentClicked("lbicon0", old->findChildByName("lbicon0", true));
    frame();
    EXPECT_TRUE(sent().empty());
    old->release();
}

TEST_F(QVVipGiftBagTest, TheClaimResults) {
    struct Case {
        uint8_t flag;
        Body body;
        const char* notice;
        int rgb;
    };
    // The order counts. The notice stays until another replaces it, so the last case, with flag 3,
    // expects the text left by the case before it. With flag 2 the server's message is shown with
    // its tags as plain text, and an empty message falls back to text 11/23.
    const Case cases[] = {
        {0, Body(), "t11/27", 0x00FF00},  // claimed: a success
        {2, Body().str("Come back <b>tomorrow</b>"), "Come back <b>tomorrow</b>", 0xFF0000},
        {2, Body().str(""), "t11/23", 0xFF0000},
        {3, Body().str("other"), "t11/23", 0xFF0000},  // nothing new
    };
    QVVipGiftBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    for (const Case& c : cases) {
        deliver(vip::kGiftTaken, c.body, c.flag);
        EXPECT_EQ(noticeText(), c.notice) << int(c.flag);
        EXPECT_EQ(noticeRgb(), c.rgb) << int(c.flag);
    }
}

// The first 8 hex digits of the request are the four bytes of the u32 item id, here that of row 2.
TEST_F(QVVipGiftBagTest, TheIconShowsTheGiftAndCloseAsksForTheListAgain) {
    QVVipGiftBag* bag = openBag();
    ASSERT_NE(bag, nullptr);
    deliver(vip::kGifts, three());
    tapIn(bag, 2, "lbicon0");
    frame();
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    EXPECT_EQ(sent(1).at(0).body.substr(0, 8), Body().u32(5002).hex());
    // The detail is closed and its messages forgotten first, so the single query counted below
    // comes from closing the page.
    hudStack()->getCurrentMenu()->close();
    frame();
    forget();
    tap(bag, bag->getSurface(), "close");
    const std::vector<uint16_t> types = sentTypes(1);
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0], vip::kGiftQuery);
    // Closing takes some frames to finish, so getCurrent() is checked after they have run.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(QVVipGiftBag::getCurrent(), nullptr);
}

}  // namespace
