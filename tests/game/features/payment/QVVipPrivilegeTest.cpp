// The privilege page: what it asks, an empty list, the grid of two columns
// under the templates, locked and available cells, coin exchange left out
// on the editions without it, a new list replacing the copies, taps whose
// tag names no entry, the locked pop-up and its top-up, the services by
// function id (recording openers in place of the NPC windows), the depot
// at VIP 0, the battlefield list's wait, and the tabs back and out.
#include "tests/game/features/payment/VipTestSupport.h"

#include "engine/labels/SGLabelAtlas.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/pvp/BattlefieldList.h"
#include "game/net/ActivityMessages.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPScrollPan.h"
#include "game/world/GameWorld.h"
#include "tests/game/features/pvp/battlefield/BattlefieldFrame.h"

namespace {

using quorvel::QVVipPrivilege;
using viptest::Body;
using viptest::Privilege;
namespace vip = quorvel::msg::vip;

// Each test reaches the page through the main VIP window's "tq" tab, delivers a privilege list as
// the server would, then reads the cells the page built from it. The position of an entry in the
// delivered list ties things together: it is the cell's index in getCells() and the tag on its
// "kuang0" part, and a tap is matched to its entry by that tag. Fakes registered under the
// openers' names record what a tap would open.
class QVVipPrivilegeTest : public viptest::VipTest {
protected:
    void TearDown() override {
        // The platform flags sit in a shared instance and outlive the test. Clearing them here
        // covers a test that set one and then stopped at a failed ASSERT before its own clean-up.
        quorvel::PublicConst::getInstance()->clearPlatformFlags();
        viptest::VipTest::TearDown();
    }
    // Returns null when the VIP window could not be made ready, so callers assert on the result.
    // The first forget() keeps that window's own messages out of `opening`, which then holds just
    // what the "tq" tap sent; the second lets a test count its own messages from zero.
    QVVipPrivilege* openPage() {
        quorvel::QVVipMainScene* w = readyVip();
        if (w == nullptr) return nullptr;
        forget();
        tap(w, w->getSurface(), "tq");
        opening = sent(1);
        forget();
        return QVVipPrivilege::getCurrent();
    }
    // Id n lands at index n - 1, which the index checks below rely on. The third value is 0 for
    // ids 4 and 8, which makes those two cells locked, and the last value repeats the id.
    static std::vector<Privilege> nine() {
        std::vector<Privilege> list;
        for (uint16_t id = 1; id <= 9; ++id) list.push_back({id, id, uint8_t(id == 4 || id == 8 ? 0 : 1), uint16_t(id)});
        return list;
    }
    // A part that is missing reads the same as one that is hidden: both give false.
    static bool partShown(qv_uiedit::UEComponent* cell, const char* name) {
        qv_uiedit::UEComponent* c = cell->findChildByName(name, true);
        return c != nullptr && c->isVisible();
    }
    // Calls the click handler directly with the cell's own "kuang0", whose tag selects the entry.
    // The index must belong to a cell that was built, since a place left out of the grid holds
    // null.
    static void tapCell(QVVipPrivilege* page, size_t i) {
        page->onComponentClicked("kuang0", page->getCells().at(i)->findChildByName("kuang0", true));
    }
};

TEST_F(QVVipPrivilegeTest, OpensAskingAndAnEmptyListHidesBothTemplates) {
    QVVipPrivilege* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, vip::kPrivilegeQuery);
    EXPECT_TRUE(checked(page->getSurface(), "tq"));
    EXPECT_FALSE(checked(page->getSurface(), "vip"));
    // The templates are part of the layout and so exist before any reply; with zero entries there
    // is nothing to put in them and both have to be hidden.
    deliver(vip::kPrivileges, viptest::privileges({}));
    EXPECT_FALSE(shown(page->getSurface(), "gnwk"));
    EXPECT_FALSE(shown(page->getSurface(), "gnwk1"));
    // A tap before any entry does nothing.
    page->onComponentClicked("kuang0", page->getSurface()->findComponent("kuang0"));
    EXPECT_EQ(shownPopUp(), nullptr);
}

TEST_F(QVVipPrivilegeTest, TheGridInTwoColumns) {
    QVVipPrivilege* page = openPage();
    ASSERT_NE(page, nullptr);
    deliver(vip::kPrivileges, viptest::privileges(nine()));
    const std::vector<qv_uiedit::UEComponent*>& cells = page->getCells();
    ASSERT_EQ(cells.size(), 9u);
    // The first cell is the layout's own "gnwk", filled in place and not copied, so a later list
    // has to clear what an earlier one added to it.
    EXPECT_EQ(cells[0], page->getSurface()->findComponent("gnwk"));
    EXPECT_EQ(cells[1]->getName(), "kuang1");
    const float h = 90;
    for (size_t i = 2; i < 9; ++i) {
        ASSERT_NE(cells[i], nullptr) << i;
        EXPECT_EQ(cells[i]->getName(), "kuang" + std::to_string(i));
        // An odd index shares the row of the even one before it. With h = 90 each index step is
        // 55, so index 4 gives 4 * 55 = 220 and y = 230, index 5 also uses 4 and sits beside it at
        // x = 390, and index 2 gives y = 120.
        const float row = float(i % 2 == 0 ? i : i - 1) * (h / 2 + 10);
        EXPECT_FLOAT_EQ(cells[i]->getPositionX(), i % 2 == 0 ? 20 : 390) << i;
        EXPECT_FLOAT_EQ(cells[i]->getPositionY(), 10 + row) << i;
        EXPECT_TRUE(cells[i]->isVisible());
    }
    // Checks the spacing without the formula above: 230 - 120 = 110, which is h + 20.
    EXPECT_FLOAT_EQ(cells[4]->getPositionY() - cells[2]->getPositionY(), h + 20) << "rows h + 20 apart";
    // Entry 3 (id 4) is locked: its level digits and the lock; the others enter.
    EXPECT_TRUE(partShown(cells[3], "vip1"));
    EXPECT_FALSE(partShown(cells[3], "jinru"));
    // The level is drawn by a node added under "vip2" and found again by kAddedTag. The cast gives
    // null both for an absent child and for one of another type, so either ends at the ASSERT.
    auto* digits = dynamic_cast<sg2d::SGLabelAtlas*>(
        cells[3]->findChildByName("vip2", true)->getChildByTag(QVVipPrivilege::kAddedTag));
    ASSERT_NE(digits, nullptr);
    EXPECT_STREQ(digits->getString(), "4");
    EXPECT_FALSE(partShown(cells[0], "vip1"));
    EXPECT_TRUE(partShown(cells[0], "jinru"));
    // Index 5 holds id 6, hence the picture 6.png.
    auto* icon = dynamic_cast<quorvel::ItemShow*>(
        cells[5]->findChildByName("icon", true)->getChildByTag(QVVipPrivilege::kAddedTag));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getIconPath(), "vip_icon/privilege/bag_icon/6.png");
    // The tag is the place in the list, not the id: this cell shows id 7 and carries 6.
    EXPECT_EQ(cells[6]->findChildByName("kuang0", true)->getTag(), 6);
}

TEST_F(QVVipPrivilegeTest, CoinExchangeIsLeftOutWhereTheEditionHasNone) {
    // Has to be on before the list arrives, because the cells are built while the reply is
    // handled.
    quorvel::PublicConst::getInstance()->setPlatformFlag("alt_title", true);
    QVVipPrivilege* page = openPage();
    ASSERT_NE(page, nullptr);
    deliver(vip::kPrivileges, viptest::privileges(nine()));
    ASSERT_EQ(page->getCells().size(), 9u);
    // The empty place keeps indexes and tags in step with the delivered list. Closing the gap
    // would move id 8 to index 6 and into the left column.
    EXPECT_EQ(page->getCells()[6], nullptr) << "id 7's place stays empty";
    EXPECT_FLOAT_EQ(page->getCells()[7]->getPositionX(), 390) << "the others keep their places";
    quorvel::PublicConst::getInstance()->clearPlatformFlags();
    // With the flags cleared the answer turns to true, though the page's list was built while the
    // exchange was left out.
    EXPECT_TRUE(QVVipPrivilege::offersCoinExchange());
}

TEST_F(QVVipPrivilegeTest, ANewListReplacesTheCopiesAndAStaleTagDoesNothing) {
    QVVipPrivilege* page = openPage();
    ASSERT_NE(page, nullptr);
    deliver(vip::kPrivileges, viptest::privileges(nine()));
    qv_uiedit::UEComponent* old = page->getCells()[8];
    // The next list takes this copy off the page. The extra reference keeps it alive so that it
    // can still be tapped afterwards; it is given back at the end of the test.
    old->retain();
    // Three entries leave 0 to 2 as the valid tags, so the old cell's 8 is past the end.
    deliver(vip::kPrivileges, viptest::privileges({{1, 1, 1, 0}, {4, 4, 0, 3}, {3, 3, 1, 0}}));
    ASSERT_EQ(page->getCells().size(), 3u);
    EXPECT_EQ(old->getParent(), nullptr);
    // "gnwk" is reused from list to list, so the icon added for the first list must be removed
    // before the new one goes in. Otherwise two children would be counted here.
    EXPECT_EQ(page->getSurface()->findComponent("gnwk")->findChildByName("icon", true)->getChildrenCount(), 1u);
    // Registered so that a wrongly accepted tap would leave a record to fail on.
    fake<0>("NpcTrade");
    page->onComponentClicked("kuang0", old->findChildByName("kuang0", true));
    EXPECT_TRUE(itemstest::opened().empty()) << "tag 8 names no entry now";
    EXPECT_EQ(shownPopUp(), nullptr);
    old->release();
}

TEST_F(QVVipPrivilegeTest, ALockedPrivilegeOffersTheTopUp) {
    QVVipPrivilege* page = openPage();
    ASSERT_NE(page, nullptr);
    deliver(vip::kPrivileges, viptest::privileges(nine()));
    // Index 3 is id 4, one of the two locked entries.
    tapCell(page, 3);
    frame();
    quorvel::PopUpUI* pop = shownPopUp();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(popUpText(), "Reach VIP 4 to use this.");
    ASSERT_NE(pop->getOkAction(), nullptr);
    EXPECT_EQ(pop->getOkAction()->getCommand(), "p_two_ok");
    // Without a listener the command "p_two_ok" would reach nobody when ok is pressed.
    EXPECT_TRUE(pop->hasActionListener());
    // The world answers the pop-up's ok with the top-up window.
    fake<0>(quorvel::MenuOpeners::kTopUp);
    // Hands the world the command itself, in place of a press on the pop-up's button.
    command(world(), "p_two_ok");
    frame();
    EXPECT_NE(dynamic_cast<itemstest::Fake*>(hudStack()->getCurrentMenu()), nullptr);
}

TEST_F(QVVipPrivilegeTest, TheServicesByFunctionId) {
    // The names the NPC services register.
    EXPECT_STREQ(QVVipPrivilege::kServices[0].opener, quorvel::NpcMenu::kShop);
    EXPECT_STREQ(QVVipPrivilege::kServices[1].opener, quorvel::NpcMenu::kDepot);
    EXPECT_STREQ(QVVipPrivilege::kServices[2].opener, quorvel::NpcMenu::kMarket);
    EXPECT_STREQ(QVVipPrivilege::kServices[3].opener, quorvel::NpcMenu::kSupply);
    EXPECT_STREQ(QVVipPrivilege::kServices[4].opener, quorvel::NpcMenu::kCoinExchange);
    QVVipPrivilege* page = openPage();
    ASSERT_NE(page, nullptr);
    fake<0>("NpcTrade");
    fake<1>("NpcDepot");
    fake<2>("NpcMarket");
    fake<3>("NpcSupply");
    fake<4>("CoinExchange");
    fake<5>(quorvel::MenuOpeners::kRepair);
    struct Case {
        uint16_t id;
        const char* opened;  // the recording opener's line, "" none
        uint16_t sentType;   // 0: nothing sent
    };
    // Id 5 asks the server with 0x5c0b and opens nothing yet, and id 10 has no service, so it does
    // neither. Ids 1, 8 and 9 lead to the same kind of window and differ in the two figures
    // recorded after its name.
    const Case cases[] = {
        {1, "ItemMenuUI 0 0", 0},  {2, "FashionComp 0", 0},  {3, "ItemLettering 0", 0},
        {4, "ItemChange 0", 0},    {5, "", 0x5c0b},          {6, "FastShow 2", 0},
        {7, "CouponWarning 0", 0}, {8, "ItemMenuUI 4 1", 0}, {9, "ItemMenuUI 3 1", 0},
        {10, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        itemstest::opened().clear();
        forget();
        // Ids 5 and 6 leave the wait on. Without this reset id 7 would still find the wait begun
        // by id 6 and fail the check at the end of the loop.
        quorvel::TopMessage::getInstance()->stopWaiting();
        page->openService(c.id);
        if (*c.opened != 0) {
            ASSERT_EQ(itemstest::opened().size(), 1u);
            EXPECT_EQ(itemstest::opened()[0], c.opened);
        } else {
            EXPECT_TRUE(itemstest::opened().empty());
        }
        if (c.sentType != 0) {
            const std::vector<uint16_t> types = sentTypes(1);
            ASSERT_EQ(types.size(), 1u);
            EXPECT_EQ(types[0], c.sentType);
        }
        // Id 6 opens its window and waits as well, while id 5 waits with nothing opened until its
        // reply comes.
        EXPECT_EQ(quorvel::TopMessage::getInstance()->isWaiting(), c.id == 5 || c.id == 6);
    }
    // A damaged battlefield list ends the wait and opens nothing; a refusal
    // is the server's text.
    page->openService(5);
    deliver(quorvel::msg::activities::kBattlefieldListReply, Body().u8(0));
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    page->openService(5);
    // The last argument is the reply's status: a value other than 0 marks a refusal, and the body
    // is then just the text to show.
    deliver(quorvel::msg::activities::kBattlefieldListReply, Body().str("Closed"), 3);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(noticeText(), "Closed");
}

// The battlefield entry's answer opens the list on the HUD's stack, with
// zeros for the figures; an answer to another window's question opens
// nothing here.
TEST_F(QVVipPrivilegeTest, TheBattlefieldEntryOpensTheListOnItsOwnAnswer) {
    // The list window needs its own layout frame, which is mounted from a temporary pack before
    // anything is opened.
    ASSERT_TRUE(bftest::mountListFrame(layouts.roots->tmp().file("battlefield-frame.pak")));
    QVVipPrivilege* page = openPage();
    ASSERT_NE(page, nullptr);
    Body record;
    record.str("Fields").u8(2);
    // Two fields, ids 7 and 8, which are the two entries counted below.
    for (uint32_t id : {7u, 8u}) record.u8(id).str("Field " + std::to_string(id)).u8(3).u16(10).u16(60).u8(0);
    record.u8(2).u8(3).u32(1500);
    quorvel::MenuController* below = hudStack()->getCurrentMenu();
    deliver(quorvel::msg::activities::kBattlefieldListReply, record);
    // The same reply is delivered twice in this test. Here openService(5) has not run, so the menu
    // on top must stay the one it was.
    EXPECT_EQ(hudStack()->getCurrentMenu(), below) << "an answer the panel did not ask for";

    forget();
    page->openService(5);
    ASSERT_EQ(sentTypes(1), std::vector<uint16_t>{0x5c0b});
    deliver(quorvel::msg::activities::kBattlefieldListReply, record);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    auto* list = dynamic_cast<quorvel::BattlefieldList*>(hudStack()->getCurrentMenu());
    ASSERT_NE(list, nullptr);
    // Opened from the VIP page, the list has no NPC behind it.
    EXPECT_FALSE(list->hasNpc());
    EXPECT_EQ(list->getEntries().size(), 2u);
    // The reply ends in 2, 3 and 1500, yet the label reads 0: the figures are not taken from the
    // answer on this path.
    EXPECT_EQ(list->getSurface()->findLabel("p2")->getText(), "0") << "the VIP panel's list shows zeros";
}

TEST_F(QVVipPrivilegeTest, TheDepotAtVipZeroIsRefusedThoughAvailable) {
    viptest::Page zero;
    zero.level = 0;
    // openPage() is not used because it readies the window with the default page, and this test
    // needs level 0.
    quorvel::QVVipMainScene* w = readyVip(zero);
    ASSERT_NE(w, nullptr);
    tap(w, w->getSurface(), "tq");
    QVVipPrivilege* page = QVVipPrivilege::getCurrent();
    ASSERT_NE(page, nullptr);
    // The third value is 1, so the entry is not locked. The refusal therefore comes from the
    // player's level of 0 and not from the lock that leads to the top-up pop-up.
    deliver(vip::kPrivileges, viptest::privileges({{2, 2, 1, 0}}));
    fake<1>("NpcDepot");
    tapCell(page, 0);
    EXPECT_TRUE(itemstest::opened().empty());
    EXPECT_EQ(noticeText(), "t9/23");
}

TEST_F(QVVipPrivilegeTest, VipGoesBackToTheLevelPage) {
    QVVipPrivilege* page = openPage();
    ASSERT_NE(page, nullptr);
    quorvel::QVVipMainScene* w = quorvel::QVVipMainScene::getInstance(0);
    // Unchecked first, so that finding it checked after the tap shows that going back sets it, not
    // that it was left on.
    w->getSurface()->findToggleButton("vip")->setChecked(false);
    tap(page, page->getSurface(), "vip");
    EXPECT_TRUE(w->getSurface()->isVisible());
    EXPECT_TRUE(checked(w->getSurface(), "vip"));
    EXPECT_FALSE(checked(w->getSurface(), "tq"));
    // The page goes away over the following frames, not inside the tap, so getCurrent() turns null
    // only after some have run.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(QVVipPrivilege::getCurrent(), nullptr);
    EXPECT_FALSE(w->isClosing());
    EXPECT_TRUE(quorvel::QVVipMainScene::getOpenOnMainPage());
}

}  // namespace
