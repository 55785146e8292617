// The ranking windows' test bed: the item windows' world with the
// leaderboard's frame, its pages, the reward rules and the achievement
// ranking written here (rows as embedded layouts), the rank medals of the
// game atlas's "youjian" set in magenta, "legion.ini" with its
// "LeaderBoard" text, the texts the windows name, and ranking bodies built
// from the wire layouts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/pvp/AchievementRank.h"
#include "game/features/pvp/AwardsArticlesUI.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PlayerRankingPages.h"
#include "game/features/pvp/RankingPages.h"
#include "game/net/SendHandler.h"
#include "game/ui/ScrollRows.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/support/sg2d/SGChildren.h"

namespace pvptest {

using itemstest::Body;
using itemstest::box;

// The text goes into the attribute as it stands, without escaping, so a quote or an angle bracket
// in it would break the layout.
inline std::string lbl(const std::string& name, int x, int y, int w, int h, const std::string& text = "") {
    return box("UELabel", name, x, y, w, h, "", "",
               "text=\"" + text + "\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

// The row template a list copies from. box writes its element as visible, so the attribute is
// changed afterwards; 14 is the length of visible="true". If box ever wrote it in another way the
// template would stay visible, and builtRows would count it as a row.
inline std::string hiddenFile(const std::string& name, int x, int y, int w, int h, const std::string& file) {
    std::string e = box("UEFileNode", name, x, y, w, h, "", "", "fileName=\"" + file + "\"");
    const size_t at = e.find("visible=\"true\"");
    if (at != std::string::npos) e.replace(at, 14, "visible=\"false\"");
    return e;
}

// The labels are named "1", "2" and so on, as the pages look them up. The first is 30 wide at x 4,
// the others 100 wide and 110 apart from x 40: label 2 starts at 40, label 3 at 150, label 6 at
// 480 and ends at 580, inside the 720 of the row.
inline std::string rowLayout(const std::string& name, int labels) {
    std::string childs;
    for (int k = 1; k <= labels; ++k) childs += lbl(std::to_string(k), k == 1 ? 4 : 40 + 110 * (k - 2), 7, 30 + (k > 1) * 70, 20);
    return widgettest::layout(name, 720, 34, childs);
}

// Both labels sit below the lists, which end at y 410 (124 + 286). ownLine reads the first and
// figureLine the second.
inline std::string lines() { return lbl("paihang", 40, 420, 260, 28) + lbl("paihang2", 420, 424, 340, 24); }

// The five tab names are the ones the tests click and checkedTabs asks for, so a name changed here
// must change there too. The tabs start at 40, 186, 332, 478 and 624, and the last ends at 760 on
// the 800-wide frame.
inline std::string frameLayout() {
    std::string childs = box("UEButton", "close", 740, 8, 44, 32);
    const char* tabs[] = {"shili", "juntuan", "zuoji", "jingji", "zhanchang"};
    for (int i = 0; i < 5; ++i) childs += box("UEToggleButton", tabs[i], 40 + 146 * i, 44, 136, 34, "ff405070");
    return widgettest::layout("ui_paihangbang_kuang", 800, 480, childs);
}

// The row path is relative to the "/ui_edit/" folder: "paihangbang/t_row5.gui.xml" is the file
// that SetUp packs as "/ui_edit/paihangbang/t_row5.gui.xml". The template must be a child of the
// list "nrk", where the rows go.
inline std::string tablePage(const std::string& row) {
    return widgettest::layout(
        "root", 800, 480,
        box("UECanvas", "totalcontainers", 0, 0, 4, 4) +
            box("UEScrollPan", "nrk", 40, 124, 720, 286, "ff141c28", hiddenFile("1", 0, 0, 720, 34, row),
                "EnableScrollV=\"true\"") +
            lines());
}

// Two titles and two lists lie exactly on top of each other, so a page that left both of a pair
// visible would draw one over the other. The second list's template is named "11", which keeps it
// apart from the "1" of the first when looked up by name.
inline std::string playerPage() {
    const std::string row = "paihangbang/t_row6.gui.xml";
    return widgettest::layout(
        "root", 800, 480,
        box("UECanvas", "totalcontainers", 0, 0, 4, 4) + box("UEImageBox", "biaoti", 40, 86, 150, 24, "ff2e5a8c") +
            box("UEImageBox", "biaoti1", 40, 86, 150, 24, "ff6a4a8c") + box("UEButton", "qiehuan", 480, 82, 130, 30) +
            box("UEButton", "b1", 630, 82, 130, 30) +
            box("UEScrollPan", "nrk", 40, 124, 720, 286, "ff141c28", hiddenFile("1", 0, 0, 720, 34, row),
                "EnableScrollV=\"true\"") +
            box("UEScrollPan", "nrk1", 40, 124, 720, 286, "ff141c28", hiddenFile("11", 0, 0, 720, 34, row),
                "EnableScrollV=\"true\"") +
            lines());
}

// This window stands on its own, so unlike the pages inside the frame it has its own close button.
// It shares the six-label row with the player pages.
inline std::string achievementLayout() {
    return widgettest::layout(
        "ui_paihangbang_chengjiu", 800, 480,
        box("UEButton", "close", 740, 8, 44, 32) + box("UECanvas", "totalcontainers", 0, 0, 4, 4) +
            box("UEScrollPan", "nrk", 40, 124, 720, 286, "ff141c28",
                hiddenFile("1", 0, 0, 720, 34, "paihangbang/t_row6.gui.xml"), "EnableScrollV=\"true\"") +
            lines());
}

// One line of the reward rules: a text and two places for items. Its 500 by 72 size matches the
// template box in rulesLayout, so change both together.
inline std::string tierRow() {
    return widgettest::layout("t_tier", 500, 72,
                              lbl("1", 10, 24, 150, 22, "tiers") + box("UECanvas", "itemshow1", 170, 6, 60, 60) +
                                  box("UECanvas", "itemshow2", 248, 6, 60, 60));
}

// The list is 230 high and a tier 72, so three tiers fit (216) and a fourth has to be scrolled to.
inline std::string rulesLayout() {
    return widgettest::layout(
        "ui_jianglixize", 560, 420,
        box("UEButton", "close", 506, 6, 44, 32) + lbl("guizesm1", 24, 46, 512, 44) + lbl("guizesm3", 24, 94, 512, 24) +
            box("UEScrollPan", "gdk1", 24, 124, 512, 230, "ff141c28",
                hiddenFile("1", 6, 4, 500, 72, "paihangbang/t_tier.gui.xml"), "EnableScrollV=\"true\"") +
            box("UEButton", "b3", 220, 366, 120, 40));
}

// The game atlas with the medals: images 0-22 of "youjian", all magenta.
inline std::string atlasWithMedals() {
    std::string s = itemstest::atlasXml();
    std::string g = "<images index=\"2\" name=\"youjian\" output_file=\"png\" output_type=\"group\" all_width=\"0\" "
                    "all_height=\"0\" total_split=\"0\" size=\"23\"><ImageInfo>png24</ImageInfo>";
    // All the clips point at the same 32 by 32 square, because the picture is one solid colour.
    // The number of turns has to match the size of 23 given in the group's head.
    for (int i = 0; i < 23; ++i) {
        g += "<clip index=\"" + std::to_string(i) + "\" x=\"0\" y=\"0\" width=\"32\" height=\"32\" data=\"\"/>";
    }
    g += "</images>";
    // The group must go inside the root element, so it is put just before the closing tag. If that
    // tag were not found, insert would throw, as the position would lie past the end.
    s.insert(s.find("</resource>"), g);
    return s;
}
// The colour as 0xRRGGBB, the same 255, 0, 255 that SetUp paints into youjian.png. The two must be
// changed together.
inline constexpr uint32_t kMedal = 0xff00ff;
// SetUp writes this text into legion.ini under [LeaderBoard] 6, so a test can compare against the
// constant and need not repeat the words.
inline constexpr const char* kNotRanked = "not ranked";

// Each answer is made to tell its id apart: 1108 and 1117 differ only by "alt", as do 1109 and
// 1118, so a window that picks the wrong one of a pair shows it. The {0%d} marks are left for the
// window to fill. Anything not listed goes on to the item windows' texts.
inline std::string texts(int table, int id) {
    if (table == 6 && id == 535) return "My rank: ";
    if (table == 6 && id >= 529 && id <= 534) return "Figure " + std::to_string(id) + ": ";
    if (table == 0 && id == 1108) return "one {0%d}";
    if (table == 0 && id == 1117) return "alt one {0%d}";
    if (table == 0 && id == 1116) return "up to {0%d}";
    if (table == 0 && id == 1109) return "from {0%d} to {1%d}";
    if (table == 0 && id == 1118) return "alt from {0%d} to {1%d}";
    if (table == 0 && (id == 1110 || id == 1111 || id == 1120)) return "rule " + std::to_string(id);
    return itemstest::texts(table, id);
}

// A ranked player as the wire has it.
struct Player {
    // The rank is signed, so a test can also send zero or a negative one.
    int32_t rank;
    std::string name;
    uint32_t first = 100, second = 7;
};
// Names follow the ranks: players(3, 5) gives P5, P6 and P7 on ranks 5, 6 and 7. Zero gives an
// empty list.
inline std::vector<Player> players(int n, int from = 1) {
    std::vector<Player> out;
    for (int i = 0; i < n; ++i) out.push_back({from + i, "P" + std::to_string(from + i)});
    return out;
}
inline Body playerBody(int32_t figure, int32_t ownRank, const std::vector<Player>& all) {
    Body b;
    // The order and width of these fields must match what the reader takes, as one wrong width
    // shifts everything after it. The row count is 32 bits wide here but 16 in capableBody.
    b.u32(uint32_t(figure)).u32(uint32_t(ownRank)).u32(uint32_t(all.size()));
    for (const Player& p : all) b.u32(uint32_t(p.rank)).u32(900).str(p.name).u8(1).u8(1).u32(p.first).u32(p.second);
    return b;
}
// Battle-power (and legion) rows: ranks in order from 1 unless given.
inline Body capableBody(int32_t figure, int32_t ownRank, std::vector<int> ranks) {
    Body b;
    b.u32(uint32_t(figure)).u32(uint32_t(ownRank)).u16(uint32_t(ranks.size()));
    // The rank is a single byte here, so keep the ranks within 0 to 255. Name and figure follow
    // from it: rank 3 is "N3" with 1003. The figures therefore grow down the list, which is the
    // reverse of a real ranking but lets a test tell the rows apart.
    for (int r : ranks) b.u8(uint32_t(r)).str("N" + std::to_string(r)).str("1").str("1").u32(1000u + uint32_t(r));
    return b;
}
// ranks(3) gives 1, 2, 3, and ranks(0) an empty list, for a reply without rows.
inline std::vector<int> ranks(int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(i);
    return out;
}

// Builds a pack with all the layouts above, mounts it over the item tests' world and enters the
// game. The static helpers then read the windows back as plain values, and they accept null so
// that a missing part shows up as a failed comparison and not as a crash.
class PvpTest : public itemstest::ItemsTest {
protected:
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this check the code
        // below would go on in a half-built world.
        if (HasFatalFailure()) return;
        qvtest::TestPackWriter w;
        constexpr int64_t kNewer = 3;
        w.add("/ui_edit/paihangbang/ui_paihangbang_kuang.gui.xml", frameLayout(), kNewer);
        w.add("/ui_edit/paihangbang/t_row5.gui.xml", rowLayout("t_row5", 5), kNewer);
        w.add("/ui_edit/paihangbang/t_row4.gui.xml", rowLayout("t_row4", 4), kNewer);
        w.add("/ui_edit/paihangbang/t_row6.gui.xml", rowLayout("t_row6", 6), kNewer);
        // The layouts differ in their rows: the first two tables use five labels, the third four,
        // and the player page and the achievement window six. Each row file named here has to be
        // in the pack too.
        w.add("/ui_edit/paihangbang/ui_paihangbang.gui.xml", tablePage("paihangbang/t_row5.gui.xml"), kNewer);
        w.add("/ui_edit/paihangbang/ui_paihangbang1.gui.xml", tablePage("paihangbang/t_row5.gui.xml"), kNewer);
        w.add("/ui_edit/paihangbang/ui_paihangbang2.gui.xml", tablePage("paihangbang/t_row4.gui.xml"), kNewer);
        w.add("/ui_edit/paihangbang/ui_paihangbang4.gui.xml", playerPage(), kNewer);
        w.add("/ui_edit/paihangbang/ui_paihangbang_chengjiu.gui.xml", achievementLayout(), kNewer);
        w.add("/ui_edit/paihangbang/ui_jianglixize.gui.xml", rulesLayout(), kNewer);
        w.add("/ui_edit/paihangbang/t_tier.gui.xml", tierRow(), kNewer);
        w.add("/ui_edit/res/atlas_game/output/game1.xml", atlasWithMedals(), kNewer);
        w.add("/ui_edit/res/atlas_game/output/youjian.png", itemstest::solid(32, 32, 255, 0, 255), kNewer);
        w.add("/legion.ini", std::string("[Legion]\n0=Member\n[LeaderBoard]\n6=") + kNotRanked + "\n", kNewer);
        const std::string pack = layouts.roots->tmp().file("pvp.pak");
        // The pack is mounted only once it has been written, and mount gives 1 on success. This
        // has to come before enter(), so that the windows find these files.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
        // The source is static, so one set by an earlier test would still decide which page opens.
        // TearDown clears it again for the tests that follow.
        quorvel::LeaderBoardContainer::setStartPageSource(nullptr);
        ASSERT_TRUE(enter());
        // Entering the game sends messages of its own. They are dropped here so that the first
        // typesSent of a test starts from nothing.
        forget();
    }
    void TearDown() override {
        quorvel::LeaderBoardContainer::setStartPageSource(nullptr);
        itemstest::ItemsTest::TearDown();
    }

    // The frame goes on the menu stack and gets one frame of game time, so its first page and
    // request are there on return. The caller gets a plain pointer that must not be used once the
    // window has closed and gone. It can be null, hence the ASSERT in the tests.
    quorvel::LeaderBoardContainer* openFrame() {
        quorvel::LeaderBoardContainer* f = quorvel::LeaderBoardContainer::create();
        if (f != nullptr) hudStack()->addMenu(f, 0);
        frame();
        return f;
    }
    // Reads and then forgets, so a request is reported once. Call it also to throw away what the
    // opening sent before checking a later step.
    std::vector<uint16_t> typesSent(size_t atLeast) {
        std::vector<uint16_t> out = sentTypes(atLeast);
        forget();
        return out;
    }
    // Returns every checked tab from left to right and not just the first, so two tabs checked at
    // once make a test fail.
    static std::vector<std::string> checkedTabs(quorvel::LeaderBoardContainer* f) {
        std::vector<std::string> out;
        for (const char* t : {"shili", "juntuan", "zuoji", "jingji", "zhanchang"}) {
            ui::UEPToggleButton* b = f->getSurface()->findToggleButton(t);
            if (b != nullptr && b->isChecked()) out.push_back(t);
        }
        return out;
    }
    // The rows of a list in order (the hidden template left out), every row
    // built first: a list builds its rows as they scroll into view.
    static std::vector<ui::UEPFileNode*> rows(qv::UIScrollView* list) {
        // A list without lazy rows gives null here and is read as it is.
        if (ui::ScrollRows* lazy = ui::ScrollRows::of(list)) lazy->buildAll();
        return builtRows(list);
    }
    // The rows a list has built so far, in order.
    static std::vector<ui::UEPFileNode*> builtRows(qv::UIScrollView* list) {
        std::vector<ui::UEPFileNode*> out;
        sg2d::SGArray* content = list != nullptr ? list->getContentChildren() : nullptr;
        for (uint32_t i = 0; content != nullptr && i < content->count(); ++i) {
            // A list's content may hold children of other kinds; the cast gives null for them and
            // they are left out.
            auto* row = dynamic_cast<ui::UEPFileNode*>(static_cast<sg2d::SGNode*>(content->objectAtIndex(i)));
            if (row != nullptr && row->isVisible()) out.push_back(row);
        }
        // The order of the children is the order in which they were added, which need not be the
        // order on screen when rows are built on demand. The tag gives the row's place, so the
        // rows are sorted by it.
        std::sort(out.begin(), out.end(), [](ui::UEPFileNode* a, ui::UEPFileNode* b) { return a->getTag() < b->getTag(); });
        return out;
    }
    static std::string text(ui::UEPFileNode* row, const char* label) {
        ui::UEPLabel* l = row != nullptr ? row->findLabel(label) : nullptr;
        return l != nullptr ? l->getText() : "<none>";
    }
    // Packed as 0xRRGGBB, so 255, 0, 255 comes out as 0xff00ff. A missing label gives 0, the same
    // as black, so don't use this to prove that a text is black.
    static uint32_t colour(ui::UEPFileNode* row, const char* label) {
        ui::UEPLabel* l = row != nullptr ? row->findLabel(label) : nullptr;
        if (l == nullptr || l->getLabel() == nullptr) return 0;
        const sg2d::sgColor3B c = l->getLabel()->getColor();
        return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
    }
    // Rank icons in a row: plain components with a background.
    static int icons(ui::UEPFileNode* row) {
        int n = 0;
        sg2d::SGArray* children = row != nullptr ? row->getChildren() : nullptr;
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            auto* c = dynamic_cast<qv::UICompoment*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
            // The row's labels come from the layout and are UEComponents, so they are ruled out
            // even if they have a background. What is left was added by code.
            if (c != nullptr && dynamic_cast<qv_uiedit::UEComponent*>(c) == nullptr && c->getBackground() != nullptr) ++n;
        }
        return n;
    }
    // The own-rank line under "paihang": its text ("" when none is drawn),
    // colour, and the link area's name and touchability.
    struct Line {
        std::string text;
        uint32_t rgb = 0;
        std::string link;
        // False both for a link that can't be touched and for no link at all; an empty link name
        // tells the second case.
        bool linked = false;
    };
    static Line ownLine(ui::UESurfaceNode* s) {
        Line out;
        ui::UEPLabel* host = s != nullptr ? s->findLabel("paihang") : nullptr;
        sg2d::SGArray* children = host != nullptr ? host->getChildren() : nullptr;
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            auto* node = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            // The text and its link area are both children of the "paihang" label and are told
            // apart by type. With more than one of a kind, the last one wins. With none, the
            // defaults of Line stay.
            if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(node)) {
                out.text = l->getString();
                const sg2d::sgColor3B c = l->getColor();
                out.rgb = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
            } else if (auto* link = dynamic_cast<qv_uiedit::UEComponent*>(node)) {
                out.link = link->getName();
                out.linked = link->isTouchEnabled();
            }
        }
        return out;
    }
    static std::string figureLine(ui::UESurfaceNode* s) {
        ui::UEPLabel* l = s != nullptr ? s->findLabel("paihang2") : nullptr;
        return l != nullptr ? l->getText() : "<none>";
    }
};

// The first child of parent that is a T, or null.
using sg2dtest::childOf;

}  // namespace pvptest
