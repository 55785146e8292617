// worldmap.ini read into entries, and the world map's arithmetic: the
// picture's coordinates, taps back to cells, the NPC functions' icons, the
// arrows' threshold and the picture names.
#include "game/features/worldmap/WorldMapFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "game/features/worldmap/WorldMapRules.h"

namespace {

using quorvel::WorldMapFile;
namespace worldmap = quorvel::worldmap;

// Feeds small ini texts through the parser into WorldMapFile and checks the entries, then checks
// the world map's pure functions with tables of cases. readText() is the way in for the file
// tests: it loads the text from memory, expects a result that is not negative, and hands the
// parsed ini to WorldMapFile::read. The rule tests need no file or window, as they call the
// functions with plain numbers.
WorldMapFile readText(const std::string& text) {
    qv::IniSimpleToolA ini;
    EXPECT_GE(ini.LoadData(text.data(), text.size()), 0);
    return WorldMapFile::read(ini);
}

// A text with n commas gives n + 1 fields, so an empty text still gives one empty field and a lone
// comma gives two.
TEST(WorldMapFileTest, SplitCutsAtEveryCommaAndKeepsEmptyFields) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b", ""}}, {"", {""}}, {"7", {"7"}}, {",", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(WorldMapFile::split(c.text, ','), c.fields) << c.text;
}

TEST(WorldMapFileTest, EntriesTakeTheirRegionsFieldsInFileOrder) {
    // Key 0 of a region holds its count M and the region's own fields; keys 1 to M hold one map
    // each. Sections and keys are shuffled here on purpose: region 1 (M = 2) gives maps 1 and 7
    // and drops key 3, region 2 gives map 9, region 3 has M = 0.
    const WorldMapFile f = readText(
        "[Content]\n1=Not here.\n[num]\nnumber=3\n"
        "[2]\n0=1,w,2,12,mk2,map/r2.gui.xml\n1=c,9,109,c9\n"
        "[1]\n0=2,e,1,11,mk1,map/r1.gui.xml\n2=b,7,107,c7\n1=a,1,101,c1\n3=x,8,108,c8\n"
        "[3]\n0=0,n,3,13,mk3,map/r3.gui.xml\n1=z,5,105,c5\n"
        "[ReturnTripUnaccessable]\n1=9,07,\n");
    EXPECT_EQ(f.content, "Not here.");
    ASSERT_EQ(f.entries.size(), 3u) << "M = 0 yields none; a key above M is not read";
    const int maps[] = {1, 7, 9};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.entries[size_t(i)]->mapId, maps[i]) << "regions, then maps, in number order";
    // This entry joins two lines: key 0 of [1] supplies the region fields, and key 2,
    // "b,7,107,c7", the map fields.
    const quorvel::WorldMapEntry& e = *f.entries[1];
    EXPECT_EQ(e.regionUnused, "e");
    EXPECT_EQ(e.regionId, 1);
    EXPECT_EQ(e.regionPicture, "11");
    EXPECT_EQ(e.fullMapMarkerCanvas, "mk1");
    EXPECT_EQ(e.regionLayout, "map/r1.gui.xml");
    EXPECT_EQ(e.mapUnused, "b");
    EXPECT_EQ(e.mapPicture, "107");
    EXPECT_EQ(e.cellMarkerCanvas, "c7");
    // The values stay text, so "07" keeps its zero, and the trailing comma leaves an empty last
    // field.
    EXPECT_EQ(f.returnTripUnaccessable, (std::vector<std::string>{"9", "07", ""}));
}

TEST(WorldMapFileTest, MissingSectionsKeysAndFieldsReadAsEmpty) {
    const WorldMapFile none = readText("");
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(none.content, "");
    // A missing key reads as an empty text, which splits into one empty field, so the list is not
    // empty.
    EXPECT_EQ(none.returnTripUnaccessable, std::vector<std::string>{""});

    // Region 1's key 0 stops after three fields, leaving picture, marker canvas and layout empty.
    // Map 4 under "01" and map 6 in region 2 must not turn up.
    const WorldMapFile f = readText(
        "[num]\nnumber=2\n[01]\n0=1,x,5,,,\n1=a,4\n[1]\n0=1,e,1\n1=a,3\n[2]\n1=b,6,1,1\n");
    ASSERT_EQ(f.entries.size(), 1u) << "\"01\" is not region 1; region 2 has no key 0";
    EXPECT_EQ(f.entries[0]->mapId, 3);
    EXPECT_EQ(f.entries[0]->regionPicture, "");
    EXPECT_EQ(f.entries[0]->regionLayout, "");
    EXPECT_EQ(f.entries[0]->cellMarkerCanvas, "");
}

// The counts are the file's word, not a loop bound: a huge one reads what
// is there at once.
TEST(WorldMapFileTest, HugeCountsReadOnlyTheSectionsAndKeysPresent) {
    const auto start = std::chrono::steady_clock::now();
    // Counting up to 2147483647 regions or 2000000000 keys would overrun the one second allowed
    // below. Section 2000000 lies far out but within the count, so it must still be found.
    const WorldMapFile f = readText("[num]\nnumber=2147483647\n[1]\n0=2000000000,e,1,11,mk1,r\n1=a,1,1,c\n"
                                    "[2000000]\n0=1,f,2,12,mk2,r\n5=b,2,2,c\n1=c,3,3,c\n");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(f.entries.size(), 2u);
    EXPECT_EQ(f.entries[0]->mapId, 1);
    EXPECT_EQ(f.entries[1]->mapId, 3) << "key 5 lies above that region's M of 1";
    EXPECT_LT(seconds, 1.0);
}

TEST(WorldMapRulesTest, MapPixelsMeetThePictureYUpAndSizesAbove0) {
    // A cell is 32 pixels wide and high, so 20 x 15 cells make a map of 640 x 480. Pixel (320,
    // 160) lands at x = 320 / 640 * 400 = 200 and y = 300 - 160 / 480 * 300 = 200. A zero or
    // negative size gives (0, 0) instead of a division by it.
    const sg2d::SGSize picture(400, 300), cells(20, 15);
    struct Case {
        sg2d::SGSize picture, cells;
        int px, py;
        float x, y;
    } cases[] = {
        {picture, cells, 0, 0, 0, 300},
        {picture, cells, 20 * 32, 15 * 32, 400, 0},
        {picture, cells, 10 * 32, 5 * 32, 200, 200},
        {picture, {-1, -1}, 64, 64, 0, 0},
        {picture, {0, 15}, 64, 64, 0, 0},
        {picture, {20, 0}, 64, 64, 0, 0},
        {{0, 0}, cells, 64, 64, 0, 0},
    };
    for (const Case& c : cases) {
        const sg2d::SGPoint p = worldmap::toPicture(c.picture, c.cells, c.px, c.py);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.px << "," << c.py << " cells " << c.cells.width;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.px << "," << c.py << " cells " << c.cells.width;
    }
}

TEST(WorldMapRulesTest, ATapGivesTheCellUnderItAndNoCellWithoutASize) {
    int x = -1, y = -1;
    // The way back from picture to cell, rounded down: x = 210 / 400 * 20 = 10.5 gives 10, and y =
    // (300 - 295) / 300 * 15 = 0.25 gives 0. At height 1 the row is 14.95, so 14, the last one.
    ASSERT_TRUE(worldmap::tapToCell({400, 300}, {20, 15}, 210, 295, &x, &y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 0) << "the picture's top is the map's first row";
    ASSERT_TRUE(worldmap::tapToCell({400, 300}, {20, 15}, 0, 1, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 14);
    for (const sg2d::SGSize& cells : {sg2d::SGSize(0, 15), sg2d::SGSize(20, 0), sg2d::SGSize(-1, -1)}) {
        EXPECT_FALSE(worldmap::tapToCell({400, 300}, cells, 10, 10, &x, &y)) << cells.width << "x" << cells.height;
    }
    EXPECT_FALSE(worldmap::tapToCell({0, 0}, {20, 15}, 10, 10, &x, &y));
}

TEST(WorldMapRulesTest, OnlyTheFirstFunctionPicksTheIcon) {
    using Icon = worldmap::Icon;
    // The bit is 28 minus the function's index up to index 17 in these cases, but 22, 23 and 24
    // sit at bits 0, 4 and 5. The lowest index decides, whatever its bit, and a first function
    // without an icon hides the later ones. Frames follow no formula from the index: 7 and 17
    // share frame 20.
    struct Case {
        uint32_t bits;
        Icon::Kind kind;
        int frame;
    } cases[] = {
        {(1u << 28) | (1u << 26), Icon::kNone, 0},  // index 0 first: no icon, though 2 has one
        {1u << 26, Icon::kFrame, 26},                // index 2
        {1u << 25, Icon::kFrame, 25},                // 3
        {1u << 24, Icon::kFrame, 21},                // 4
        {1u << 21, Icon::kFrame, 20},                // 7
        {1u << 19, Icon::kFrame, 23},                // 9
        {1u << 17, Icon::kFrame, 72},                // 11
        {1u << 13, Icon::kFrame, 24},                // 15
        {1u << 11, Icon::kFrame, 20},                // 17
        {1u << 0, Icon::kNone, 0},                   // 22
        {1u << 4, Icon::kTeleport, 0},               // 23
        {1u << 5, Icon::kTeleport, 0},               // 24
        {(1u << 4) | (1u << 26), Icon::kFrame, 26},  // 2 comes before 23
        {0, Icon::kNone, 0},
    };
    for (const Case& c : cases) {
        const Icon icon = worldmap::npcIcon(c.bits);
        EXPECT_EQ(icon.kind, c.kind) << std::hex << c.bits;
        // The frame has a meaning only for kFrame, so the other kinds are not held to one.
        if (c.kind == Icon::kFrame) { EXPECT_EQ(icon.frame, c.frame) << std::hex << c.bits; }
    }
    // The list is ordered by index, not by bit: bits 28, 0 and 5 come out as 0, 22, 24.
    EXPECT_EQ(worldmap::functionList((1u << 28) | (1u << 0) | (1u << 5)), (std::vector<int>{0, 22, 24}));
}

TEST(WorldMapRulesTest, ArrowsAndPictureNames) {
    // The threshold itself counts as shown.
    EXPECT_TRUE(worldmap::arrowShown(5.0f));
    EXPECT_FALSE(worldmap::arrowShown(4.9f));
    // The id is padded with zeros to six digits; 123456 already fills them. The title picture
    // below takes its name as text and adds no padding.
    EXPECT_EQ(worldmap::mapPicturePath(7), "scenemap/000007.png");
    EXPECT_EQ(worldmap::mapPicturePath(123456), "scenemap/123456.png");
    EXPECT_EQ(worldmap::titlePicturePath("107"), "ui_edit/res/big_picture/map/dt107.png");
}

}  // namespace
