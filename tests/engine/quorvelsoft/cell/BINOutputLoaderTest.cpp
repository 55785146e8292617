// The binary reader: header, version layouts, field encodings, and the
// refusal of counts and indices that the data or the record cannot hold.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/BINOutputLoader.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "engine/quorvelsoft/io/FileInputStream.h"
#include "tests/support/qv/CellFixtureBytes.h"
#include "tests/support/qv/CellFixtureWriter.h"

namespace {

using qvtest::CellFixtureBytes;
using qvtest::CellFixtureWriter;

// The order must match the tags array in oneRecord, which compares its loop index with these
// values.
enum class Section { Images, Sprites, Maps, Worlds };

// Reads bytes with the in-memory stream and returns the finished loader. The constructor does the
// whole read, so the stream may go away on return. Its messages go to stdout, which is captured so
// that a test can look for the reason of a refusal; a caller that passes no log discards them. The
// fixed path appears in those messages.
std::unique_ptr<qv::BINOutputLoader> load(const std::string& bytes, std::string* log = nullptr) {
    qv::ByteArrayInputStream in(reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
    testing::internal::CaptureStdout();
    auto loader = std::make_unique<qv::BINOutputLoader>(&in, "res://a/b/c.bin");
    const std::string out = testing::internal::GetCapturedStdout();
    if (log) *log = out;
    return loader;
}

// A file with one record (already encoded) in one section, the others empty.
std::string oneRecord(Section section, const std::string& record, uint32_t version) {
    CellFixtureBytes out;
    CellFixtureWriter::writeHeader(out, qvtest::CellFixture{}, version);
    const char* tags[] = {"CEIM", "CESP", "CEMP", "CEWD"};
    for (int s = 0; s < 4; ++s) {
        // All four sections are written even when empty, because the reader expects each tag and
        // count in turn. For Sprites the counts come out as 0, 1, 0, 0.
        const bool here = s == static_cast<int>(section);
        out.raw(tags[s]).i32(here ? 1 : 0);
        if (here) out.raw(record);
    }
    return out.str();
}

// The version is passed on because the layout of a sprite record depends on it. It must match the
// version in the header of the file that will hold the record.
std::string spriteBytes(const qv::SpriteSet& s, uint32_t version) {
    CellFixtureBytes b;
    CellFixtureWriter::writeSprite(b, s, version);
    return b.str();
}

// A sprite with exactly one part, frame, collision box, collision frame and animation step. Index
// 0 is therefore the one valid target of each reference, which lets the corrupt cases break a
// single link by changing one number. The part lists run in parallel and must keep equal lengths,
// as must the collision box lists.
qv::SpriteSet validSprite() {
    qv::SpriteSet s(1, "s");
    s.imagesName = "img";
    s.partX = {1};
    s.partY = {2};
    s.partZ = {3};
    s.partTile = {0};
    s.partTrans = {0};
    s.partAlpha = {1};
    s.partRotate = {0};
    s.partScaleX = {1};
    s.partScaleY = {1};
    s.partAnchorX = {0};
    s.partAnchorY = {0};
    s.frames = {{0}};
    s.cdMask = {1};
    s.cdX1 = {0};
    s.cdY1 = {0};
    s.cdWidth = {4};
    s.cdHeight = {4};
    s.cdFrames = {{0}};
    s.animateCount = 1;
    s.animateNames = {"a"};
    s.animateFrames = {{0}};
    s.animateCdMap = {{0}};
    // Here -1 means that the step has no such collision frame, so it is a legal value, unlike a
    // negative part or box index.
    s.animateCdAtk = {{-1}};
    s.animateCdDef = {{0}};
    s.animateCdExt = {{-1}};
    s.animateAlpha = {{1}};
    s.animateStepData = {{""}};
    return s;
}

TEST(BINOutputLoader, SmallestCompleteFileIs52BytesAndEmpty) {
    CellFixtureBytes b;
    // The header takes 4 bytes of tag, 4 of version, 8 for the 64-bit field, 2 flags and a 2-byte
    // text length, 20 in all. Four sections of an 8-byte tag and count add 32, which gives 52.
    b.raw("CEFS").beU32(0x01000002).i64(0).boolean(true).boolean(false).text("");
    b.raw("CEIM").i32(0).raw("CESP").i32(0).raw("CEMP").i32(0).raw("CEWD").i32(0);
    ASSERT_EQ(b.size(), 52u);
    auto l = load(b.str());
    EXPECT_TRUE(l->isValid());
    EXPECT_EQ(l->version, 0x01000002u);
    // The group flag comes first in the header and the tile flag second; giving them different
    // values shows that they are not swapped.
    EXPECT_TRUE(l->getDefaultGroup());
    EXPECT_FALSE(l->getDefaultTile());
    EXPECT_TRUE(l->images.empty() && l->sprites.empty() && l->maps.empty() && l->worlds.empty());
}

TEST(BINOutputLoader, PathAndDirectory) {
    // Empty input is no obstacle here: the path and directory come from the constructor argument,
    // not from the data.
    auto l = load("");
    EXPECT_EQ(l->getPath(), "res://a/b/c.bin");
    EXPECT_EQ(l->getDirectory(), "res://a/b");
    qv::ByteArrayInputStream in(nullptr, 0);
    testing::internal::CaptureStdout();
    qv::BINOutputLoader bare(&in, "plain.bin");
    testing::internal::GetCapturedStdout();
    // A path without a slash is returned whole as its own directory, not as an empty string.
    EXPECT_EQ(bare.getDirectory(), "plain.bin");
}

TEST(BINOutputLoader, WrongSignatureIsRefusedEmpty) {
    CellFixtureBytes b;
    // The flags are true and the text is "png" on purpose. Defaults seen afterwards then prove
    // that nothing behind a wrong signature was taken over.
    b.raw("CEFX").beU32(0x02000000).i64(0).boolean(true).boolean(true).text("png");
    b.raw("CEIM").i32(0).raw("CESP").i32(0).raw("CEMP").i32(0).raw("CEWD").i32(0);
    std::string log;
    auto l = load(b.str(), &log);
    EXPECT_FALSE(l->isValid());
    EXPECT_FALSE(l->getDefaultTile());
    EXPECT_EQ(l->getDefaultOutputFile(), "");
    EXPECT_NE(log.find("not a CEFS"), std::string::npos);
}

TEST(BINOutputLoader, SectionTagsAreNotChecked) {
    const uint32_t v = 0x02000000;
    std::string bytes = oneRecord(Section::Sprites, spriteBytes(validSprite(), v), v);
    const size_t tag = bytes.find("CESP");
    ASSERT_NE(tag, std::string::npos);
    // The replacement is as long as the tag, so the bytes behind it keep their offsets and nothing
    // but the tag differs.
    bytes.replace(tag, 4, "ZZZZ");
    auto l = load(bytes);
    ASSERT_TRUE(l->isValid());
    // Sprites are stored under their images name first and their own name second.
    EXPECT_EQ(l->sprites["img"].count("s"), 1u);
}

TEST(BINOutputLoader, NegativeSectionCountMeansNoRecords) {
    CellFixtureBytes b;
    b.raw("CEFS").beU32(0x02000000).i64(0).boolean(false).boolean(false).text("");
    // A count of -3 is treated like 0, so the next section's tag must follow at once. An oversized
    // positive count is refused instead, as SectionCountBeyondData shows.
    b.raw("CEIM").i32(-3).raw("CESP").i32(0).raw("CEMP").i32(0).raw("CEWD").i32(0);
    auto l = load(b.str());
    EXPECT_TRUE(l->isValid());
    EXPECT_TRUE(l->images.empty());
}

TEST(BINOutputLoader, OldLayoutReadsInt16CoordinatesAndDropsAnchors) {
    // 01 FF FF FF: int16 coordinates, the two floats after the scales unused.
    const uint32_t v = 0x01FFFFFF;
    CellFixtureBytes r;
    r.i32(4).text("spr").text("img").boolean(true);  // complexMode present at this version
    r.i32(1);                                          // one part
    // One part in the old layout: x, y and z as 16-bit integers, then a 32-bit tile and a signed
    // 8-bit transform. The negative values check that the sign survives the widening.
    r.i16(-1).i16(2).i16(3).i32(0).i8(-2);
    // In order these are alpha 0.5, rotation 90, scales 1 and 2, and the two unused floats. The 9s
    // must still be consumed, or the counts after them would be read from the wrong place.
    r.f32(0.5f).f32(90.0f).f32(1.0f).f32(2.0f).f32(9.0f).f32(9.0f);
    r.i32(0).i32(0).i32(0).i32(0);  // frames, boxes, collision frames, animations
    r.text("");
    auto l = load(oneRecord(Section::Sprites, r.str(), v));
    ASSERT_TRUE(l->isValid());
    const qv::SpriteSet* s = l->sprites["img"]["spr"];
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->complexMode);
    EXPECT_EQ(s->partX, std::vector<float>{-1.0f});
    EXPECT_EQ(s->partY, std::vector<float>{2.0f});
    EXPECT_EQ(s->partTrans, std::vector<int8_t>{-2});
    EXPECT_EQ(s->partScaleY, std::vector<float>{2.0f});
    // The anchors are 0 and not 9, so the two trailing floats were skipped, not stored as anchors.
    // The lists still get one entry per part.
    EXPECT_EQ(s->partAnchorX, std::vector<float>{0.0f});
    EXPECT_EQ(s->partAnchorY, std::vector<float>{0.0f});
}

TEST(BINOutputLoader, FirstLayoutHasNoComplexModeByte) {
    const uint32_t v = 0x01000000;
    CellFixtureBytes r;
    // The part count follows the images name directly. If the reader took a flag byte here, all
    // later fields would shift by one.
    r.i32(4).text("spr").text("img");
    // The five zeros are the counts of parts, frames, boxes, collision frames and animations. The
    // closing text is split at its line break into two entries.
    r.i32(0).i32(0).i32(0).i32(0).i32(0).text("x\ny");
    auto l = load(oneRecord(Section::Sprites, r.str(), v));
    ASSERT_TRUE(l->isValid());
    const qv::SpriteSet* s = l->sprites["img"]["spr"];
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->complexMode);
    EXPECT_EQ(s->appendData, (std::vector<std::string>{"x", "y"}));
}

TEST(BINOutputLoader, TextStopsAtNulAndFlagsAndLines) {
    const uint32_t v = 0x01000001;  // no size triple
    CellFixtureBytes r;
    // The literal is split because \x00 would otherwise absorb the letters "ab" as more hex
    // digits, and the length 6 is given because the text contains a zero byte. The stored length
    // of 4 covers a, b, the zero and c. All four are consumed, but the name ends at the zero and
    // becomes "ab".
    r.i32(0).raw(std::string("\x04\x00" "ab\0c", 6)).i32(0);  // name "ab\0c"
    // A flag byte of 2 counts as true, not just 1. In the closing text the blank middle line is
    // kept, while the final line break adds no empty entry.
    r.text("png").u8(2).text("").text("one\n\ntwo\n");
    auto l = load(oneRecord(Section::Images, r.str(), v));
    ASSERT_TRUE(l->isValid());
    ASSERT_EQ(l->images.count("ab"), 1u);
    const qv::ImagesSet* s = l->images["ab"];
    EXPECT_TRUE(s->tile);
    EXPECT_FALSE(s->group);
    // This version stores no size triple, so the total stays at its default of 0.
    EXPECT_EQ(s->totalSplit, 0);
    EXPECT_EQ(s->extraLines, (std::vector<std::string>{"one", "", "two"}));
}

TEST(BINOutputLoader, TileFlagZeroMeansGroup) {
    qv::ImagesSet set(0, "i");
    set.outputFile = "png";
    CellFixtureBytes r;
    CellFixtureWriter::writeImages(r, set, 0x02000000);
    auto l = load(oneRecord(Section::Images, r.str(), 0x02000000));
    ASSERT_TRUE(l->isValid());
    EXPECT_FALSE(l->images["i"]->tile);
    // The record holds a single flag for both settings: zero gives group without tile, and a
    // non-zero value gives tile without group.
    EXPECT_TRUE(l->images["i"]->group);
}

TEST(BINOutputLoader, WaypointLinksAreReadPastAndNotApplied) {
    qv::WorldSet w(0, "w");
    w.waypoints[1] = {1, 0, 0, "", {}};
    for (int k : {2, 3, 4}) w.waypoints[k] = {k, k, k, "", {}};
    // The targets are created first because links holds pointers to them. Waypoint 1 ends up with
    // three links, enough to show that a whole list is skipped.
    for (int k : {2, 3, 4}) w.waypoints[1].links[k] = &w.waypoints[k];
    // The region is written after the waypoints. Its text comes out right only if the reader
    // consumed exactly the bytes of the three links.
    w.regions[8] = {8, 1, 2, 3, 4, "after the links"};
    CellFixtureBytes r;
    CellFixtureWriter::writeWorld(r, w);
    auto l = load(oneRecord(Section::Worlds, r.str(), 0x02000000));
    ASSERT_TRUE(l->isValid());
    const qv::WorldSet* got = l->worlds["w"];
    EXPECT_EQ(got->waypoints.size(), 4u);
    EXPECT_TRUE(got->waypoints.at(1).links.empty());
    EXPECT_EQ(got->regions.at(8).regionData, "after the links");
}

TEST(BINOutputLoader, LaterRecordWithTheSameKeyReplacesTheEarlier) {
    qv::ImagesSet a(1, "same"), b(2, "same");
    CellFixtureBytes out;
    CellFixtureWriter::writeHeader(out, qvtest::CellFixture{}, 0x02000000);
    out.raw("CEIM").i32(2);
    CellFixtureWriter::writeImages(out, a, 0x02000000);
    CellFixtureWriter::writeImages(out, b, 0x02000000);
    out.raw("CESP").i32(0).raw("CEMP").i32(0).raw("CEWD").i32(0);
    auto l = load(out.str());
    ASSERT_TRUE(l->isValid());
    ASSERT_EQ(l->images.size(), 1u);
    // The two sets differ in their index alone, so 2 shows that the later record was kept.
    EXPECT_EQ(l->images["same"]->index, 2);
}

// Records whose bytes are complete but whose counts or references are not
// to be trusted: each file is refused as a whole.
struct Corrupt {
    const char* name;
    std::string file;
    // A fragment of the message the loader must print, which ties the refusal to the intended
    // check and not to some other failure.
    const char* reason;
};

// Builds one file per case. Sprite cases change one thing in validSprite(), while image, map and
// world records are written field by field, since their counts must disagree with the data that
// follows.
std::vector<Corrupt> corruptFiles() {
    const uint32_t v = 0x02000000;
    std::vector<Corrupt> out;
    {
        CellFixtureBytes r;
        // The clip count is the third field, after the index and the name. Unlike a negative
        // section count, a negative clip count is an error.
        r.i32(0).text("i").i32(-1).text("png").boolean(false).text("").i32(0).i32(0).i32(0).text("");
        out.push_back({"NegativeClipCount", oneRecord(Section::Images, r.str(), v), "negative clip"});
    }
    {
        CellFixtureBytes r;
        r.i32(0).text("i").i32(0x7FFFFFFF).text("png").boolean(false).text("").i32(0).i32(0).i32(0).text("");
        out.push_back({"ClipCountBeyondData", oneRecord(Section::Images, r.str(), v), "larger than the data"});
    }
    {
        qv::SpriteSet s = validSprite();
        s.frames = {{1}};  // only part 0 exists
        out.push_back({"FrameNamesMissingPart", oneRecord(Section::Sprites, spriteBytes(s, v), v),
                       "names a part"});
    }
    {
        qv::SpriteSet s = validSprite();
        s.frames = {{-1}};
        out.push_back({"FrameNamesNegativePart", oneRecord(Section::Sprites, spriteBytes(s, v), v),
                       "names a part"});
    }
    {
        qv::SpriteSet s = validSprite();
        s.cdFrames = {{3}};
        out.push_back({"CollisionFrameNamesMissingBox",
                       oneRecord(Section::Sprites, spriteBytes(s, v), v), "names a box"});
    }
    {
        qv::SpriteSet s = validSprite();
        // Frame 1 is one past the single existing frame 0, so this tests the upper edge of the
        // range.
        s.animateFrames = {{1}};
        out.push_back({"StepNamesMissingFrame", oneRecord(Section::Sprites, spriteBytes(s, v), v),
                       "names a frame"});
    }
    {
        qv::SpriteSet s = validSprite();
        s.animateCdAtk = {{1}};
        out.push_back({"StepNamesMissingCollisionFrame",
                       oneRecord(Section::Sprites, spriteBytes(s, v), v), "collision frame"});
    }
    {
        qv::SpriteSet s = validSprite();
        // -1 is the accepted value for none, so -2 is the first value below the range.
        s.animateCdDef = {{-2}};
        out.push_back({"StepCollisionFrameBelowNone",
                       oneRecord(Section::Sprites, spriteBytes(s, v), v), "collision frame"});
    }
    {
        qv::SpriteSet s = validSprite();
        std::string bytes = spriteBytes(s, v);
        // The part count sits after index, name "s", images name "img" and complexMode.
        CellFixtureBytes patched;
        patched.raw(bytes);
        // The offset is 4 bytes of index, 3 for "s" with its 2-byte length, 5 for "img" and 1
        // flag, so the count starts at byte 13. The value is large enough that multiplying it by 4
        // gives 2 to the power 32, which would wrap to 0 in 32 bits.
        patched.patchI32(4 + 3 + 5 + 1, 0x40000000);
        out.push_back({"PartCountBeyondData", oneRecord(Section::Sprites, patched.str(), v),
                       "larger than the data"});
    }
    {
        CellFixtureBytes r;
        r.i32(0).text("m").text("img").i32(-2).i32(1).i32(8).i32(8).i32(1).i32(0).text("");
        out.push_back({"NegativeMapColumns", oneRecord(Section::Maps, r.str(), v), "negative map"});
    }
    {
        CellFixtureBytes r;
        // 1000 columns by 1000 rows in 10 layers ask for 10 million cells, and the record contains
        // none of them.
        r.i32(0).text("m").text("img").i32(1000).i32(1000).i32(8).i32(8).i32(10).i32(0).text("");
        out.push_back({"MapCellsBeyondData", oneRecord(Section::Maps, r.str(), v), "map cell"});
    }
    {
        CellFixtureBytes r;
        // With 0 columns there are no cells to store, yet 65536 rows in 1024 layers would need
        // over 67 million empty lists. A check against the remaining bytes alone would let this
        // through.
        r.i32(0).text("m").text("img").i32(0).i32(65536).i32(8).i32(8).i32(1024).i32(0).text("");
        out.push_back({"MapOfEmptyRowsTooLarge", oneRecord(Section::Maps, r.str(), v), "map cell"});
    }
    {
        // No layers, so no cell bytes, but a grid too large to size.
        CellFixtureBytes r;
        r.i32(0).text("m").text("img").i32(0x7FFFFFFF).i32(0x7FFFFFFF).i32(8).i32(8).i32(0).i32(0).text("");
        out.push_back({"HugeGridWithoutLayers", oneRecord(Section::Maps, r.str(), v), "map grid"});
    }
    {
        CellFixtureBytes r;
        // The product of columns and rows is 0 here, so the grid has to be refused for its width
        // alone.
        r.i32(0).text("m").text("img").i32(0x7FFFFFFF).i32(0).i32(8).i32(8).i32(0).i32(0).text("");
        out.push_back({"HugeRowWithoutRows", oneRecord(Section::Maps, r.str(), v), "map grid"});
    }
    {
        // No rows, so the layers take no bytes, yet each costs three lists.
        CellFixtureBytes r;
        r.i32(0).text("m").text("img").i32(8).i32(0).i32(8).i32(8).i32(0x7FFFFFFF).i32(0).text("");
        out.push_back({"MillionsOfLayersWithoutRows", oneRecord(Section::Maps, r.str(), v), "map layer count"});
    }
    {
        CellFixtureBytes r;
        // 100000 by 100000 is 10 thousand million terrain entries, more than 32 bits can count.
        r.i32(0).text("w").i32(100000).i32(100000).i32(1).i32(1).i32(1).i32(1);
        r.raw(std::string(64, '\0'));  // enough for the record's smallest form
        out.push_back({"TerrainBeyondData", oneRecord(Section::Worlds, r.str(), v), "terrain"});
    }
    {
        CellFixtureBytes r;
        r.i32(0).text("w").i32(0).i32(0).i32(1).i32(1).i32(1).i32(1);
        // Three empty lists come first, then one waypoint with key 5, position 0, 0 and empty
        // text.
        r.i32(0).i32(0).i32(0).i32(1).i32(5).i32(0).i32(0).text("").i32(-4);  // waypoint links -4
        r.i32(0).i32(0).text("");
        out.push_back({"NegativeWaypointLinks", oneRecord(Section::Worlds, r.str(), v),
                       "negative waypoint link"});
    }
    {
        CellFixtureBytes b;
        b.raw("CEFS").beU32(v).i64(0).boolean(false).boolean(false).text("");
        // The file ends right after this count, so no record follows that could be the cause of
        // the refusal.
        b.raw("CEIM").i32(0x7FFFFFFF);
        out.push_back({"SectionCountBeyondData", b.str(), "image set count"});
    }
    return out;
}

// GoogleTest finds this by argument lookup and prints the case name; otherwise it would dump the
// raw bytes of the struct.
void PrintTo(const Corrupt& c, std::ostream* os) { *os << c.name; }

class BINOutputLoaderCorrupt : public testing::TestWithParam<Corrupt> {};

TEST_P(BINOutputLoaderCorrupt, IsRefusedWithItsReason) {
    std::string log;
    auto l = load(GetParam().file, &log);
    EXPECT_FALSE(l->isValid());
    // The refusal covers the whole file, so no section may keep records, whichever one was at
    // fault.
    EXPECT_TRUE(l->images.empty() && l->sprites.empty() && l->maps.empty() && l->worlds.empty());
    EXPECT_NE(log.find(GetParam().reason), std::string::npos) << log;
    EXPECT_NE(log.find("res://a/b/c.bin refused"), std::string::npos) << log;
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, BINOutputLoaderCorrupt, testing::ValuesIn(corruptFiles()),
                         [](const testing::TestParamInfo<Corrupt>& info) { return info.param.name; });

TEST(BINOutputLoader, ValidSpriteOfTheCorruptCasesLoads) {
    // The base of the cases above is itself sound, so each refusal comes
    // from its one change.
    const uint32_t v = 0x02000000;
    auto l = load(oneRecord(Section::Sprites, spriteBytes(validSprite(), v), v));
    EXPECT_TRUE(l->isValid());
}

TEST(BINOutputLoader, RecordsBeforeARefusalAreDropped) {
    qv::ImagesSet good(0, "good");
    CellFixtureBytes out;
    CellFixtureWriter::writeHeader(out, qvtest::CellFixture{}, 0x02000000);
    out.raw("CEIM").i32(1);
    CellFixtureWriter::writeImages(out, good, 0x02000000);
    qv::SpriteSet bad = validSprite();
    // The image set is complete and is read before this frame points at part 7, where only part 0
    // exists. The error in the later section must still empty the earlier one.
    bad.frames = {{7}};
    out.raw("CESP").i32(1);
    CellFixtureWriter::writeSprite(out, bad, 0x02000000);
    out.raw("CEMP").i32(0).raw("CEWD").i32(0);
    auto l = load(out.str());
    EXPECT_FALSE(l->isValid());
    EXPECT_TRUE(l->images.empty());
}

// A file of maps without columns (each with `rows` empty rows in one layer)
// and, when worldColumns is not negative, one world of that many terrain
// columns without rows.
std::string emptyListsFile(const std::vector<int32_t>& mapRows, int32_t worldColumns) {
    const uint32_t v = 0x02000000;
    CellFixtureBytes out;
    CellFixtureWriter::writeHeader(out, qvtest::CellFixture{}, v);
    out.raw("CEIM").i32(0).raw("CESP").i32(0);
    out.raw("CEMP").i32(static_cast<int32_t>(mapRows.size()));
    // Numbered names keep the maps apart, since records with equal keys would replace each other.
    // Each map has 0 columns and one layer, so its row count is the number of empty lists it asks
    // for.
    for (size_t k = 0; k < mapRows.size(); ++k)
        out.i32(0).text("m" + std::to_string(k)).text("img").i32(0).i32(mapRows[k]).i32(8).i32(8).i32(1).i32(0).text("");
    // A negative column count leaves the world out, while 0 would still write a world without
    // terrain.
    out.raw("CEWD").i32(worldColumns < 0 ? 0 : 1);
    if (worldColumns >= 0) {
        out.i32(0).text("w").i32(worldColumns).i32(0).i32(1).i32(1).i32(1).i32(1);
        out.raw(std::string(64, '\0'));  // the record's smallest form
    }
    return out.str();
}

TEST(BINOutputLoader, ListsWithoutDataShareOneAllowancePerFile) {
    // Rows without columns cost nothing on disk: neither one record nor many
    // short ones may make a small file cost hundreds of megabytes.
    const int32_t half = 1 << 11;
    // half is 2048 and the allowance is 4096 empty lists per file. Two maps of 2048 rows fill it
    // exactly, and 2048 + 2049 = 4097 is refused. Thirty maps of 2048 are small one by one but add
    // up to 61440. The last case takes 1 row and 4096 columns, so maps and worlds must draw on the
    // same total.
    struct Case {
        const char* name;
        std::vector<int32_t> mapRows;
        int32_t worldColumns;
        bool loads;
    } cases[] = {
        {"one map at the allowance", {2 * half}, -1, true},
        {"two maps that fill it", {half, half}, -1, true},
        {"two maps one row beyond", {half, half + 1}, -1, false},
        {"one map of the largest empty size a record may have", {1 << 18}, -1, false},
        {"thirty short maps", std::vector<int32_t>(30, half), -1, false},
        {"terrain columns at the allowance", {}, 2 * half, true},
        {"a map's rows and the terrain's columns beyond", {1}, 2 * half, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        auto l = load(emptyListsFile(c.mapRows, c.worldColumns), &log);
        EXPECT_EQ(l->isValid(), c.loads) << log;
        if (!c.loads) {
            // The message must name the shared allowance, since a refusal for some other reason
            // would prove nothing about it.
            EXPECT_NE(log.find("beyond what one file may declare"), std::string::npos) << log;
        }
    }
}

}  // namespace

namespace {

TEST(BINOutputLoader, StreamsOfUnknownLengthAreBoundedToo) {
    // Over a std::istream the reader cannot ask how much is left; counts
    // beyond the data still end in a refusal, not in a huge allocation.
    const uint32_t v = 0x02000000;
    // The same sample serves whole and cut in half, so the first block shows that the second fails
    // because of the missing bytes.
    const std::string whole = CellFixtureWriter::binary(CellFixtureWriter::sample(v), v);
    {
        std::istringstream data(whole);
        qv::FileInputStream in(&data);
        // Each capture must be closed before the next one starts, and the text is dropped because
        // these blocks check the result alone.
        testing::internal::CaptureStdout();
        qv::BINOutputLoader l(&in, "f.bin");
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(l.isValid());
        EXPECT_EQ(l.maps["hero"].count("town"), 1u);
    }
    {
        // Half a file ends in the middle of the data. The image sets must be empty afterwards,
        // even if some could be read before the end.
        std::istringstream data(whole.substr(0, whole.size() / 2));
        qv::FileInputStream in(&data);
        testing::internal::CaptureStdout();
        qv::BINOutputLoader l(&in, "f.bin");
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(l.isValid());
        EXPECT_TRUE(l.images.empty());
    }
    {
        CellFixtureBytes r;
        // The bytes behind this record are the tags and counts of the remaining sections, far too
        // few for 16777215 clips. The reader has to stop when the stream runs dry, because it
        // cannot compare the count with a known length beforehand.
        r.i32(0).text("i").i32(0x00FFFFFF).boolean(false);  // 16 M clips, one described
        std::istringstream data(oneRecord(Section::Images, r.str(), v));
        qv::FileInputStream in(&data);
        testing::internal::CaptureStdout();
        qv::BINOutputLoader l(&in, "f.bin");
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(l.isValid());
    }
}

}  // namespace
