// The manor panels on the manor window's layout: the own record in the
// shared labels and the bar, the views' visibilities, the restore countdown
// and the renewal cooldown; and the friends' list on the same layout.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorFriend.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/features/manor/ManorSelf.h"
#include "game/net/ManorMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollList.h"
#include "tests/game/features/manor/ManorTestSupport.h"

namespace {

using namespace manortest;
using quorvel::ManorBaseData;

// The panels write into one shared surface, so these tests mostly read results back from its named
// components rather than from the panel. The surface and the record are raw pointers on which the
// fixture holds its own reference from SetUp to TearDown.
class ManorPanelsTest : public ManorTest {
protected:
    // The base SetUp has to come first, since it mounts the pack that holds the layout loaded
    // here.
    void SetUp() override {
        ManorTest::SetUp();
        surface = ui::UEEditDecode::shared()->loadSurface(quorvelLayout);
        ASSERT_NE(surface, nullptr);
        surface->retain();
        if (auto* bar = dynamic_cast<qv::UICompoment*>(surface->findComponent("tutiao"))) {
            // The bar's full length travels in its user data as an integer cast to a pointer.
            // Binding a panel changes the component's own width, so that width can't tell how long
            // a full bar is.
            bar->setUserData(reinterpret_cast<void*>(intptr_t(kBarW)));
        }
        // The figures are chosen to give checkable results: 120 of 400 is three tenths of the bar,
        // one play of three leaves two missing so the restore clock shows, and 59.9 seconds tells
        // cutting from rounding.
        record = ManorBaseData::create();
        record->retain();
        record->setName("Wren's Meadow");
        record->setLevel(3);
        record->setExp(120);
        record->setExpMax(400);
        record->setIncomeBonus(15);
        record->setPlaysLeft(1);
        record->setPlaysMax(3);
        record->setRestoreSeconds(59.9f);
    }
    // googletest runs TearDown even when an assertion in SetUp has failed, so either pointer can
    // still be null here. Both references are dropped before the base takes its world down.
    void TearDown() override {
        if (record != nullptr) record->release();
        if (surface != nullptr) surface->release();
        ManorTest::TearDown();
    }
    // A missing bar gives -1, which can't be mistaken for an empty bar's 0. The cast drops any
    // fraction of a pixel.
    int barWidth() {
        auto* bar = dynamic_cast<qv::UICompoment*>(surface->findComponent("tutiao"));
        return bar != nullptr ? int(bar->getWidth()) : -1;
    }
    std::string expText() {
        auto* c = dynamic_cast<ui::UEPCanvas*>(surface->findComponent("expshow"));
        return c != nullptr && c->getCenterLabel() != nullptr ? c->getCenterLabel()->getString() : "<none>";
    }

    // The path leaves out the "/ui_edit/" prefix under which writePack stores the layout in the
    // pack.
    static constexpr const char* quorvelLayout = "zhuanyuan/ui_zhuangyuan1.gui.xml";
    ui::UESurfaceNode* surface = nullptr;
    ManorBaseData* record = nullptr;
};

// No tick or frame runs between bind and the checks, so bind itself has to write every value. The
// bar is 200 * 120 / 400 = 60 pixels wide.
TEST_F(ManorPanelsTest, TheOwnPanelWritesTheRecordIntoTheSharedLabels) {
    quorvel::ManorSelf* own = quorvel::ManorSelf::create();
    own->bind(record, surface);
    EXPECT_EQ(textOf(surface, "name"), "Wren's Meadow");
    EXPECT_EQ(textOf(surface, "level"), "Lv.3");
    EXPECT_EQ(expText(), "120/400");
    EXPECT_EQ(barWidth(), 60);
    EXPECT_EQ(textOf(surface, "shouyi"), "Income+15%");
    EXPECT_EQ(textOf(surface, "csxs1"), "x1");
    // Whole seconds: 59.9 s still reads 0:0:59.
    EXPECT_EQ(textOf(surface, "jtsj"), "00:00:59");
    // The panel takes the fields' canvas's place.
    qv_uiedit::UEComponent* fields = surface->findComponent("zhuangyuan ");
    // The name looked up ends in a space, exactly as windowLayout writes it; keep the two in step.
    // The 520 expected below is that canvas's width in the layout.
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(own->getPosition().x, fields->getPosition().x);
    EXPECT_EQ(own->getContentSize().width, 520);
}

// A needed experience of zero must not be divided by: the bar is then empty, even with 50 points
// gained.
TEST_F(ManorPanelsTest, TheBarIsEmptyWhenTheLevelNeedsNothing) {
    struct Case {
        uint32_t exp, expMax;
        int width;
    };
    // One third of 200 is 66.67, which reads as 66. The surface is shared by all the cases, so
    // 400/400 follows a bar of width 0 and still has to reach the full width, which shows that the
    // share is taken of the stored length and not of the current one.
    for (const Case& c : {Case{0, 0, 0}, Case{50, 0, 0}, Case{0, 400, 0}, Case{400, 400, kBarW}, Case{1, 3, 66}}) {
        record->setExp(c.exp);
        record->setExpMax(c.expMax);
        quorvel::ManorSelf* own = quorvel::ManorSelf::create();
        own->bind(record, surface);
        EXPECT_EQ(barWidth(), c.width) << c.exp << "/" << c.expMax;
        // The text still names both figures.
        EXPECT_EQ(expText(), std::to_string(c.exp) + "/" + std::to_string(c.expMax));
    }
}

// With one play of three left the clock label and its icon show; with three of three both must go,
// while the count of plays stays.
TEST_F(ManorPanelsTest, TheOwnLayoutShowsTheRestoreClockOnlyWhileAPlayIsMissing) {
    quorvel::ManorSelf* own = quorvel::ManorSelf::create();
    own->bind(record, surface);
    for (const char* name : {"button1", "button2", "zck", "zcz", "jtsj", "hfsj1", "yj1", "csxs1", "hykb"}) {
        EXPECT_TRUE(shown(surface, name)) << name;
    }
    for (const char* name : {"button3", "back", "hyname", "hylevel", "dh11", "xxxs", "xxxsts", "zckb"}) {
        EXPECT_FALSE(shown(surface, name)) << name;
    }
    auto* group = dynamic_cast<qv::UICompoment*>(surface->findComponent("zck"));
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->isTouchEnabled());
    record->setPlaysLeft(3);
    // The change in the record is brought to the surface by calling applyLayout again; a second
    // bind isn't needed.
    own->applyLayout();
    EXPECT_FALSE(shown(surface, "jtsj"));
    EXPECT_FALSE(shown(surface, "hfsj1"));
    EXPECT_TRUE(shown(surface, "csxs1"));
}

// The friend's panel is bound after the own one on the same surface, so whatever it doesn't set
// keeps the own panel's state. The group zck is hidden while its children still report visible,
// because each component answers for its own flag and not for its parent's.
TEST_F(ManorPanelsTest, AFriendsPanelLeavesTheGameRowAsTheOwnManorSetIt) {
    quorvel::ManorSelf* own = quorvel::ManorSelf::create();
    own->bind(record, surface);
    quorvel::ManorFriend* theirs = quorvel::ManorFriend::create();
    theirs->setFriendName("Rowan");
    theirs->setFriendLevel(5);
    theirs->bind(record, surface);
    EXPECT_FALSE(shown(surface, "zck"));
    for (const char* name : {"zcz", "jtsj", "csxs1", "yj1", "hfsj1"}) EXPECT_TRUE(shown(surface, name)) << name;
    for (const char* name : {"button3", "back", "hyname", "hylevel", "hykb"}) EXPECT_TRUE(shown(surface, name)) << name;
    for (const char* name : {"button1", "button2", "dh11", "zckb"}) EXPECT_FALSE(shown(surface, name)) << name;
    EXPECT_EQ(textOf(surface, "hyname"), "Rowan");
    EXPECT_EQ(textOf(surface, "hylevel"), "Lv.5");
    // The shared labels keep the own manor.
    EXPECT_EQ(textOf(surface, "name"), "Wren's Meadow");
    EXPECT_EQ(textOf(surface, "level"), "Lv.3");
}

// Taking 0.5 from 0.3 would give -0.2, so the countdown has to stop at zero. The two further ticks
// at zero must not ask for the plays again.
TEST_F(ManorPanelsTest, TheRestoreCountdownAsksForThePlaysOnceAndStopsAtZero) {
    record->setRestoreSeconds(0.3f);
    quorvel::ManorSelf* own = quorvel::ManorSelf::create();
    own->bind(record, surface);
    // Drops whatever was sent up to the bind, so that only the ticks' messages are counted.
    forget();
    own->onTick(0.5f);
    EXPECT_EQ(record->getRestoreSeconds(), 0.0f);
    EXPECT_EQ(textOf(surface, "jtsj"), "00:00:00");
    own->onTick(0.5f);
    own->onTick(0.5f);
    // A marker after the ticks: everything they sent arrived before it.
    quorvel::SendHandler::sendManor6314();
    ASSERT_EQ(sentOf(quorvel::msg::manor::kFriendRefresh, 1).size(), 1u);
    int plays = 0;
    // The count runs over everything sent instead of waiting for one message, so a second request
    // would show up as 2.
    for (const worldtest::Sent& s : sent()) plays += s.type == 0x6311 ? 1 : 0;
    EXPECT_EQ(plays, 1);
}

// Going from 0.2 past the end gives exactly zero, so an exact comparison works. 1.2 - 0.5 isn't
// exact in floats and needs the tolerant one.
TEST_F(ManorPanelsTest, TheCooldownEndsAtZeroNeverBelow) {
    quorvel::ManorSelf* own = quorvel::ManorSelf::create();
    own->bind(record, surface);
    own->setCooldown(0.2f);
    own->onTick(0.5f);
    EXPECT_EQ(own->getCooldown(), 0.0f);
    own->setCooldown(1.2f);
    own->onTick(0.5f);
    EXPECT_FLOAT_EQ(own->getCooldown(), 0.7f);
}

// The casts cut 0x12345 to 0x2345 and 0x1ff to 0xff, and the getters have to return every bit that
// is left. A new record starts with an empty name and no plays.
TEST_F(ManorPanelsTest, TheRecordsSettersKeepTheLowBitsOnly) {
    ManorBaseData* r = ManorBaseData::create();
    EXPECT_EQ(r->getName(), "");
    EXPECT_EQ(r->getPlaysMax(), 0);
    r->setLevel(uint16_t(0x12345));
    r->setPlaysLeft(uint8_t(0x1ff));
    EXPECT_EQ(r->getLevel(), 0x2345);
    EXPECT_EQ(r->getPlaysLeft(), 0xff);
}

// --- the friends' list -------------------------------------------------------

class ManorFriendListTest : public ManorPanelsTest {
protected:
    // Passes a page through the client's own decoder and hands the result straight to the list,
    // with no connection involved. The message only enters the body when there are no rows.
    void read(uint8_t pages, uint8_t page, const std::vector<Friend>& rows, const std::string& message = "") {
        std::unique_ptr<quorvel::NetPackage> p(
            nettest::receivedPacket(0xd047, 0, pageBody(pages, page, rows, message).bytes()));
        quorvel::ManorFriendPageReply reply;
        ASSERT_TRUE(reply.decode(p.get()));
        list->readPage(reply);
    }
    void SetUp() override {
        ManorPanelsTest::SetUp();
        list = quorvel::ManorFriendList::create(surface);
        list->retain();
    }
    // The list was created on the surface, so it is released before the base lets the surface go.
    void TearDown() override {
        if (list != nullptr) list->release();
        ManorPanelsTest::TearDown();
    }
    // Gives null as long as no page has built a list, so tests assert on the row before using it.
    quorvel::ManorFriendListItem* row(int i) {
        return list->getList() != nullptr ? dynamic_cast<quorvel::ManorFriendListItem*>(list->getList()->getItemAt(i))
                                          : nullptr;
    }
    quorvel::ManorFriendList* list = nullptr;
};

// The server counts pages from 1 and the scroll list from 0, so page 1 becomes index 0 and the
// next request carries page 2, the second byte of "3202".
TEST_F(ManorFriendListTest, TheFirstPageIsIndexZeroAndTheNextAsksForPageTwo) {
    read(3, 1, friends(7));
    ui::UIScrollList* paged = list->getList();
    ASSERT_NE(paged, nullptr);
    EXPECT_EQ(paged->getCurrentPage(), 0);
    EXPECT_EQ(paged->getPageCount(), 3);
    // Seven friends: one page seven rows high.
    EXPECT_EQ(paged->getItemsPerPage(), 7);
    EXPECT_EQ(int(paged->getContentSize().height), 7 * 30);
    forget();
    EXPECT_TRUE(list->handleClick(ui::UIScrollList::kDownName));
    std::vector<worldtest::Sent> asked = sentOf(quorvel::msg::manor::kFriendPage, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, "3202");
    EXPECT_FALSE(list->handleClick("tjhybut"));
}

// The flag isn't a plain truth value: 2 hides the marker just as 0 does. Hiding goes by the
// friend's id, not by the row's position.
TEST_F(ManorFriendListTest, OnlyAFlagOfOneShowsTheWaterMark) {
    std::vector<Friend> rows = {{7001, "Rowan", 1}, {7002, "Cora", 2}, {7003, "Dag", 0}};
    read(1, 1, rows);
    const bool marked[] = {true, false, false};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(row(i), nullptr) << i;
        ASSERT_NE(row(i)->getWaterMark(), nullptr);
        EXPECT_EQ(row(i)->getWaterMark()->isVisible(), marked[i]) << rows[size_t(i)].name;
    }
    list->hideWaterMark(7001);
    EXPECT_FALSE(row(0)->getWaterMark()->isVisible());
    list->hideWaterMark(9999);  // no such friend: nothing
    // The next page reply draws the marker from the flag again.
    read(1, 1, rows);
    EXPECT_TRUE(row(0)->getWaterMark()->isVisible());
}

// The request's body is the id as four little-endian bytes: 7002 is 0x1b5a, sent as 5a 1b 00 00.
TEST_F(ManorFriendListTest, SelectingARowVisitsTheFriendAndMarksIt) {
    read(1, 1, friends(3));
    forget();
    list->getList()->selectIndex(1, false);
    std::vector<worldtest::Sent> visit = sentOf(quorvel::msg::manor::kVisit, 1);
    ASSERT_EQ(visit.size(), 1u);
    EXPECT_EQ(visit[0].body, "5a1b0000");
    EXPECT_EQ(list->getSelectedFriendId(), 7002u);
    ASSERT_NE(row(1)->getMark(), nullptr);
    EXPECT_TRUE(row(1)->getMark()->isChecked());
    list->deselect();
    EXPECT_FALSE(row(1)->getMark()->isChecked());
    EXPECT_EQ(list->findItem(7003), row(2));
    EXPECT_EQ(list->findItem(1), nullptr);
}

// Had the markup been parsed, the plain text would no longer contain "<f color", so finding it
// proves the escaping. A selected id of 0 stands for no selection, and a page with rows hides the
// message canvas again.
TEST_F(ManorFriendListTest, AnEmptyPageShowsTheServersMessageEscaped) {
    read(1, 1, {}, "No friends <f color=\"ffff0000\">yet</f>");
    EXPECT_TRUE(shown(surface, "hyhcsm"));
    qv_uiedit::UEComponent* canvas = surface->findComponent("hyhcsm");
    auto* text = dynamic_cast<quorvel::TextShow*>(canvas->getChildByTag(quorvel::ManorFriendList::kMessageTag));
    ASSERT_NE(text, nullptr);
    // The markup stays text: no tag of the server's opens.
    EXPECT_NE(text->getPlainText().find("<f color"), std::string::npos);
    EXPECT_EQ(list->getSelectedFriendId(), 0u);
    read(1, 1, friends(2));
    EXPECT_FALSE(shown(surface, "hyhcsm"));
}

}  // namespace
