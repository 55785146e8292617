// The test bed of a dungeon run's end and of the tower of fate: the dungeon
// windows' bed with the score sheets', the card-flip reward's, the tower's
// and the floor detail's layouts written here, the grade letters, card back
// and faces, floor pictures, the texts the windows take values into, and
// score, offer, card and tower bodies built from the wire layouts.
#pragma once

#include <string>
#include <vector>

#include "game/core/GameSetData.h"
#include "tests/game/features/dungeons/DungeonsTestSupport.h"

namespace resulttest {

using dungeontest::Body;
using dungeontest::lbl;
using itemstest::box;

// Both score sheets share these widgets and differ in the root name. The labels tx1 to tx17 are
// stacked 30 apart, so tx17 sits at y 510.
inline std::string scoreLayout(const std::string& name) {
    std::string labels;
    for (int i = 1; i <= 17; ++i) labels += lbl("tx" + std::to_string(i), 10, 30 * i, 80, 20);
    return widgettest::layout(name, 960, 640,
                              lbl("tx", 10, 0, 80, 20) + labels + box("UECanvas", "jb", 300, 10, 56, 56) +
                                  box("UECanvas", "jb1", 380, 10, 56, 56) + lbl("miaoshu", 300, 100, 60, 20));
}

// tx6 and tx7 start as the layout writes them.
inline std::string towerScoreLayout() {
    std::string s = scoreLayout("ui_myzt_tongguan");
    for (const char* name : {"\"tx6\"", "\"tx7\""}) {
        // The quotes are part of the search, so only the label with exactly that name matches.
        const size_t at = s.find(std::string("name=") + name);
        // Takes the first empty text attribute after the name, which relies on the label writing
        // its name before its text. If either search finds nothing, the replace below throws
        // instead of leaving the layout unchanged.
        const size_t text = s.find("text=\"\"", at);
        // Seven is the length of the empty attribute, quotes included.
        s.replace(text, 7, "text=\"--\"");
    }
    return s;
}

inline std::string rewardLayout() {
    return widgettest::layout(
        "ui_fb_fanpai", 960, 640,
        box("UECanvas", "fanpaikuang", 20, 20, 600, 300) + box("UECanvas", "daojishi", 700, 20, 60, 40) +
            lbl("tx1", 20, 340, 200, 20) + dungeontest::hidden(box("UEImageBox", "mane", 230, 340, 20, 20, "ffe0c040")) +
            dungeontest::hidden(box("UEImageBox", "mane1", 260, 340, 20, 20, "ff50c8f0")) +
            lbl("goldshowed", 300, 340, 100, 20) + lbl("goldshowed1", 420, 340, 100, 20) +
            box("UEToggleButton", "checkbox0", 20, 380, 24, 24) + box("UEButton", "close", 700, 380, 80, 30));
}

// One page of the tower's scroll pan, placed by its 1-based number: page 2 starts at x 600. The
// widget names count differently: the first slot has kuang, name and ms without a number but sd1,
// and the second has kuang1, name1 and ms1 but sd2.
inline std::string floorPage(int number, int slots) {
    std::string c;
    for (int i = 0; i < slots; ++i) {
        const std::string suffix = i == 0 ? "" : std::to_string(i);
        c += box("UECanvas", "kuang" + suffix, 150 * i, 0, 140, 100) +
             box("UEImageBox", "sd" + std::to_string(i + 1), 150 * i + 110, 0, 20, 20, "ffc03030") +
             lbl("name" + suffix, 150 * i, 104, 140, 20) + lbl("ms" + suffix, 150 * i, 126, 140, 20);
    }
    return box("UEFileNode", std::to_string(number), 600 * (number - 1), 0, 600, 160, "", c);
}

// Pages are as wide as the pan, so two of them give 1200 of content in a 600 view. The page marks
// share the name but and differ only in userTag, which holds the page number from 1.
inline std::string towerLayout(int pages) {
    std::string content, marks;
    for (int p = 1; p <= pages; ++p) {
        content += floorPage(p, 4);
        marks += box("UEToggleButton", "but", 24 * (p - 1), 0, 18, 18, "", "", "userTag=\"" + std::to_string(p) + "\"");
    }
    return widgettest::layout(
        "ui_mtzt", 960, 640,
        lbl("name", 300, 10, 200, 20) +
            box("UECanvas", "total", 0, 40, 960, 400, "",
                box("UEScrollPan", "huad", 100, 20, 600, 160, "", content, "EnableScrollH=\"true\"")) +
            box("UEImageBox", "but1", 20, 100, 30, 50) + box("UEImageBox", "but2", 900, 100, 30, 50) +
            box("UECanvas", "n1", 400, 300, 100, 20, "", marks) + lbl("cishu", 20, 460, 80, 20) +
            dungeontest::hidden(lbl("sm1", 200, 460, 200, 20)) + dungeontest::hidden(lbl("sm2", 200, 490, 200, 20)) +
            box("UEImageBox", "wlqjl", 600, 460, 20, 20) + box("UEImageBox", "ylqjl", 630, 460, 20, 20) +
            box("UEButton", "b1", 700, 460, 80, 30) + box("UEButton", "jdjlk", 800, 460, 80, 30) +
            box("UEButton", "close", 900, 10, 40, 30));
}

inline std::string detailLayout() {
    std::string rewards;
    // Five reward cells, itemshow1 at x 50 to itemshow5 at x 250; a detail body with more rewards
    // has no cell here for the rest.
    for (int n = 1; n <= 5; ++n) rewards += box("UECanvas", "itemshow" + std::to_string(n), 50 * n, 300, 48, 48);
    return widgettest::layout(
        "ui_mtzt1", 960, 640,
        lbl("name", 10, 10, 200, 20) + box("UECanvas", "kuang", 10, 40, 140, 100) +
            box("UEImageBox", "sd1", 120, 40, 20, 20) + lbl("tx1", 200, 40, 80, 20) + lbl("tx2", 200, 70, 80, 20) +
            box("UECanvas", "ew", 200, 100, 200, 24) + box("UECanvas", "jsts", 10, 160, 300, 24) +
            box("UEImageBox", "jts", 10, 200, 20, 20) + box("UEImageBox", "xiaohao", 40, 200, 40, 20) +
            box("UELabel", "ewtz", 90, 200, 80, 20, "", "", "text=\"cost\" textColor=\"ffffffff\" textFontSize=\"14\"") +
            rewards + box("UEButton", "lq", 10, 400, 80, 30) + box("UEButton", "close", 900, 10, 40, 30));
}

// Texts with placeholders let a test check the value put in as well as the text chosen. Pairs not
// listed fall through to the dungeon bed's texts, and a pair listed here wins over that bed's.
inline std::string texts(int table, int id) {
    if (table == 6 && id == 76) return "none left";
    if (table == 6 && id == 96) return "Pay {0%d}?";
    if (table == 6 && id == 97) return "Wait {0%d}";
    if (table == 6 && id == 111) return "Leave?";
    if (table == 6 && id == 183) return "Instead {0%s}?";
    if (table == 6 && id == 224) return "Leave dungeon?";
    if (table == 6 && id == 250) return "Pay {0%d} for {1%s}?";
    if (table == 6 && id == 251) return "Enter {0%s}?";
    if (table == 0 && id == 126) return "Free";
    if (table == 0 && id == 300) return "no flips";
    if (table == 0 && id == 301) return "at most {0%d}";
    return dungeontest::texts(table, id);
}

// 14 values (13 for a tower score) after the leading byte.
struct Score {
    uint8_t lead = 1;
    // Grades are given as on the wire, where 5 is the one that decodes to 0.
    uint32_t valueA = 100, valueB = 7, gradeA = 5, gradeB = 0;
    std::vector<uint32_t> bonuses = {1, 2, 3, 4, 5, 6, 7, 8};
    uint32_t valueC = 900, valueD = 60;
    bool tower = false;
};

// Writes the lead byte and then 32-bit values: four, the bonuses, and two more. With the default
// eight bonuses that is 57 bytes, or 53 for a tower score.
inline Body scoreBody(const Score& s) {
    Body b;
    b.u8(s.lead).u32(s.valueA).u32(s.valueB).u32(s.gradeA).u32(s.gradeB);
    for (size_t i = 0; i < s.bonuses.size(); ++i) {
        // A tower score has no third bonus on the wire, so the defaults go out as 1, 2, 4, 5, 6,
        // 7, 8. The decoder must be told it is reading a tower score, or the later values shift by
        // one.
        if (s.tower && i == 2) continue;
        b.u32(s.bonuses[i]);
    }
    return b.u32(s.valueC).u32(s.valueD);
}

struct Offer {
    uint32_t first = 20, second = 20, exitDelay = 10;
    // Pairs of kind and cost, where kind 0 is free, 1 is gold and 2 is diamonds: free, 100 gold,
    // 20 diamonds, 300 gold.
    std::vector<std::pair<uint8_t, uint32_t>> slots = {{0, 0}, {1, 100}, {2, 20}, {1, 300}};
    uint8_t maxFlips = 0;
};

inline Body offerBody(const Offer& o) {
    Body b;
    // The slot count travels in one byte and must match the pairs that follow, five bytes each;
    // the default offer comes to 34 bytes.
    b.u32(o.first).u32(o.second).u32(o.exitDelay).u8(uint32_t(o.slots.size()));
    for (const auto& [kind, cost] : o.slots) b.u8(kind).u32(cost);
    return b.u8(o.maxFlips);
}

inline Body cardBody(uint32_t number, uint32_t owner, uint32_t quality = 3) {
    Body b;
    // The leading empty string is the server message, which is read before the card itself is
    // decoded; a refusal carries its text there.
    b.str("").str("Lucky").u8(number).u8(quality).u16(12).u32(0).u16(2).str("Ruby").u32(owner);
    return b;
}

struct Floor {
    uint32_t id;
    std::string name;
    uint32_t picture;
    uint8_t state;
    std::string status;
};

// Groups are named by position, "Group 1" onwards, so a test finds them by number. Group and floor
// counts are one byte each, and an empty list writes a count of 0 with nothing after it.
inline Body towerBody(const std::vector<std::vector<Floor>>& groups, uint16_t left = 2, uint16_t total = 3,
                      uint8_t tip = 1) {
    Body b;
    b.u16(left).u16(total).u8(tip).u8(uint32_t(groups.size()));
    int g = 0;
    for (const auto& floors : groups) {
        b.u8(0).str("Group " + std::to_string(++g)).u8(uint32_t(floors.size()));
        for (const Floor& f : floors) b.u32(f.id).str(f.name).u32(f.picture).u8(f.state).str(f.status);
    }
    return b;
}

// The name carries markup around the id, as in "Floor <b>3</b>" for id 3, so a window test meets
// tags in it. Rewards get the ids 700, 701 and so on but share one name, so only the id tells them
// apart; 0 rewards writes just the count.
inline Body detailBody(uint32_t id, uint32_t cost, int rewards) {
    Body b;
    b.u32(id).str("Floor <b>" + std::to_string(id) + "</b>").u16(12).u32(340).str("Double").str("Careful").u32(cost);
    b.u8(uint32_t(rewards));
    for (int i = 0; i < rewards; ++i) b.u32(uint32_t(700 + i)).str("Prize").u8(1).u32(2);
    return b;
}

// Adds a second pack and loose pictures on top of the dungeon bed. The base SetUp has to run first
// because it makes the resource roots used here.
class ResultsTest : public dungeontest::DungeonsTest {
protected:
    void SetUp() override {
        dungeontest::DungeonsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/fuben/ui_fb_zhanji.gui.xml", scoreLayout("ui_fb_zhanji"));
        w.add("/ui_edit/mingyunzhita/ui_myzt_tongguan.gui.xml", towerScoreLayout());
        w.add("/ui_edit/fuben/ui_fb_fanpai.gui.xml", rewardLayout());
        w.add("/ui_edit/mingyunzhita/ui_mtzt.gui.xml", towerLayout(pages));
        w.add("/ui_edit/mingyunzhita/ui_mtzt1.gui.xml", detailLayout());
        const std::string pack = layouts.roots->tmp().file("results.pak");
        // The pack is mounted only once it has been written in full, and a failure of either step
        // ends the set-up.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        qvtest::QVTestRoots& r = *layouts.roots;
        const std::string big = "ui_edit/res/big_picture/";
        // The six grade pictures have the same colour, so a pixel shows that a grade is drawn but
        // not which one.
        for (const char* grade : {"fbs", "fba", "fbb", "fbc", "fbd", "fbe"}) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(big + grade + ".png"),
                                                         itemstest::solid(56, 56, 200, 40, 40)));
        }
        // The three fb pictures differ in colour, blue, yellow and green, so a pixel check can
        // tell them apart.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(big + "fb2.png"), itemstest::solid(80, 120, 40, 60, 200)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(big + "fb1.png"), itemstest::solid(80, 120, 230, 200, 40)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(big + "fb3.png"), itemstest::solid(80, 120, 40, 200, 90)));
        // Only pictures 1 to 6 exist, so a floor meant to show its picture needs a number in that
        // range.
        for (int n = 1; n <= 6; ++n) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("dungeon/mingyunta/" + std::to_string(n) + ".png"),
                                                         itemstest::solid(120, 80, 90, 60, 140)));
        }
        // Installed after the base set-up so that these texts are the ones in force.
        quorvel::UITextLookup::set(&texts);
    }
    void TearDown() override {
        dungeontest::DungeonsTest::TearDown();
        // This singleton outlives a test, so it is destroyed to keep settings changed in one from
        // reaching the next.
        quorvel::GameSetData::destroyInstance();
    }

    // SetUp reads this while building the tower layout, so a test class wanting another count sets
    // it before calling SetUp; a later change has no effect.
    int pages = 2;
};

}  // namespace resulttest
