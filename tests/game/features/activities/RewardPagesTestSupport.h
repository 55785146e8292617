// The rewards hub pages' and the gift bag's test bed: the reward windows'
// world with the rewards page, the activity points page, the sign-in page
// and the gift bag (their rows embedded layouts) written here, their
// pictures and digits, the texts they take, and the bodies of their replies
// built from the wire layouts.
#pragma once

#include <string>
#include <vector>

#include "game/features/activities/CActiveUI.h"
#include "game/features/activities/CDKeyExchange.h"
#include "game/features/activities/JiangliUI.h"
#include "game/features/activities/OnLineBigReward.h"
#include "game/features/activities/SignIn.h"
#include "tests/game/features/activities/RewardsTestSupport.h"

namespace rewardpagestest {

using rewardstest::Body;
using rewardstest::box;
using rewardstest::fileNode;
using rewardstest::hidden;
using rewardstest::lbl;

// Supplies what the reward page tests run on: layouts, texts, reply bodies and a fixture. The
// layout functions return nested widget markup, which SetUp packs under the paths that the pages'
// file nodes name, then mounts. The body functions turn plain structs into bytes in wire order;
// the struct defaults form a complete record, so a test sets only the fields it cares about. Tests
// open a page with openPage, which keeps the opening requests apart from later traffic, then
// deliver bodies and inspect the widgets.
inline std::string entryRowLayout() {
    // lq, lq1, bj and lq2 share one rectangle, so two of them visible at once would cover each
    // other.
    return widgettest::layout(
        "ui_jiangli_1", 496, 100,
        box("UECanvas", "3", 8, 18, 64, 64, "ff2a3650") + lbl("txt", 84, 6, 260, 20) +
            box("UECanvas", "txt1", 84, 30, 280, 36) +
            box("UECanvas", "nk22", 84, 74, 200, 14, "ff2a3650",
                box("UEImageBox", "jingyan1", 0, 0, 200, 14, "ff3c9c5a")) +
            lbl("txt3", 292, 72, 80, 18) + lbl("12", 430, 6, 56, 20) + box("UEButton", "lq", 384, 40, 104, 34, "ffd2a03c") +
            box("UEButton", "lq1", 384, 40, 104, 34) + box("UEImageBox", "bj", 384, 40, 104, 34, "ff3c9c5a") +
            box("UEButton", "lq2", 384, 40, 104, 34, "ff3c78b4"));
}

inline std::string rewardsLayout() {
    // The category row is written straight into the left pane, while the entry row on the right is
    // a file node. That row's own layout must therefore be in the pack as well.
    const std::string category =
        box("UECanvas", "nk1", 0, 0, 210, 70, "",
            box("UEToggleButton", "bt1", 0, 0, 210, 66, "ff405070") + lbl("sz2", 150, 46, 56, 18) +
                box("UEImageBox", "cj", 184, 4, 22, 22, "ffc83c3c") + lbl("sz1", 184, 6, 22, 18));
    // The names jingyan1 and txt3 occur here and again in the entry row, so a test that wants the
    // row's widget should search from the row.
    return widgettest::layout(
        "ui_jiangli", 800, 480,
        box("UECanvas", "totalcontainers", 20, 86, 760, 380) + box("UEImageBox", "jingyan1", 200, 98, 380, 16, "ffd8a830") +
            lbl("txt3", 590, 96, 80, 20) + box("UEButton", "22", 670, 92, 96, 28) +
            box("UEScrollPan", "kuang", 30, 126, 224, 330, "ff141c28", category, "EnableScrollV=\"true\"") +
            box("UEScrollPan", "kuang2", 262, 126, 508, 330, "ff141c28",
                fileNode("1", 4, 0, 496, 100, "lingjiang/ui_jiangli_1.gui.xml"), "EnableScrollV=\"true\""));
}

inline std::string activityRowLayout() {
    // The mark f starts hidden, so finding it visible means that the page showed it.
    return widgettest::layout("ui_huoyuedu_1", 650, 64,
                              box("UECanvas", "3", 6, 4, 56, 56, "ff2a3650") + lbl("1", 70, 6, 300, 24) +
                                  lbl("2", 380, 6, 60, 24) + hidden(box("UEImageBox", "f", 450, 10, 70, 24, "ff3c9c5a")) +
                                  lbl("wenzi", 70, 36, 140, 20) + box("UEButton", "qw", 550, 14, 90, 34, "ffd2a03c"));
}

inline std::string activityLayout() {
    std::string childs = box("UECanvas", "totalcontainers", 20, 86, 760, 380) +
                         box("UEImageBox", "expimage", 50, 116, 30, 300, "ff3c9c5a") + lbl("a5", 20, 426, 200, 20);
    for (int i = 0; i < 4; ++i) {
        // Boxes and marks are numbered from right to left, their labels from left to right. i = 0
        // puts lw4, f4 and a1 at x = 130; i = 3 puts lw1, f1 and a4 near x = 610. Label a5 lies
        // outside this loop.
        const int x = 130 + 160 * i;
        childs += box("UECanvas", "lw" + std::to_string(4 - i), x, 92, 64, 64, "ff2a3650") +
                  hidden(box("UEImageBox", "f" + std::to_string(4 - i), x, 136, 64, 20, "ff3c9c5a")) +
                  lbl("a" + std::to_string(i + 1), x - 8, 158, 80, 30);
    }
    childs += box("UEScrollPan", "wk1", 110, 196, 660, 262, "ff141c28",
                  fileNode("tm1", 0, 0, 650, 64, "lingjiang/ui_huoyuedu_1.gui.xml"), "EnableScrollV=\"true\"");
    return widgettest::layout("ui_huoyuedu", 800, 480, childs);
}

inline std::string signInRowLayout() {
    return widgettest::layout("ui_qiandao_1", 360, 70,
                              box("UECanvas", "k", 6, 6, 56, 56, "ff2a3650") + lbl("ts", 70, 24, 170, 20) +
                                  box("UEButton", "lq", 250, 16, 100, 36, "ffd2a03c") +
                                  box("UEButton", "lq1", 250, 16, 100, 36) +
                                  box("UEImageBox", "lq2", 250, 16, 100, 36, "ff3c9c5a"));
}

// Without the cells of `missingCell` (0: all there).
inline std::string signInLayout(int missingCell = 0) {
    std::string childs = box("UECanvas", "total", 20, 86, 760, 380) + box("UECanvas", "waikuang", 30, 96, 360, 360) +
                         lbl("tianshu", 164, 100, 60, 20);
    for (int r = 1; r <= 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            // A cell's name is its row digit followed by its column digit, both from 1: r = 2, c =
            // 2 gives 23. The names run from 11 to 17, then 21 to 27, up to 67. Six rows are
            // needed because a long month that starts late in the week touches six weeks.
            const int n = 10 * r + c + 1;
            // Skipping a cell drops both its mark and its label. The default 0 matches nothing,
            // since the lowest name is 11.
            if (n == missingCell) continue;
            const int x = 44 + 48 * c, y = 148 + 50 * (r - 1);
            childs += hidden(box("UEImageBox", "bs" + std::to_string(n), x, y, 44, 44, "ff3c9c5a")) +
                      lbl(std::to_string(n), x + 12, y + 12, 30, 20);
        }
    }
    childs += box("UEScrollPan", "kgd", 400, 96, 370, 360, "ff141c28",
                  fileNode("1", 5, 4, 360, 70, "lingjiang/ui_qiandao_1.gui.xml"), "EnableScrollV=\"true\"");
    return widgettest::layout("ui_qiandao", 800, 480, childs);
}

inline std::string giftBlockLayout() {
    // The toggle bbtt1 fills the whole block, and the other widgets are its siblings, not its
    // children. The buttons qd1 and qd share one place.
    return widgettest::layout("ui_zaixianlibao_1", 520, 76,
                              box("UEToggleButton", "bbtt1", 0, 0, 520, 76, "ff1e2838") +
                                  box("UECanvas", "1", 8, 6, 64, 64, "ff2a3650") + lbl("wpm", 84, 10, 200, 20) +
                                  lbl("zxsj", 84, 40, 200, 20) + box("UEImageBox", "sy", 292, 24, 30, 30, "ffd8a830") +
                                  lbl("sy1", 328, 28, 80, 22) + box("UEButton", "qd1", 410, 20, 100, 36) +
                                  box("UEButton", "qd", 410, 20, 100, 36, "ffd2a03c"));
}

inline std::string giftLayout(int gifts = 4) {
    std::string childs = box("UEButton", "close", 506, 6, 44, 32);
    for (int i = 0; i < gifts; ++i) {
        // Slots count from 1, but the label suffix counts from 0 and is left out for the first.
        // Gift 1 has canvas "1" with wpm and zxsj; gift 2 has canvas "2" with wpm1 and zxsj1. The
        // names "1", wpm and zxsj occur inside each block too, so the starting node of a search
        // matters.
        const std::string suffix = i == 0 ? "" : std::to_string(i);
        const int y = 50 + 84 * i;
        childs += box("UECanvas", std::to_string(i + 1), 28, y + 6, 64, 64, "ff2a3650") +
                  lbl("wpm" + suffix, 104, y + 10, 200, 20) + lbl("zxsj" + suffix, 104, y + 40, 200, 20);
    }
    // Each block u1, u2 and so on sits at the height of its plain slot, 50 + 84 * i, and covers
    // it. Hiding a block therefore leaves the plain slot to be seen.
    for (int i = 0; i < gifts; ++i) {
        childs += fileNode("u" + std::to_string(i + 1), 20, 50 + 84 * i, 520, 76, "beibao/ui_zaixianlibao_1.gui.xml");
    }
    return widgettest::layout("ui_zaixianlibao", 560, 400, childs);
}

// Answers the texts these pages need and passes the rest on to the base test bed's table. Table 14
// answers any id with the id in the text, so id 5 gives "cdkey 5" and a test can tell which one
// was asked for.
inline std::string texts(int table, int id) {
    if (table == 1 && id == 176) return "Points: ";
    if (table == 1 && id == 217) return "Claimed!";
    if (table == 6 && id == 536) return "Opens at level {0%d}.";
    if (table == 6 && id == 539) return "Battlefield";
    if (table == 2 && id == 18) return "Arena";
    if (table == 1 && id == 241) return "Escort";
    if (table == 14) return "cdkey " + std::to_string(id);
    return rewardstest::texts(table, id);
}

// ---- Reply bodies, as the wire has them.

struct Category {
    uint32_t id = 1, picture = 1;
    uint8_t claimable = 0, done = 1, total = 4;
};

// Writes a 16-bit count, 11 bytes per category and then the maximum, which follows the list. Two
// categories make 2 + 22 + 4 = 28 bytes.
inline Body categoriesBody(const std::vector<Category>& all, uint32_t most = 500) {
    Body b;
    b.u16(uint32_t(all.size()));
    for (const Category& c : all) b.u32(c.id).u32(c.picture).u8(c.claimable).u8(c.done).u8(c.total);
    return b.u32(most);
}

struct Entry {
    // Item and icon are equal by default; a test that has to tell them apart must change one.
    uint32_t id = 11, item = 8101, icon = 8101;
    uint8_t quality = 1;
    uint16_t count = 2;
    uint8_t kind = 1;
    std::string title = "Title", text = "About";
    uint32_t progress = 1, goal = 4;
    uint8_t state = 0;
    uint32_t points = 10;
};

inline Body entriesBody(const std::vector<Entry>& all, uint8_t claimable = 0, uint8_t done = 1, uint8_t total = 4) {
    Body b;
    // The claimable, done and total figures come from the arguments and are not worked out from
    // the entries, so a test must keep the two in step itself.
    b.u32(0).u8(claimable).u8(done).u8(total).u16(uint32_t(all.size()));
    for (const Entry& e : all) {
        // One record is spread over two statements; the field order across both is the wire order.
        b.u32(e.id).u32(e.item).u32(e.icon).u8(e.quality).u16(e.count).u8(e.kind).str(e.title).str(e.text);
        b.u32(e.progress).u32(e.goal).u8(e.state).u32(e.points);
    }
    return b;
}

struct PointsBox {
    uint32_t threshold = 30;
    uint8_t state = 0;
    uint32_t icon = 8101, item = 8101;
};

struct PointsActivity {
    uint32_t type = 7;
    std::string name = "Walk";
    uint8_t total = 3, done = 1;
    uint32_t points = 10;
    uint8_t state = 0;
    uint32_t icon = 8101;
    uint8_t quality = 1;
    uint32_t item = 8101;
    // The count is one byte here, but two bytes in Entry, SignReward and Gift.
    uint8_t count = 1;
    uint32_t extra = 1;
};

inline Body pointsBody(uint32_t points, const std::vector<PointsBox>& boxes, const std::vector<PointsActivity>& all) {
    Body b;
    // The boxes have a one-byte count, the activities further down a four-byte one.
    b.u32(points).u8(uint32_t(boxes.size()));
    // A box takes 14 bytes. The zero byte between icon and item has no field in PointsBox but must
    // be written, or the item would be read one byte off.
    for (const PointsBox& x : boxes) b.u32(x.threshold).u8(x.state).u32(x.icon).u8(0).u32(x.item);
    b.u32(uint32_t(all.size()));
    for (const PointsActivity& a : all) {
        b.u32(a.type).str(a.name).u8(a.total).u8(a.done).u32(a.points).u8(a.state).u32(a.icon).u8(a.quality);
        b.u32(a.item).u8(a.count).u32(a.extra);
    }
    return b;
}

struct SignReward {
    uint32_t id = 501;
    std::string text = "Sign in";
    uint8_t state = 0;
    uint32_t item = 8101, icon = 8101;
    uint8_t quality = 1;
    uint16_t count = 1;
    uint8_t kind = 1;
};

inline Body signRewardsBody(const std::vector<SignReward>& all) {
    Body b;
    b.u16(uint32_t(all.size()));
    for (const SignReward& r : all) {
        // The record ends with a string that has no field in SignReward. Without it the next
        // record would start too early.
        b.u32(r.id).str(r.text).u8(r.state).u32(r.item).u32(r.icon).u8(r.quality).u16(r.count).u8(r.kind).str("");
    }
    return b;
}

struct Gift {
    uint32_t item = 8101, icon = 8101;
    uint8_t quality = 1;
    uint16_t count = 1;
    uint8_t kind = 1;
    std::string name = "Potion", time = "5 min";
    uint8_t state = 0;
};

inline Body giftsBody(const std::vector<Gift>& all) {
    Body b;
    b.u16(uint32_t(all.size()));
    // The state comes after two strings, so its offset changes with the lengths of the name and
    // the time.
    for (const Gift& g : all) b.u32(g.item).u32(g.icon).u8(g.quality).u16(g.count).u8(g.kind).str(g.name).str(g.time).u8(g.state);
    return b;
}

class RewardPagesTest : public rewardstest::RewardsTest {
protected:
    void SetUp() override {
        rewardstest::RewardsTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // code below would go on with a half-built test bed.
        if (HasFatalFailure()) return;
        qvtest::TestPackWriter w;
        w.add("/ui_edit/lingjiang/ui_jiangli.gui.xml", rewardsLayout());
        w.add("/ui_edit/lingjiang/ui_jiangli_1.gui.xml", entryRowLayout());
        w.add("/ui_edit/lingjiang/ui_huoyuedu.gui.xml", activityLayout());
        w.add("/ui_edit/lingjiang/ui_huoyuedu_1.gui.xml", activityRowLayout());
        w.add("/ui_edit/lingjiang/ui_qiandao.gui.xml", signInLayout());
        // The same page without cell 23, under a path of its own, so the complete calendar stays
        // available beside it.
        w.add("/ui_edit/lingjiang/ui_qiandao_nocell.gui.xml", signInLayout(23));
        w.add("/ui_edit/lingjiang/ui_qiandao_1.gui.xml", signInRowLayout());
        w.add("/ui_edit/beibao/ui_zaixianlibao.gui.xml", giftLayout());
        w.add("/ui_edit/beibao/ui_zaixianlibao_1.gui.xml", giftBlockLayout());
        const std::string pack = layouts.roots->tmp().file("rewardpages.pak");
        // The pack is mounted only if it was written, and a failure of either ends SetUp here.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        qvtest::QVTestRoots& r = *layouts.roots;
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
                r.res("ui_edit/res/big_picture/lingjiang/lingjiang" + std::to_string(n) + ".png"),
                itemstest::solid(120, 40, 70, 120, 190)));
        }
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/hydd.png"), itemstest::solid(140, 26, 90, 90, 90)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/hydu.png"), itemstest::solid(140, 26, 250, 220, 80)));
        // Set after the base SetUp, so that this table is the one in force.
        quorvel::UITextLookup::set(&texts);
        // A fixed date keeps the calendar from changing with the day the tests are run.
        quorvel::SignIn::setToday(2024, 9);
    }
    void TearDown() override {
        // The date is static and outlives the fixture, so it is reset here and does not carry over
        // into later tests.
        quorvel::SignIn::setToday(0, 0);
        rewardstest::RewardsTest::TearDown();
    }
    // The page made by its opener on the HUD's stack (a page as the hub
    // would hold it), its opening requests kept in `opening`.
    template <class W>
    W* openPage(const char* name, const quorvel::MenuArgs& args = {}, size_t requests = 1) {
        // Drops earlier traffic, so that `opening` holds only what this page sends.
        forget();
        // The cast gives null both when no page was made and when it is of another class; callers
        // must check the result.
        W* w = dynamic_cast<W*>(quorvel::MenuOpeners::open(hudStack(), name, args));
        frame();
        // With no page, no requests are expected, so the failure shows up as the null page alone.
        opening = sent(w != nullptr ? requests : 0);
        // Clears the opening requests, so that later checks count only what the test itself sets
        // off.
        forget();
        return w;
    }
    // Gives null for a null row, for a node that is not a UEComponent and for a name that is not
    // found.
    static qv_uiedit::UEComponent* in(sg2d::SGNode* row, const char* name) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(row);
        return c != nullptr ? c->findChildByName(name, true) : nullptr;
    }
    // A missing node counts as hidden, so a false result does not prove that the node exists.
    static bool visible(sg2d::SGNode* n) { return n != nullptr && n->isVisible(); }
};

}  // namespace rewardpagestest
