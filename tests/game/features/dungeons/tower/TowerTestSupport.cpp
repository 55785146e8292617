/*
 * Gives the tower tests a self-contained world: small layouts written as text, reply bodies built
 * field by field, and a fixture that puts both to use. SetUp() packs the layouts into a file,
 * mounts it, installs the text lookup and then enters the game and connects, so windows a test
 * opens find their layouts and texts in place. Tests then deliver the bodies as server answers and
 * read the result through the fixture's label and visibility helpers. The component names in the
 * layouts are the ones the windows and the tests look up, so the two must change together. Pending
 * tips are shared through the global user data and are cleared before and after each test.
 */
#include "tests/game/features/dungeons/tower/TowerTestSupport.h"

#include "game/core/UserData.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/support/qv/TestPackWriter.h"
#include "tests/support/game/UserDataSeed.h"

namespace soulstonetest {
// The stone page's layout (SoulStoneTestSupport.cpp): the frame's page 1.
std::string stonePageLayout();
}  // namespace soulstonetest

namespace towertest {

using dungeontest::lbl;
using itemstest::box;

namespace {

std::string frameLayout() {
    return widgettest::layout("ui_myzt_kuang", 800, 480,
                              box("UEToggleButton", "num1", 16, 8, 96, 34, "ff3c78b4") +
                                  box("UEToggleButton", "num2", 116, 8, 96, 34, "ff3c78b4") +
                                  box("UEToggleButton", "num3", 216, 8, 96, 34, "ff3c78b4") +
                                  box("UEButton", "close", 744, 8, 44, 34, "ff6e6e6e"));
}

// Label "2" is 300 wide, the width the tests expect of each line, and starts with empty text
// because the tip adds its lines as children.
std::string tipLayout() {
    return widgettest::layout("ui_tiaozhuan", 800, 480,
                              box("UELabel", "2", 240, 120, 300, 200, "", "", "text=\"\"") +
                                  box("UEButton", "b1", 340, 340, 100, 36, "ffd2a03c") +
                                  box("UEButton", "close", 540, 90, 40, 30));
}

// The button "b1" and the image "4" share one rectangle, since one takes the other's place. The
// image starts hidden, so a test that sees it knows the window showed it.
std::string rewardLayout() {
    return widgettest::layout("ui_jindujiangli", 800, 480,
                              lbl("2", 260, 150, 280, 40) + box("UECanvas", "itemshow1", 280, 240, 56, 56, "ff141c28") +
                                  box("UEButton", "b1", 430, 260, 100, 36, "ffd2a03c") +
                                  dungeontest::hidden(box("UEImageBox", "4", 430, 260, 100, 36, "ff2a3a2a")) +
                                  box("UEButton", "close", 506, 116, 40, 30));
}

std::string detailLayout() {
    return widgettest::layout("ui_shengjixingxing", 800, 480,
                              lbl("1", 220, 80, 300, 26) + lbl("3", 220, 120, 360, 40) + lbl("4", 220, 170, 360, 24) +
                                  box("UEImageBox", "t1", 220, 210, 22, 22, "ffe0c040") + lbl("5", 250, 210, 120, 22) +
                                  box("UEImageBox", "t2", 390, 210, 22, 22, "ff50c8f0") + lbl("6", 420, 210, 120, 22) +
                                  box("UEButton", "b1", 340, 300, 120, 40, "ffd2a03c") +
                                  box("UEButton", "close", 546, 76, 40, 30));
}

std::string screenLayout() {
    std::string toggles;
    for (int n = 1; n <= 12; ++n) {
        // Rows are 44 apart: "i1" starts at 4 and "i12" at 4 + 44 * 11 = 488, far below the 200
        // high pane, which is why the pane scrolls. The user tag repeats the row's number.
        toggles += box("UEToggleButton", "i" + std::to_string(n), 4, 4 + 44 * (n - 1), 132, 38, "ff3c78b4", "",
                       "userTag=\"" + std::to_string(n) + "\"");
    }
    return widgettest::layout(
        "ui_12xingzuo", 800, 480,
        box("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
            box("UEScrollPan", "zuogd", 16, 54, 140, 200, "ff141c28", toggles, "EnableScrollV=\"true\"") +
                lbl("myzsnum", 256, 54, 80, 22) + lbl("xzsxjc", 584, 80, 200, 300)));
}

// The stars of one constellation; `missing` (1-based) has no node.
std::string starsLayout(int n, int stars, int missing) {
    std::string nodes;
    for (int i = 1; i <= stars; ++i) {
        // Skipping leaves a gap and does not close up the row. With the fourth of six stars
        // absent, the fifth is still named "xz1xx5" and still stands at 20 + 70 * 4 = 300.
        // Counting starts at 1, so 0 leaves no star out.
        if (i == missing) continue;
        const std::string name = "xz" + std::to_string(n) + "xx" + std::to_string(i);
        // The three buttons cover the same 56 x 56 square, and the level label sits just below
        // them at 58, so neither hides the other.
        nodes += box("UEFileNode", name, 20 + 70 * (i - 1), 40, 56, 76, "",
                     box("UEButton", "1", 0, 0, 56, 56, "ff545c68") + box("UEButton", "2", 0, 0, 56, 56, "ff3c5a78") +
                         box("UEButton", "3", 0, 0, 56, 56, "ffd2a03c") +
                         box("UELabel", "lv", 0, 58, 56, 18, "", "",
                             "text=\"\" textColor=\"ffffffff\" textFontSize=\"14\""));
    }
    return widgettest::layout("ui_12xingzuo" + std::to_string(n), 800, 480,
                              box("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                                  box("UECanvas", "dabj", 176, 84, 420, 160, "ff141c28", nodes) +
                                      lbl("dljc" + std::to_string(n), 176, 396, 392, 60)));
}

}  // namespace

// Leaves out the label whose name equals the argument; the others keep their places, as y comes
// from the name: "1" at 174, "2" at 208, "3" at 242.
std::string recallLayout(const std::string& without) {
    std::string labels;
    for (const char* n : {"1", "2", "3"}) {
        if (without != n) labels += lbl(n, 240, 140 + 34 * std::stoi(n), 320, 24);
    }
    return widgettest::layout("ui_zhaohuijiangli", 800, 480,
                              labels + box("UEButton", "b1", 350, 300, 100, 36, "ffd2a03c") +
                                  box("UEButton", "close", 526, 116, 40, 30));
}

// The order and widths are those the client's reader expects, so one field more or less shifts
// everything after it. The star count takes 32 bits, the line count only 16.
Body infoBody(const Info& info) {
    Body b;
    b.u32(info.constellation).u32(info.opened);
    // The message is present only for a constellation that is not opened; writing it for an opened
    // one would be read as the star count.
    if (info.opened == 0) b.str(info.message);
    b.u32(uint32_t(info.stars.size()));
    for (const Star& s : info.stars) {
        b.u32(s.id).u8(s.state);
        // The third field changes type with the state: a 32-bit level for state 1, a string for
        // any other. {12, 1, 2} sends the level 2, while {14, 0, 0, "Jump"} sends the text and
        // drops its level.
        if (s.state == 1) {
            b.u32(s.level);
        } else {
            b.str(s.text);
        }
    }
    b.u32(info.maxLevel).u16(uint32_t(info.lines.size()));
    for (const std::string& line : info.lines) b.str(line);
    return b.str(info.description).u8(info.bonus);
}

Body refusalWithMode(const std::string& text, uint8_t mode) {
    Body b;
    return b.str(text).u8(mode);
}

Body detailBody(const Detail& d) {
    Body b;
    return b.str(d.name).u32(d.level).u32(d.maxLevel).str(d.description).str(d.next).u32(d.amountA).u32(d.amountB);
}

// Count and quality go out as 32 bits although the window shows fewer, which lets a test put extra
// bits in them. After the text follow 1 + 4 + 4 + 2 + 4 = 15 bytes.
Body rewardBody(uint8_t claimable, uint32_t itemId, uint32_t count, uint16_t icon, uint32_t quality) {
    Body b;
    return b.str("Climb to floor 10").u8(claimable).u32(itemId).u32(count).u16(icon).u32(quality);
}

// Answers the few entries these tests check and passes the rest to the lookup of the results
// tests. Entry 521 carries a colour tag on purpose: the tip's closing line must lose it when
// shown.
std::string texts(int table, int id) {
    if (table == 6 && id == 521) return "<f color=\"ffffd060\">See them in the tower</f>";
    if (table == 6 && id == 517) return "<a> Bonus on</a>";
    if (table == 6 && id == 518) return "<a> Bonus off</a>";
    if (table == 6 && id == 554) return "Highest";
    if (table == 1 && id == 123) return "No description";
    return resulttest::texts(table, id);
}

// The order matters. The base set-up provides the folders the pack is written to, and the pack,
// the lookup and the badge image must be ready before enter() starts the game.
void TowerTest::SetUp() {
    resulttest::ResultsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/mingyunzhita/ui_myzt_kuang.gui.xml", frameLayout());
    w.add("/ui_edit/mingyunzhita/ui_tiaozhuan.gui.xml", tipLayout());
    w.add("/ui_edit/mingyunzhita/ui_jindujiangli.gui.xml", rewardLayout());
    w.add("/ui_edit/mingyunzhita/ui_zhaohuijiangli.gui.xml", recallLayout());
    w.add("/ui_edit/mingyunzhita/ui_shengjixingxing.gui.xml", detailLayout());
    w.add("/ui_edit/shierxingzuo/ui_12xingzuo.gui.xml", screenLayout());
    w.add("/ui_edit/hunji/ui_fenghun2.gui.xml", soulstonetest::stonePageLayout());
    // Constellation 1 lacks its fourth star's node; 3 has three stars.
    w.add("/ui_edit/shierxingzuo/ui_12xingzuo1.gui.xml", starsLayout(1, 6, 4));
    w.add("/ui_edit/shierxingzuo/ui_12xingzuo3.gui.xml", starsLayout(3, 3, 0));
    const std::string pack = layouts.roots->tmp().file("tower.pak");
    // The pack must be complete on disk before it is mounted; the && keeps a failed write from
    // being followed by a mount.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    quorvel::UITextLookup::set(&texts);
    // The badges on the frame's first tab draw on their background.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("num/backlog_back.png"),
                                                 itemstest::solid(20, 20, 200, 40, 40)));
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    if (quorvel::g_userData != nullptr) quorvel::UserDataSeed::notices(quorvel::g_userData).pendingTips.clear();
}

// The tips go first, while the user data is still there to be cleared; the base tear-down comes
// after. Without this, a tip seeded by one test could open a window in the next.
void TowerTest::TearDown() {
    if (quorvel::g_userData != nullptr) quorvel::UserDataSeed::notices(quorvel::g_userData).pendingTips.clear();
    resulttest::ResultsTest::TearDown();
}

// Puts another recall layout under the path SetUp() has already filled. Call it before the first
// recall window is created, since a layout that has been loaded is cached.
bool TowerTest::mountRecallLayout(const std::string& text) {
    qvtest::TestPackWriter w;
    w.add("/ui_edit/mingyunzhita/ui_zhaohuijiangli.gui.xml", text, 9);
    // The counter gives each call a file name of its own, "recall-1.pak", then "recall-2.pak", so
    // a pack that is still mounted is not overwritten.
    static int n = 0;
    const std::string pack = layouts.roots->tmp().file("recall-" + std::to_string(++n) + ".pak");
    if (!w.writeTo(pack) || qv::FileSystemReader::getInstance()->mount(pack.c_str()) != 1) return false;
    return true;
}

std::string TowerTest::label(ui::UESurfaceNode* s, const std::string& name) {
    ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : std::string("<none>");
}

// False stands for hidden, absent and not built alike, so a test expecting false should also check
// that the surface exists.
bool TowerTest::shown(ui::UESurfaceNode* s, const std::string& name) {
    qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

// Skips touch handling and calls the listener itself, so hidden or covered components can be
// clicked too. With no such component the handler gets the name and a null pointer.
void TowerTest::click(ui::UESurfaceNode* s, ui::UECompTouchListener* w, const std::string& name) {
    w->onComponentClicked(name, s != nullptr ? s->findComponent(name) : nullptr);
}

// Goes through Body so that the byte order is the same as in the messages the result is compared
// with.
std::string TowerTest::u32Hex(uint32_t v) {
    Body b;
    return b.u32(v).hex();
}

}  // namespace towertest
