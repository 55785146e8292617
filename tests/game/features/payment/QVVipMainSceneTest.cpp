// The VIP window: what it asks on opening, the level page from a reply (a
// middle level, level 0, the highest level), the reward slots (four per
// level, emptied when a later page has fewer, taps checked against the
// kept page), the experience bar and the missing amount at their edges,
// the gift button from the gift list, the status push leaving the page, the
// page flag across closes, a window closing above it, and the commands.
#include "tests/game/features/payment/VipTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemDetail.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPScrollPan.h"

namespace {

using quorvel::QVVipMainScene;
using viptest::Body;
using viptest::Page;
namespace vip = quorvel::msg::vip;

// openVip() gives the window before a level page has come, readyVip() the window with one
// delivered; a test picks by whether it needs the page.
class QVVipMainSceneTest : public viptest::VipTest {
protected:
    static std::string paneText(QVVipMainScene* w, const char* pane) {
        ui::UEPScrollPan* p = w->getSurface()->findScrollPan(pane);
        auto* show = p != nullptr ? dynamic_cast<quorvel::TextShow*>(
                                        p->getScrollView()->getContentByTag(QVVipMainScene::kTextShowTag))
                                  : nullptr;
        return show != nullptr ? show->getPlainText() : std::string("<none>");
    }
    // Slots 1 to 4 hold the rewards of the present level, slots 5 to 8 those of the next.
    static bool slotShown(QVVipMainScene* w, int k) { return shown(w->getSurface(), "lvnr" + std::to_string(k)); }
    static size_t slotChildren(QVVipMainScene* w, int k) {
        return w->getSurface()->findComponent("lvnr" + std::to_string(k))->getChildrenCount();
    }
    float barWidth(QVVipMainScene* w) { return w->getSurface()->findComponent("vipexp1")->getContentSize().width; }
};

// No level page has arrived here, so the digits are empty and the gift button and the eight slots
// are hidden. A second open returns null while the window lives, and getInstance(1) hands back the
// window already there.
TEST_F(QVVipMainSceneTest, OpensOnceAskingForTheLevelAndTheGifts) {
    QVVipMainScene* w = openVip();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_EQ(opening[0].type, vip::kLevelQuery);
    EXPECT_EQ(opening[1].type, vip::kGiftQuery);
    EXPECT_EQ(w->getMenuType(), QVVipMainScene::kMenuType);
    EXPECT_EQ(w->getChildByTag(QVVipMainScene::kLayoutTag), w->getSurface());
    EXPECT_FALSE(shown(w->getSurface(), "lq"));
    EXPECT_TRUE(checked(w->getSurface(), "vip"));
    EXPECT_FALSE(checked(w->getSurface(), "tq"));
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(slotShown(w, k)) << k;
    EXPECT_EQ(w->levelDigits(), "") << "drawn only from a page";
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kVip), nullptr) << "one window";
    EXPECT_EQ(QVVipMainScene::getInstance(1), w);
}

// The default page is level 2 of 10 with 350 of 1000, so 1000 - 350 = 650 are missing and the bar
// is 0.35 * 300 = 105 wide. Titles are "VIP 2" or "VIP 3" joined to a text that isn't spelled out,
// hence "VIP 2t11/5".
TEST_F(QVVipMainSceneTest, TheLevelPageOfAMiddleLevel) {
    QVVipMainScene* w = readyVip();
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_EQ(w->levelDigits(), "2");
    EXPECT_EQ(quorvel::VipLevelCache::getVipMaxLevel(), 10u);
    EXPECT_EQ(label(s, "cztx"), "Need 650 more for VIP 3");
    EXPECT_EQ(label(s, "vipexp2"), "350 / 1000");
    EXPECT_EQ(label(s, "btqtitle"), "VIP 2t11/5");
    EXPECT_EQ(label(s, "atqtitle"), "VIP 3t11/6");
    EXPECT_EQ(label(s, "lbtitle1"), "VIP 2t11/7");
    EXPECT_EQ(label(s, "lbtitle2"), "VIP 3t11/18");
    EXPECT_TRUE(shown(s, "lq"));
    EXPECT_NE(paneText(w, "nr1").find("Daily gift bag"), std::string::npos);
    EXPECT_NE(paneText(w, "nr1").find("Faster auto-fight"), std::string::npos);
    // The better line carries the up mark after its text, the other not.
    const std::string later = paneText(w, "nr2");
    // In plain text the up mark reads as " ." after the line, so searching for the name with that
    // ending tells a marked line from an unmarked one.
    EXPECT_NE(later.find("Depot access ."), std::string::npos) << later;
    EXPECT_EQ(later.find("Daily gift bag ."), std::string::npos) << later;
    EXPECT_TRUE(slotShown(w, 1));
    EXPECT_TRUE(slotShown(w, 5));
    EXPECT_FALSE(slotShown(w, 2));
    EXPECT_FLOAT_EQ(barWidth(w), 105) << "trunc(0.35 x 300)";
}

// Both ends of the range go through one window. Level 0 has no present level to describe, so its
// title and pane use texts of their own and the gift button stays hidden.
TEST_F(QVVipMainSceneTest, LevelZeroAndTheHighestLevel) {
    Page zero;
    zero.level = 0;
    QVVipMainScene* w = readyVip(zero);
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_FALSE(shown(s, "lq"));
    EXPECT_EQ(label(s, "btqtitle"), "t11/20");
    EXPECT_EQ(paneText(w, "nr1"), "t11/21");
    EXPECT_EQ(label(s, "lbtitle1"), "t11/19");

    // Level 10 equals the highest level of the page. There is no next level to fill, so the hint
    // and the second pane show text 11/22, and slots 5 to 8 are hidden whatever next rewards the
    // page brings.
    Page top;
    top.level = 10;
    top.exp = 5000;
    top.expNext = 5000;
    deliver(vip::kLevel, top.build());
    EXPECT_EQ(label(s, "cztx"), "t11/22");
    EXPECT_EQ(paneText(w, "nr2"), "t11/22");
    EXPECT_TRUE(slotShown(w, 1));
    for (int k = 5; k <= 8; ++k) EXPECT_FALSE(slotShown(w, k)) << "no next rewards at the top: " << k;
    // The button comes back on the same window, so hiding it at level 0 must not be final.
    EXPECT_TRUE(shown(s, "lq"));
}

// The lists hold six and five rewards for four slots a level, so 505, 506 and 605 are left out;
// without the limit, the fifth reward of the present level would run into slot 5, which belongs to
// the next.
TEST_F(QVVipMainSceneTest, FourRewardsALevelAndSlotsOfAnEarlierPageEmptied) {
    Page many;
    many.rewards = {501, 502, 503, 504, 505, 506};
    many.nextRewards = {601, 602, 603, 604, 605};
    QVVipMainScene* w = readyVip(many);
    ASSERT_NE(w, nullptr);
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(slotShown(w, k)) << k;
    EXPECT_EQ(slotChildren(w, 4), 1u);

    // One reward and no next ones: slots 2 to 8 must be hidden and also lose their children, or
    // the icons of the first page would remain in them.
    Page few;
    few.rewards = {701};
    few.nextRewards = {};
    deliver(vip::kLevel, few.build());
    EXPECT_TRUE(slotShown(w, 1));
    EXPECT_EQ(slotChildren(w, 1), 1u) << "the old icon replaced, not stacked";
    for (int k = 2; k <= 8; ++k) {
        EXPECT_FALSE(slotShown(w, k)) << k;
        EXPECT_EQ(slotChildren(w, k), 0u) << k;
    }
    // A slot this page does not fill opens nothing; slot 1 opens its goods.
    forget();
    // "lvnr3" asks for the third reward of a list of one and "lvnr6" for the second of an empty
    // list. The handler checks the kept page before it reads, so neither opens a window.
    tap(w, w->getSurface(), "lvnr3");
    tap(w, w->getSurface(), "lvnr6");
    frame();
    EXPECT_EQ(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    tap(w, w->getSurface(), "lvnr1");
    frame();
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_FALSE(out.empty());
    // The first 8 hex digits are the u32 item id, 701 from the new page; the earlier page had 501
    // in this slot.
    EXPECT_EQ(out.back().body.substr(0, 8), Body().u32(701).hex());
}

TEST_F(QVVipMainSceneTest, TheBarAndTheMissingAmountAtTheirEdges) {
    struct Case {
        uint32_t exp, next;
        float width;
        const char* hint;
    };
    // With a goal of 0 nothing is divided: 0 gives an empty bar and 5 a full one. At 4000 of 1000
    // the bar stops at 300 and the missing amount is 0, where a plain unsigned 1000 - 4000 would
    // wrap to a huge number. The case 1 of 3 gives 300 / 3 = 100.
    const Case cases[] = {
        {0, 0, 0, "Need 0 more for VIP 3"},      {5, 0, 300, "Need 0 more for VIP 3"},
        {350, 1000, 105, "Need 650 more for VIP 3"}, {1000, 1000, 300, "Need 0 more for VIP 3"},
        {4000, 1000, 300, "Need 0 more for VIP 3"}, {1, 3, 100, "Need 2 more for VIP 3"},
    };
    QVVipMainScene* w = openVip();
    ASSERT_NE(w, nullptr);
    // The full width is kept apart from the bar's present width. The first case shrinks the bar to
    // 0 and the second still reaches 300, which measuring the shrunken bar could not give.
    EXPECT_FLOAT_EQ(w->fullBarWidth(), 300);
    for (const Case& c : cases) {
        Page p;
        p.exp = c.exp;
        p.expNext = c.next;
        deliver(vip::kLevel, p.build());
        EXPECT_FLOAT_EQ(barWidth(w), c.width) << c.exp << "/" << c.next;
        EXPECT_EQ(label(w->getSurface(), "cztx"), c.hint) << c.exp << "/" << c.next;
    }
}

// One gift with a state other than 0 is enough to enable the button. When none is left it is both
// checked and closed to touches, so the look and the behaviour change together.
TEST_F(QVVipMainSceneTest, TheGiftButtonFollowsTheGiftList) {
    QVVipMainScene* w = readyVip();
    ASSERT_NE(w, nullptr);
    ui::UEPToggleButton* lq = w->getSurface()->findToggleButton("lq");
    deliver(vip::kGifts, viptest::gifts({{7, 0, 501, "Bronze"}, {7, 0, 502, "Silver"}}));
    EXPECT_FALSE(w->getHasClaimableGift());
    EXPECT_TRUE(lq->isChecked());
    EXPECT_FALSE(lq->isTouchEnabled()) << "nothing to claim";
    deliver(vip::kGifts, viptest::gifts({{7, 0, 501, "Bronze"}, {7, 1, 502, "Silver"}}));
    EXPECT_TRUE(w->getHasClaimableGift());
    EXPECT_FALSE(lq->isChecked());
    EXPECT_TRUE(lq->isTouchEnabled());
    // A refusal and a list cut short change nothing.
    deliver(vip::kGifts, Body().str("busy"), 1);
    // The count says three, but the bytes end within the first record. The list must be dropped
    // whole; taking over a half-read one would clear the claimable gift found before.
    deliver(vip::kGifts, Body().u8(3).u16(7).u8(0));
    EXPECT_TRUE(w->getHasClaimableGift());
    EXPECT_FALSE(lq->isChecked());
}

TEST_F(QVVipMainSceneTest, TheStatusPushLeavesTheOpenPageUntilTheNextPage) {
    QVVipMainScene* w = readyVip();
    ASSERT_NE(w, nullptr);
    // The second byte, 5, is the level the cache reports right after the push. The window draws
    // from its own kept reply and not from the cache, so it shows 2 until a page with level 5 is
    // delivered.
    ASSERT_TRUE(dispatch(vip::kStatus, Body().u8(10).u8(5).u32(10).u32(2000)));
    EXPECT_EQ(quorvel::VipLevelCache::getVipLevel(), 5) << "other screens read the push at once";
    EXPECT_EQ(w->levelDigits(), "2");
    EXPECT_EQ(label(w->getSurface(), "vipexp2"), "350 / 1000");
    Page five;
    five.level = 5;
    deliver(vip::kLevel, five.build());
    EXPECT_EQ(w->levelDigits(), "5");
}

// Flag 1 marks a refusal whose body is a message. It is shown with its tags as plain text, and the
// reply kept from the earlier page isn't overwritten, so later taps still have a page to read.
TEST_F(QVVipMainSceneTest, ARefusedPageKeepsThePageInRed) {
    QVVipMainScene* w = readyVip();
    ASSERT_NE(w, nullptr);
    deliver(vip::kLevel, Body().str("Not <b>now</b>"), 1);
    EXPECT_EQ(noticeText(), "Not <b>now</b>");
    EXPECT_EQ(w->levelDigits(), "2");
    EXPECT_EQ(w->getLevelReply()->level, 2);
}

// The flag belongs to the class and not to a window, so it survives the window's end and decides
// which page the next opening shows.
TEST_F(QVVipMainSceneTest, ThePageFlagDecidesWhereTheEntryReopens) {
    QVVipMainScene* w = readyVip();
    ASSERT_NE(w, nullptr);
    // Leaving through the privilege page: the next opening starts there.
    tap(w, w->getSurface(), "tq");
    // The privilege page is a child of the window and hides the window's own surface while it is
    // up.
    quorvel::QVVipPrivilege* page = quorvel::QVVipPrivilege::getCurrent();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), w);
    EXPECT_FALSE(w->getSurface()->isVisible());
    tap(page, page->getSurface(), "close");
    EXPECT_FALSE(QVVipMainScene::getOpenOnMainPage());
    // Closing the privilege page ends the window as well. After these frames the old pointer must
    // not be used, and w is assigned afresh below.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(QVVipMainScene::getInstance(0), nullptr);
    w = openVip();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->getSurface()->isVisible());
    ASSERT_NE(quorvel::QVVipPrivilege::getCurrent(), nullptr);
    EXPECT_EQ(quorvel::QVVipPrivilege::getCurrent()->getParent(), w);

    // Its own close: the level page next time.
    tap(w, w->getSurface(), "close");
    EXPECT_TRUE(QVVipMainScene::getOpenOnMainPage());
    for (int i = 0; i < 3; ++i) frame();
    w = openVip();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getSurface()->isVisible());
    EXPECT_EQ(quorvel::QVVipPrivilege::getCurrent(), nullptr);
}

// A fake window takes the place of the top-up window under the same opener, so the test needs none
// of its layouts or messages.
TEST_F(QVVipMainSceneTest, AWindowClosingAboveAsksAgainAndTheCommands) {
    QVVipMainScene* w = readyVip();
    ASSERT_NE(w, nullptr);
    // The top-up window opens on the HUD's stack, above this one.
    fake<0>(quorvel::MenuOpeners::kTopUp);
    tap(w, w->getSurface(), "cz");
    frame();
    auto* topUp = dynamic_cast<itemstest::Fake*>(hudStack()->getCurrentMenu());
    ASSERT_NE(topUp, nullptr);
    topUp->setMenuType(6);
    // Forgets what was sent up to here, so the two queries counted below can come from nothing but
    // the window above closing.
    forget();
    topUp->close();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
    const std::vector<uint16_t> again = sentTypes(2);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0], vip::kLevelQuery);
    EXPECT_EQ(again[1], vip::kGiftQuery);

    // "ok" is ignored, "cancel" closes.
    command(w, "ok");
    // "ok" is tried first, since after "cancel" the window is closing already and could no longer
    // show that "ok" was ignored.
    EXPECT_FALSE(w->isClosing());
    command(w, "cancel");
    EXPECT_TRUE(w->isClosing());
}

// Privilege names are put into a pane that understands tags. If they weren't escaped on the way
// in, the tags would be read as markup and be missing from the plain text; finding them letter for
// letter shows that they stayed text, in both panes.
TEST_F(QVVipMainSceneTest, PrivilegeTextsCannotOpenATag) {
    Page odd;
    odd.privileges = {"<img src=\"x.png\"/>Depot"};
    odd.next = {{"<b>bold</b>", 2}};
    QVVipMainScene* w = readyVip(odd);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(paneText(w, "nr1").find("<img src=\"x.png\"/>Depot"), std::string::npos) << paneText(w, "nr1");
    EXPECT_NE(paneText(w, "nr2").find("<b>bold</b>"), std::string::npos) << paneText(w, "nr2");
}

}  // namespace
