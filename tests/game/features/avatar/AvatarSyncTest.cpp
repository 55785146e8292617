// The avatar synchronisation page: rows in key order with their states and
// cost colours, a step up and its level-up effect, refusals, and lists that
// shrink to nothing.
#include "game/features/avatar/AvatarSync.h"

#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/features/avatar/AvatarTestSupport.h"

namespace {

using namespace quorvel;
using avatartest::AvatarTest;
using avatartest::SyncEntry;
namespace m = msg::avatar;

// Reaches the synchronisation page through the frame's third tab, feeds it lists and step-up
// replies, and reads the result back from its rows. openSync() stores the page that the row
// helpers then use, so it must succeed before any of them is called. Rows are read by their place
// in key order, not by the order of the entries sent. After a list is received, a frame is run
// before its rows are read or pressed.
class AvatarSyncTest : public AvatarTest {
protected:
    AvatarSync* openSync() {
        AvatarMenuUI* frame = openFrame();
        if (frame == nullptr) return nullptr;
        click(frame, frame->getSurface(), "num3");
        frames(1);
        page = dynamic_cast<AvatarSync*>(frame->getPages()->getCurrentMenu());
        return page;
    }
    // A missing row or label gives "(none)", so a failed comparison prints that instead of
    // crashing; a label that is there but blank gives "".
    std::string rowText(int i, const char* name) {
        ui::UEPFileNode* row = page->getRow(i);
        ui::UEPLabel* l = row != nullptr ? row->findLabel(name) : nullptr;
        return l != nullptr ? l->getText() : "(none)";
    }
    // The row itself must exist. A component that is missing reads the same as one that is hidden.
    bool rowShows(int i, const char* name) {
        qv_uiedit::UEComponent* c = page->getRow(i)->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    bool red(int i, const char* name) {
        sg2d::SGLabelNativeFont* f = page->getRow(i)->findLabel(name)->getLabel();
        const sg2d::sgColor3B c = f->getColor();
        return c.r == 255 && c.g == 0 && c.b == 0;
    }
    void press(int i, const char* original) {
        // The button is looked up by its layout name, but the click carries the name it holds now,
        // which can differ once the page has filled the row.
        qv_uiedit::UEComponent* c = page->getRow(i)->findComponent(original);
        page->onComponentClicked(c->getName(), c);
    }
    AvatarSync* page = nullptr;
};

TEST_F(AvatarSyncTest, RowsFollowTheKeysShowTheirStatesAndMarkShortCostsRed) {
    ASSERT_NE(openSync(), nullptr);
    // Opening the page has already asked for the list, and the wait lasts until the reply.
    EXPECT_TRUE(waiting());
    // Five entries make four rows, as key 7 comes twice. Keys sort as signed numbers: -3 comes
    // first, where its unsigned form, 4294967293, would come last. The closing 100 and 20 are the
    // owned amounts the costs are held against.
    receive(m::kSyncListReply, avatartest::syncList({{7, 501, "seven", 1, 100, 21},
                                                     {-3, 502, "minus", 0, 101, 20},
                                                     {12, 503, "twelve", 2},
                                                     {7, 504, "seven again", 1},
                                                     {30, 505, "odd", 3}},
                                                    100, 20));
    frames(1);
    EXPECT_FALSE(waiting());
    ASSERT_EQ(page->getRowCount(), 4);
    EXPECT_EQ(rowText(0, "3"), "minus");
    EXPECT_EQ(rowText(1, "3"), "seven again") << "the later of a repeated key";
    EXPECT_EQ(rowText(2, "3"), "twelve");
    EXPECT_EQ(textOf(page->getSurface(), "3"), "100");
    EXPECT_EQ(textOf(page->getSurface(), "4"), "20");

    // The rows stand for states 0, 1, 2 and 3 in turn. State 3 is none the page knows, so it gets
    // no level text and no button, rather than those of a neighbouring state.
    struct State {
        int row;
        const char* level;
        bool study, upgrade, max;
    } states[] = {{0, "unlearned", true, false, false}, {1, "Lv3", false, true, false},
                  {2, "Lv3(MAX)", false, false, true}, {3, "", false, false, false}};
    for (const State& st : states) {
        SCOPED_TRACE(st.row);
        EXPECT_EQ(rowText(st.row, "4"), st.level);
        EXPECT_EQ(rowShows(st.row, "11"), st.study);
        EXPECT_EQ(rowShows(st.row, "7"), st.upgrade);
        EXPECT_EQ(rowShows(st.row, "manji"), st.max);
        EXPECT_FALSE(rowShows(st.row, "8"));
        EXPECT_FALSE(rowShows(st.row, "12"));
    }
    EXPECT_TRUE(red(0, "9")) << "101 above 100";
    EXPECT_FALSE(red(0, "10")) << "20 equal to 20";
    // Row 1's cost is the default 10 of the later key 7 entry; the earlier one's was 100.
    EXPECT_FALSE(red(1, "9"));
}

TEST_F(AvatarSyncTest, AStepUpPlaysTheEffectOnceAndAsksAgainARefusalEndsTheWait) {
    ASSERT_NE(openSync(), nullptr);
    receive(m::kSyncListReply, avatartest::syncList({{1, 501, "one", 1}, {2, 502, "two", 0}}));
    frames(1);
    forget();
    press(1, "11");
    // Row 1 is key 2 with id 502, which is 0x1F6, sent as four bytes with the lowest first.
    EXPECT_EQ(sentOf(m::kSyncUpgrade, 1).at(0).body, "f6010000");
    EXPECT_TRUE(waiting());
    receive(m::kSyncUpgradeReply, nettest::Body(), 1);
    EXPECT_FALSE(waiting()) << "a refusal ends the wait";
    EXPECT_EQ(page->getChildByTag(AvatarSync::kEffectTag), nullptr);
    EXPECT_EQ(noticeText(), "Not raised.") << "without the server's reason, ours";
    EXPECT_EQ(noticeRgb(), 0xFF0000);
    nettest::Body why;
    why.str("Too few <b>shards</b>.");
    receive(m::kSyncUpgradeReply, why, 1);
    EXPECT_EQ(noticeText(), "Too few <b>shards</b>.") << "the server's reason, as it stands";

    // Cleared again so that the one request found after the accepted step up is the page asking
    // for the list anew, not the step up itself.
    forget();
    receive(m::kSyncUpgradeReply);
    EXPECT_NE(page->getChildByTag(AvatarSync::kEffectTag), nullptr);
    EXPECT_EQ(sentTypes(1), (std::vector<uint16_t>{m::kSyncList}));
    EXPECT_TRUE(waiting());

    // The new list's buttons carry its own ids.
    receive(m::kSyncListReply, avatartest::syncList({{1, 601, "one", 1}}));
    frames(1);
    forget();
    press(0, "7");
    // 601 is 0x259. Had the row kept its button from the first list, 501 would go out as f5010000.
    EXPECT_EQ(sentOf(m::kSyncUpgrade, 1).at(0).body, "59020000");
}

TEST_F(AvatarSyncTest, AShorterListDropsItsRowsAndAnEmptyOneShowsNone) {
    ASSERT_NE(openSync(), nullptr);
    receive(m::kSyncListReply, avatartest::syncList({{1, 501, "a", 1}, {2, 502, "b", 1}, {3, 503, "c", 1}}));
    frames(1);
    ASSERT_NE(page->getRow(2), nullptr);
    receive(m::kSyncListReply, avatartest::syncList({{1, 501, "a", 1}}));
    frames(1);
    EXPECT_EQ(page->getRowCount(), 1);
    EXPECT_EQ(page->getRow(1), nullptr);
    EXPECT_EQ(page->getRow(2), nullptr);
    EXPECT_TRUE(page->getRow(0)->isVisible());
    // A refusal and an empty list are different things: this one carries no list and leaves the
    // row standing, while the empty list below is accepted and clears it.
    receiveError(m::kSyncListReply, 1, "no");
    EXPECT_EQ(page->getRowCount(), 1) << "a refused list keeps the rows";
    receive(m::kSyncListReply, avatartest::syncList({}));
    frames(1);
    EXPECT_EQ(page->getRowCount(), 0);
    // Row 0 still gives a node when the count is 0, unlike rows 1 and 2 above, so it is its
    // visibility that tells an empty list.
    EXPECT_FALSE(page->getRow(0)->isVisible()) << "no old row left standing";
}

}  // namespace
