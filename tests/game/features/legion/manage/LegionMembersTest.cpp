// The member page: the paging rows by page, the actions each legion
// position is offered over each member, the switchable column, the replies
// to the popup's actions, the legion changes (the management buttons by
// position, refreshing in place without the wait, closing), the caravan
// route window's reduced page, and a page longer than the tags allow.
#include "tests/game/features/legion/manage/LegionManageTestSupport.h"

#include "game/features/social/FunctionMenu.h"
#include "game/ui/Notices.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/support/game/UserDataSeed.h"
#include "tests/support/sg2d/SGReadBack.h"

#include <algorithm>

namespace {

using legionmanagetest::Member;
using legionmanagetest::membersBody;
using legionmanagetest::someMembers;
using quorvel::LegionGetInfo;
using quorvel::LegionMembers;

// Drives the member page from both ends: taps and legion changes go in as calls, the requests they
// cause are read back from what was sent, and replies are delivered by hand. Nothing arrives by
// itself, so a test decides when a page is still waiting and when it is filled. The popup opener
// is replaced by a recorder, which lets tests compare the options offered without a real menu
// opening.
class LegionMembersTest : public legionmanagetest::LegionManageTest {
protected:
    // The base set-up runs first and the recorder is registered over it. The base TearDown
    // registers the features again, so the recorder does not stay behind for other tests.
    void SetUp() override {
        legionmanagetest::LegionManageTest::SetUp();
        quorvel::MenuOpeners::add(quorvel::MenuOpeners::kFunctionMenu, &legionmanagetest::recordPopup);
    }
    // The legion window on its member tab, the page asked for and shown.
    LegionMembers* members(uint8_t position, const nettest::Body& firstPage) {
        // openWindow() forgets the requests made while opening, so the one request expected below
        // can only come from the tap on the tab.
        window = openWindow(position);
        if (window == nullptr) return nullptr;
        window->onComponentClicked("cy", window->getSurface()->findComponent("cy"));
        auto* p = page<LegionMembers>(window);
        if (p == nullptr) return nullptr;
        const std::vector<worldtest::Sent> out = sent(1);
        EXPECT_EQ(out.size(), 1u);
        if (!out.empty()) {
            // The wire form is the page as 16 bits and then the page size as one byte.
            EXPECT_EQ(out[0].body, nettest::Body().u16(1).u8(50).hex()) << "page 1, 50 a page";
        }
        // Drops the request just checked, so that a test's own sent() calls start from an empty
        // record.
        forget();
        deliver(quorvel::msg::legion::kMembersReply, firstPage);
        return p;
    }
    // Null when the row does not exist or holds no such button; callers assert on it before
    // tapping.
    static ui::UEPToggleButton* toggleOf(LegionMembers* p, int index) {
        ui::UEPFileNode* row = p->rowAt(index);
        return row != nullptr ? dynamic_cast<ui::UEPToggleButton*>(row->findChildByName("LegionItem", true)) : nullptr;
    }
    static std::string label(LegionMembers* p, int index, const char* name) {
        ui::UEPFileNode* row = p->rowAt(index);
        auto* l = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName(name, true)) : nullptr;
        return l != nullptr ? l->getText() : "<none>";
    }
    // Set anew by each members() call. It stays null in the caravan tests, which make the page
    // without a legion window.
    LegionGetInfo* window = nullptr;
};

// The header item stands for the previous page and the footer item for the next. Four cases cover
// the first, last, middle and sole page.
TEST_F(LegionMembersTest, PagingRowsStandWhereThereIsAnotherPage) {
    struct Case {
        uint16_t page, last;
        bool previous, next;
    } cases[] = {{1, 3, false, true}, {3, 3, true, false}, {2, 3, true, true}, {1, 1, false, false}};
    for (const Case& c : cases) {
        // The case names the page first, but membersBody() takes the last page first.
        LegionMembers* p = members(1, membersBody(c.last, c.page, someMembers(4)));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getCurrentPage(), int(c.page));
        EXPECT_EQ(p->getList()->getHeaderItem() != nullptr, c.previous) << c.page << "/" << c.last;
        EXPECT_EQ(p->getList()->getFooterItem() != nullptr, c.next) << c.page << "/" << c.last;
        ASSERT_NE(p->rowAt(3), nullptr);
        // A row's tag is its page times 100 plus its index, so row 3 is 103 on page 1 and 303 on
        // page 3.
        EXPECT_EQ(p->rowAt(3)->getTag(), c.page * 100 + 3);
        EXPECT_EQ(label(p, 0, "1"), "M0");
        EXPECT_EQ(label(p, 0, "2"), "Fighter") << "profession 1 of the attribute table";
        EXPECT_EQ(label(p, 0, "4"), text(3)) << "position 3's title";
        EXPECT_EQ(label(p, 0, "5"), "100") << "view 0: the first figure";
        // Every round opens a window of its own, so the old one is closed and given frames to go
        // before the next is opened.
        window->close();
        frame();
        frame();
    }
}

// A full page builds the rows in view and the last one, under which the
// "next" item sits; the others come as the list scrolls to them, right.
TEST_F(LegionMembersTest, RowsOutOfViewAreBuiltWhenScrolledTo) {
    LegionMembers* p = members(1, membersBody(2, 1, someMembers(50)));
    ASSERT_NE(p, nullptr);
    frame();
    ui::UIScrollViewExt* list = p->getList();
    const ui::ScrollRows& rows = p->scrollRows();
    ASSERT_EQ(rows.rowCount(), 50);
    // Rows that nobody has scrolled to must not be built, or a full page would cost fifty rows at
    // once. The last row is the exception, because the footer is placed by it.
    EXPECT_LT(rows.builtCount(), 20) << "only the rows in view and the last";
    EXPECT_TRUE(rows.isBuilt(0));
    EXPECT_FALSE(rows.isBuilt(25));
    ASSERT_TRUE(rows.isBuilt(49)) << "the next item's row";
    // Page 1, row 49: 1 * 100 + 49.
    ui::UEPFileNode* last = dynamic_cast<ui::UEPFileNode*>(list->getContentByTag(149));
    ASSERT_NE(last, nullptr);
    ASSERT_NE(list->getFooterItem(), nullptr);
    // Rows lie one under another without a gap, so the height of one row is also the distance
    // between two. Row 49 starts at 49 times that, and the footer at 50 times.
    const float pitch = last->getContentSize().height;
    EXPECT_FLOAT_EQ(list->getFooterItem()->getPositionY(), last->getPositionY() + pitch) << "below the last row";
    EXPECT_FLOAT_EQ(last->getPositionY(), 49 * pitch);
    // Scrolled to the middle: the rows it shows are there and filled.
    list->scrollTo(0, 25 * pitch, false);
    frame();
    const qv::Rectangle2D view = list->getViewRect();
    // From the row that the top edge cuts to the one at the bottom edge, capped at the page's 50.
    // With rows 40 high, a view from 1000 to 1200 checks rows 25 to 30.
    for (int r = int(view.y / pitch); r < std::min(50, int((view.y + view.height) / pitch) + 1); ++r) {
        auto* row = dynamic_cast<ui::UEPFileNode*>(list->getContentByTag(100 + r));
        ASSERT_NE(row, nullptr) << r;
        EXPECT_FLOAT_EQ(row->getPositionY(), r * pitch) << r;
        EXPECT_EQ(label(p, r, "1"), "M" + std::to_string(r)) << r;
    }
    EXPECT_LT(rows.builtCount(), 50) << "the rows between were never in view";
    // Drawn in the frame that shows them: an online member's name is white.
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-members-scrolled", targetWidth(), targetHeight()));
    // Three rows below the first visible one, to stay clear of the view's top edge. someMembers()
    // makes every index with remainder 2 offline, and those would not be drawn white. Row 25 + 3 =
    // 28 leaves remainder 1, so it is online; the assertion guards this if the layout changes.
    const int shownRow = int(view.y / pitch) + 3;
    ASSERT_NE(shownRow % 3, 2) << "an online row";
    auto* name = static_cast<sg2d::SGNode*>(p->rowAt(shownRow)->findChildByName("1", true));
    ASSERT_NE(name, nullptr);
    // Counts nearly white pixels inside the name's own box. More than 30 means that the text was
    // really drawn in this frame and not merely set on a node.
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(name, name->getContentSize().width, name->getContentSize().height),
                                    [](const sg2dtest::RGBA& c) { return c.r > 200 && c.g > 200 && c.b > 200; }),
              30);
    // The list scrolls down to the next item.
    list->scrollTo(0, 1e6f, false);
    frame();
    EXPECT_GE(list->getViewRect().y + list->getViewRect().height,
              list->getFooterItem()->getPositionY() + list->getFooterItem()->getContentSize().height - 1);
    // The switched column reaches rows built afterwards too.
    list->scrollTo(0, 0, false);
    frame();
    // Switched while the list is back at the top. Row 30 must show the second figure all the same,
    // 20 being the default that someMembers() leaves in place.
    p->switchView();
    EXPECT_EQ(label(p, 30, "5"), "20") << "view 1: the second figure";
}

// Goes from page 1 to page 2 and then sends two replies that must change nothing, a refusal and a
// page without members.
TEST_F(LegionMembersTest, AnotherPageComesFromTheMoreRowsAndReplacesTheRows) {
    LegionMembers* p = members(1, membersBody(2, 1, someMembers(3)));
    ASSERT_NE(p, nullptr);
    p->nextPage();
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting()) << "a page asked for shows the wait";
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_EQ(sent(1)[0].body, nettest::Body().u16(2).u8(50).hex());
    deliver(quorvel::msg::legion::kMembersReply, membersBody(2, 2, someMembers(2, 5000)));
    EXPECT_EQ(p->getCurrentPage(), 2);
    // Page 2 brings two rows, tagged 200 and 201. Anything still found under 102 would be a
    // leftover of page 1.
    EXPECT_EQ(p->getList()->getContentByTag(102), nullptr) << "page 1's third row went";
    // The names start again at M0 for each call of someMembers(), so row 1 of the new page is M1
    // as well; the tags tell the pages apart.
    EXPECT_EQ(label(p, 1, "1"), "M1");
    EXPECT_NE(p->getList()->getHeaderItem(), nullptr);
    EXPECT_EQ(p->getList()->getFooterItem(), nullptr);
    // A failed reply and an empty legion leave the list as it is.
    deliver(quorvel::msg::legion::kMembersReply, itemstest::ItemsTest::refusal("Busy"), 1);
    deliver(quorvel::msg::legion::kMembersReply, membersBody(1, 1, {}, 0));
    EXPECT_EQ(p->getCurrentPage(), 2);
    EXPECT_NE(p->rowAt(1), nullptr);
}

TEST_F(LegionMembersTest, ARefusedOrCutPageSaysSoAndKeepsTheRows) {
    LegionMembers* p = members(1, membersBody(2, 1, someMembers(3)));
    ASSERT_NE(p, nullptr);
    const nettest::Body whole = membersBody(2, 2, someMembers(2, 5000));
    nettest::Body cut;
    // The last field of a member is a 32-bit number. Dropping three bytes leaves one byte of it,
    // so the header still promises two members while the second cannot be read to its end.
    for (uint8_t byte : whole.prefix(whole.size() - 3)) cut.u8(byte);
    struct Case {
        const char* what;
        nettest::Body body;
        uint8_t flag;
        const char* shown;
    } cases[] = {
        {"refused", itemstest::ItemsTest::refusal("Not <b>now</b>"), 1, "Not <b>now</b>"},
        {"cut in a member", cut, 0, "The server's answer could not be read."},
        {"empty", nettest::Body(), 0, "The server's answer could not be read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two of the cases show the same text. Without clearing the notice first, the later one
        // could pass on what the earlier one had left.
        if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->removeMessage("");
        deliver(quorvel::msg::legion::kMembersReply, c.body, c.flag);
        EXPECT_EQ(noticeText(), c.shown);
        // The cut reply names page 2 in its header, which can be read. The page number must not
        // move before the whole reply has been read.
        EXPECT_EQ(p->getCurrentPage(), 1);
        EXPECT_NE(p->rowAt(2), nullptr) << "the rows stay";
    }
}

// Checks which option ids the popup receives for a pair of positions. Over others, 3 is offered
// throughout and 0, 1, 25 and 5 when the member is online. 15, 16 and 17 need a player at 0 or 1
// and a member placed lower, and 18 needs the commander. The order of the ids matters too.
TEST_F(LegionMembersTest, EachPositionIsOfferedWhatItMayDo) {
    const uint32_t own = quorvel::g_loginInfo->roleId;
    struct Case {
        // q is the player's own position and p that of the tapped member. A role equal to the
        // player's own id makes it a tap on oneself.
        uint8_t q;
        uint32_t role;
        uint8_t p, online;
        std::vector<int> want;
    } cases[] = {
        {0, own, 0, 1, {}},
        {1, own, 1, 1, {19, 22}},
        {2, own, 2, 1, {22}},
        {5, own, 5, 0, {22}},
        {0, 9, 1, 1, {0, 1, 25, 5, 3, 15, 16, 17, 18}},
        {1, 9, 2, 0, {3, 15, 16, 17}},
        {1, 9, 1, 1, {0, 1, 25, 5, 3}},
        {1, 9, 0, 0, {3}},
        {2, 9, 4, 1, {0, 1, 25, 5, 3}},
    };
    for (const Case& c : cases) {
        Member m;
        m.roleId = c.role;
        m.position = c.p;
        m.online = c.online;
        LegionMembers* p = members(c.q, membersBody(1, 1, {m}));
        ASSERT_NE(p, nullptr);
        // The record is one static list for the whole process, so it is emptied before each tap.
        legionmanagetest::popups().clear();
        ui::UEPToggleButton* row = toggleOf(p, 0);
        ASSERT_NE(row, nullptr);
        p->onComponentClicked("LegionItem", row);
        const std::string what = "q " + std::to_string(c.q) + " over p " + std::to_string(c.p);
        // The commander has nothing to do over his own row. Then no popup may open, not even an
        // empty one, though the row is still selected.
        if (c.want.empty()) {
            EXPECT_TRUE(legionmanagetest::popups().empty()) << what;
        } else {
            ASSERT_EQ(legionmanagetest::popups().size(), 1u) << what;
            std::vector<int64_t> want{7};
            want.insert(want.end(), c.want.begin(), c.want.end());
            EXPECT_EQ(legionmanagetest::popups()[0], want) << what << ": source 7, then the options";
        }
        EXPECT_EQ(p->getSelectedRow(), row);
        EXPECT_TRUE(row->isChecked());
        window->close();
        frame();
        frame();
    }
}

// First the text of the time column for single values, then the button that steps through the
// three views.
TEST_F(LegionMembersTest, TheSwitchableColumnAndItsTitles) {
    struct Case {
        uint8_t online;
        // 0 h reads as 1 h with the "now" text added. Up to 24 h is given in hours, then in whole
        // days: 25 / 24 = 1 and 743 / 24 = 30. From 744 h on it is the long-ago text, and an
        // online member's hours are ignored.
        int32_t hours;
        std::string want;
    } cases[] = {
        {0, 0, "1" + text(124) + text(126)}, {0, 24, "24" + text(124)}, {0, 25, "1" + text(125)},
        {0, 743, "30" + text(125)},          {0, 744, text(211)},       {1, 744, text(123)},
    };
    for (const Case& c : cases) {
        quorvel::LegionMemberInfo m;
        m.online = c.online;
        m.hoursOffline = c.hours;
        EXPECT_EQ(LegionMembers::columnText(m, 2), c.want) << c.hours << " h";
    }
    Member m;
    m.first = 7;
    m.second = 8;
    LegionMembers* p = members(1, membersBody(1, 1, {m}));
    ASSERT_NE(p, nullptr);
    // Listed in the order the taps bring them: views 1, 2 and back to 0. The titles' numbers do
    // not follow the views' numbers: view 1 shows biaoti2 and view 0 plain biaoti.
    const char* shownTitle[] = {"biaoti2", "biaoti1", "biaoti"};
    const std::string column[] = {"8", text(123), "7"};
    // The third tap wraps round to the view the page started with, which the last expectation
    // confirms.
    for (int i = 0; i < 3; ++i) {
        p->onComponentClicked("qiehuan", p->getSurface()->findComponent("qiehuan"));
        EXPECT_EQ(label(p, 0, "5"), column[i]) << "view " << p->getView();
        for (const char* t : {"biaoti", "biaoti1", "biaoti2"}) {
            EXPECT_EQ(visible(p->getSurface(), t), std::string(t) == shownTitle[i]) << t << " in view " << p->getView();
        }
    }
    EXPECT_EQ(p->getView(), 0);
}

TEST_F(LegionMembersTest, ActionRepliesShowTheirTextOrTheServers) {
    LegionMembers* p = members(0, membersBody(1, 1, someMembers(2)));
    ASSERT_NE(p, nullptr);
    using namespace quorvel::msg::legion;
    // Each reply type with the key of its own text. Keys 114 and 115 are for the dismissal and the
    // hand-over, the reverse of the order in which the types stand here.
    const std::pair<uint16_t, int> cases[] = {
        {kPromoted, 112}, {kDemoted, 113}, {kTransferred, 115}, {kKickedOut, 114}, {kResigned, 116}};
    for (const auto& [type, key] : cases) {
        deliver(type, nettest::Body());
        EXPECT_EQ(noticeText(), text(key)) << std::hex << type;
        // A refusal shows the server's words unchanged, markup characters included, in place of
        // the page's own text.
        deliver(type, itemstest::ItemsTest::refusal("Not <b>now</b>"), 1);
        EXPECT_EQ(noticeText(), "Not <b>now</b>") << std::hex << type;
    }
    EXPECT_NE(p->rowAt(1), nullptr) << "the list is not touched";
}

TEST_F(LegionMembersTest, LegionChangesRefreshInPlaceAndSetTheManagementButtons) {
    LegionMembers* p = members(1, membersBody(2, 1, someMembers(3)));
    ASSERT_NE(p, nullptr);
    // Kept to compare the pointer later: a refresh in place fills this very node again and does
    // not build a new one.
    ui::UEPFileNode* first = p->rowAt(0);
    EXPECT_TRUE(visible(p->getSurface(), "sh"));
    auto* center = quorvel::LegionNotifyCenter::getInstance();
    // Each of these codes asks for the current page again, silently. The silent state lasts from
    // the notification until the reply has come.
    for (int code : {4, 5, 7, 8}) {
        center->notify(code, -1);
        EXPECT_TRUE(p->isSilentRefresh()) << code;
        ASSERT_EQ(sentTypes(1), std::vector<uint16_t>{quorvel::msg::legion::kMembers}) << code;
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "no wait indicator";
        forget();
        // The list grows from three rows to four, stays there, and shrinks to two at code 8. That
        // covers both adding a row to a kept list and taking surplus rows away.
        std::vector<Member> now = someMembers(code == 8 ? 2 : 4);
        now[0].name = "Renamed " + std::to_string(code);
        deliver(quorvel::msg::legion::kMembersReply, membersBody(2, 1, now));
        EXPECT_FALSE(p->isSilentRefresh());
        EXPECT_EQ(p->rowAt(0), first) << "row 0 kept, filled again";
        EXPECT_EQ(label(p, 0, "1"), now[0].name);
        EXPECT_EQ(p->rowAt(3) != nullptr, code != 8) << code;
        EXPECT_EQ(p->rowAt(2) != nullptr, code != 8) << code;
    }
    // Code 6 sets the buttons by the position the player holds now.
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = 2;
    center->notify(6, 0);
    for (const char* b : {"sh", "tjcy", "cygl"}) EXPECT_FALSE(visible(p->getSurface(), b)) << b;
    // Code 6 also makes the window send a request, so the page's own is counted among them and not
    // expected to be alone.
    const std::vector<uint16_t> asked = sentTypes(2);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), quorvel::msg::legion::kMembers), 1) << "the window asks its own";
    // Answers the refresh that is still open before the next code asks for another.
    deliver(quorvel::msg::legion::kMembersReply, membersBody(2, 1, someMembers(3)));
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = 1;
    center->notify(6, 0);
    for (const char* b : {"sh", "tjcy", "cygl"}) EXPECT_TRUE(visible(p->getSurface(), b)) << b;
    // Codes 1-3 close the legion window.
    center->notify(2, 0);
    frame();
    frame();
    EXPECT_NE(hudStack()->getCurrentMenu(), window);
}

// On page 3 the row index and the tag lie far apart. A row added by a refresh must take its tag
// from the page as well, or a tap on it would lead to the wrong member or to none.
TEST_F(LegionMembersTest, TheRowOfAnInPlaceRefreshOfPageThreeNamesItsMember) {
    LegionMembers* p = members(0, membersBody(3, 1, someMembers(1)));
    ASSERT_NE(p, nullptr);
    // Leaves page 1 by a direct request; the change that follows must then refresh page 3 and not
    // the first page.
    p->requestPage(3);
    deliver(quorvel::msg::legion::kMembersReply, membersBody(3, 3, someMembers(1, 7000)));
    quorvel::LegionNotifyCenter::getInstance()->notify(4, 0);
    std::vector<Member> more = someMembers(2, 7000);
    more[1].position = 5;
    deliver(quorvel::msg::legion::kMembersReply, membersBody(3, 3, more));
    ui::UEPToggleButton* added = toggleOf(p, 1);
    ASSERT_NE(added, nullptr);
    // Page 3, row 1: 3 * 100 + 1.
    EXPECT_EQ(added->getTag(), 301);
    legionmanagetest::popups().clear();
    p->onComponentClicked("LegionItem", added);
    ASSERT_EQ(legionmanagetest::popups().size(), 1u);
    // Option 18 comes last and is offered to the commander over a lower member, so finding it
    // shows that the tag was resolved to a member of this page.
    EXPECT_EQ(legionmanagetest::popups()[0].back(), 18) << "the member of page 3, position 5";
}

TEST_F(LegionMembersTest, ALongerPageIsCutSoThatTagsStayDistinct) {
    // With 100 tags to a page, rows 0 to 99 take 100 to 199. The 101st member would get 200, the
    // tag of page 2's first row, and is left out.
    LegionMembers* p = members(1, membersBody(2, 1, someMembers(101), 150));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->rowAt(99), nullptr);
    EXPECT_EQ(p->getList()->getContentByTag(200), nullptr) << "no row takes page 2's first tag";
    EXPECT_EQ(p->rowAt(99)->getTag(), 199);
}

// Given to the page as its caravan query. The base TearDown sets the query back to null, so it
// does not outlast the test.
bool caravanOpen() { return true; }

TEST_F(LegionMembersTest, TheCaravanRouteWindowsPageOffersTheCaravanOnlyAndClosesItself) {
    ASSERT_TRUE(enter());
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = 1;
    LegionMembers::setCaravanQuery(&caravanOpen);
    auto* host = sg2d::SGNode::create();
    game->addChild(host);
    // Without a window or a notify center the page stands alone. It has to cope with both being
    // null and to close itself.
    LegionMembers* p = LegionMembers::create(nullptr, nullptr);
    ASSERT_NE(p, nullptr);
    // Tag 100 is how the end of the test finds out whether the page has gone.
    host->addChild(p, 0, 100);
    // Position 1 would show these three buttons in the legion window; here the caravan hides them.
    for (const char* b : {"sh", "tjcy", "cygl"}) EXPECT_FALSE(visible(p->getSurface(), b)) << b;
    Member own;
    own.roleId = quorvel::g_loginInfo->roleId;
    own.position = 1;
    Member other;
    other.position = 5;
    deliver(quorvel::msg::legion::kMembersReply, membersBody(1, 1, {own, other}));
    p->onComponentClicked("LegionItem", toggleOf(p, 1));
    ASSERT_EQ(legionmanagetest::popups().size(), 1u);
    // Source 7, then option 26 alone, although position 1 over position 5 would be offered the
    // management actions in the legion window.
    EXPECT_EQ(legionmanagetest::popups()[0], (std::vector<int64_t>{7, 26}));
    // A tap on the player's own row gives a notice and still opens the popup, here with 19 but
    // without the 22 that the legion window adds.
    p->onComponentClicked("LegionItem", toggleOf(p, 0));
    EXPECT_EQ(noticeText(), quorvel::UITextLookup::get(6, 288));
    ASSERT_EQ(legionmanagetest::popups().size(), 2u);
    EXPECT_EQ(legionmanagetest::popups()[1], (std::vector<int64_t>{7, 19})) << "resign, but no quit";
    // No legion window: "close" takes the page away.
    p->onComponentClicked("close", p->getSurface()->findComponent("close"));
    frame();
    frame();
    EXPECT_EQ(host->getChildByTag(100), nullptr);
    host->removeFromParent();
}

// The route window's INVITE ESCORT makes the member list by name: a page
// that offers the caravan invitation over another member.
TEST_F(LegionMembersTest, TheCaravanRouteWindowsMemberListIsMadeByName) {
    ASSERT_TRUE(enter());
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = 1;
    // Registers the window names, which make() needs in order to find the caravan list.
    quorvel::registerLegionManagePages();
    quorvel::MenuController* list = quorvel::MenuOpeners::make(LegionMembers::kCaravanWindow, quorvel::MenuArgs({0, 0}));
    ASSERT_NE(list, nullptr) << "a window registered by that name";
    game->addChild(list, 0, 100);
    // The list must hold the page as its one child; any other number of children gives null and
    // fails the assertion below.
    LegionMembers* p = list->getChildrenCount() == 1 ? dynamic_cast<LegionMembers*>(
                                                           static_cast<sg2d::SGNode*>(list->getChildren()->objectAtIndex(0)))
                                                     : nullptr;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(sentOf(quorvel::msg::legion::kMembers, 1).size(), 1u) << "page 1 asked";
    Member other;
    other.position = 5;
    deliver(quorvel::msg::legion::kMembersReply, membersBody(1, 1, {other}));
    p->onComponentClicked("LegionItem", toggleOf(p, 0));
    ASSERT_EQ(legionmanagetest::popups().size(), 1u);
    EXPECT_EQ(legionmanagetest::popups()[0], (std::vector<int64_t>{7, 26})) << "the caravan invitation only";
    list->removeFromParent();
    frame();
    // This test sets no query, so the open state has to come from the list itself and end with it.
    EXPECT_FALSE(LegionMembers::caravanOpen()) << "gone with its list";
}

}  // namespace

namespace {

// The real action list over a member's row, as the player meets it.
class LegionMemberActionsTest : public LegionMembersTest {
protected:
    // The order matters: the base set-up registers the recorder, and registering the features
    // afterwards puts the real list back in its place.
    void SetUp() override {
        LegionMembersTest::SetUp();
        quorvel::registerFeatures();  // the social feature's own action list
    }
    // Returns whatever is on top of the stack as an action list, so null means that no list
    // opened.
    quorvel::FunctionMenu* actionsOver(LegionMembers* p) {
        p->onComponentClicked("LegionItem", toggleOf(p, 0));
        frame();
        return dynamic_cast<quorvel::FunctionMenu*>(hudStack()->getCurrentMenu());
    }
    // Options and rows run in parallel, so the index of the wanted id also finds its row. An id
    // that is not offered fails the test and does not pass unnoticed.
    void press(quorvel::FunctionMenu* menu, int option) {
        const auto& options = menu->getOptions();
        for (size_t i = 0; i < options.size(); ++i) {
            if (options[i].id != option) continue;
            auto* c = dynamic_cast<qv_uiedit::UEComponent*>(menu->getRows().at(i)->findChildByName("pindao", true));
            ASSERT_NE(c, nullptr);
            menu->onComponentClicked("pindao", c);
            return;
        }
        FAIL() << "no option " << option;
    }
};

TEST_F(LegionMemberActionsTest, ATapBesideTheListClosesItAndTheWindowStaysUsable) {
    LegionMembers* p = members(1, membersBody(1, 1, someMembers(1)));
    ASSERT_NE(p, nullptr);
    quorvel::FunctionMenu* menu = actionsOver(p);
    ASSERT_NE(menu, nullptr);
    // The click goes straight to the handler here; the next test sends a real touch through the
    // screen.
    menu->onComponentClicked("totalcontainers", menu->getSurface()->findComponent("totalcontainers"));
    frame();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), window) << "the list went, the legion window is on top";
    ASSERT_NE(actionsOver(p), nullptr) << "the row opens it again";
}

TEST_F(LegionMemberActionsTest, ARealTapBesideTheListClosesIt) {
    LegionMembers* p = members(1, membersBody(1, 1, someMembers(1)));
    ASSERT_NE(p, nullptr);
    // Beside the list, right of it, above and below, where the player's
    // finger lands; a side off the screen is left out.
    const float fx[] = {1.4f, 0.5f, 0.5f};
    const float fy[] = {0.5f, -0.3f, 1.3f};
    int tapped = 0;
    for (int side = 0; side < 3; ++side) {
        quorvel::FunctionMenu* menu = actionsOver(p);
        ASSERT_NE(menu, nullptr);
        ui::UEPCanvas* box = menu->getFrame();
        const sg2d::SGSize size = box->getContentSize();
        const sg2d::SGPoint world = box->convertToWorldSpace(sg2d::SGPoint(size.width * fx[side], size.height * fy[side]));
        // World coordinates count y from the bottom and a tap counts it from the top, so 100 on a
        // screen 480 high becomes 380.
        const float x = world.x, y = float(targetHeight()) - world.y;
        if (x < 0 || x >= targetWidth() || y < 0 || y >= targetHeight()) {
            // A side that cannot be touched still has its list open. It is closed here so that the
            // next round can open a new one.
            menu->close();
            frame();
            frame();
            continue;
        }
        // Named in full because the test bed declares a tap() of its own with other parameters,
        // which hides this one.
        uitest::UIFixture::tap(x, y);
        frame();
        frame();
        EXPECT_EQ(hudStack()->getCurrentMenu(), window) << "side " << side << " at " << x << "," << y;
        ++tapped;
    }
    // Keeps the test from passing with nearly every side skipped as off the screen.
    EXPECT_GE(tapped, 2);
}

TEST_F(LegionMemberActionsTest, InfoWaitsForItsAnswerOrItsTimeOutAndTheWindowStillCloses) {
    LegionMembers* p = members(1, membersBody(1, 1, someMembers(1)));
    ASSERT_NE(p, nullptr);
    quorvel::FunctionMenu* menu = actionsOver(p);
    ASSERT_NE(menu, nullptr);
    press(menu, quorvel::FunctionMenu::kInfo);
    frame();
    ASSERT_EQ(sentOf(0x2206, 1).size(), 1u);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    // No answer: the wait ends by its time-out, with a word.
    runSeconds(quorvel::notice::kWaitSeconds + 1);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(noticeText(), quorvel::UITextLookup::get(15, 16));
    EXPECT_EQ(hudStack()->getCurrentMenu(), window);
    // A refusal ends the next one at once.
    menu = actionsOver(p);
    ASSERT_NE(menu, nullptr);
    press(menu, quorvel::FunctionMenu::kInfo);
    frame();
    // The reply has the number of the request plus one, and flag 1 makes it a refusal. The wait
    // must end with it and not run on to its limit.
    ASSERT_TRUE(dispatch(0x2207, itemstest::ItemsTest::refusal("Not found"), 1));
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(noticeText(), "Not found");
    // And the window's X closes it.
    window->onComponentClicked("close", window->getSurface()->findComponent("close"));
    frame();
    frame();
    // Goes down through all the menus on the stack, since the window could still be there beneath
    // another one. With an empty stack there is nothing to check.
    for (quorvel::MenuController* w = hudStack()->getCurrentMenu(); w != nullptr; w = w->getPreviousMenu()) {
        EXPECT_NE(w, window) << "closed by its X";
    }
}

}  // namespace
