// The set records: construction defaults, the live-set log line and the
// terrain lookup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/platform/SGCommon.h"

namespace {

// The live-set line is a debug line: shown while one of these lives.
struct DebugLog {
    // A member initializer runs before the constructor body, so this reads the old level before
    // the body changes it. The destructor needs that value to restore the level for later tests.
    sg2d::SGLogLevel before = sg2d::SGGetLogLevel();
    DebugLog() { sg2d::SGSetLogLevel(sg2d::kSGLogDebug); }
    ~DebugLog() { sg2d::SGSetLogLevel(before); }
};

// The number logged by one record's destruction.
int loggedLiveCount(const std::string& out) {
    // The line is 46 x characters, a space and the count. With the marker at offset 0 the number
    // starts at 47, and stoi stops at the line end. The last such line is used.
    const std::string marker(46, 'x');
    const size_t at = out.rfind(marker);
    // A missing line gives a value that no real count matches, so the caller's comparison fails
    // without an exception.
    if (at == std::string::npos) return -1000;
    return std::stoi(out.substr(at + marker.size() + 1));
}

TEST(CellModel, ConstructorsLeaveEverythingEmpty) {
    qv::ImagesSet a;
    EXPECT_EQ(a.index, 0);
    EXPECT_TRUE(a.name.empty());
    EXPECT_FALSE(a.tile);
    EXPECT_FALSE(a.group);
    EXPECT_EQ(a.clipCount, 0);
    EXPECT_TRUE(a.clipX.empty());

    qv::SpriteSet s(7, "hero");
    EXPECT_EQ(s.index, 7);
    EXPECT_EQ(s.name, "hero");
    EXPECT_FALSE(s.complexMode);
    EXPECT_EQ(s.animateCount, 0);
    EXPECT_TRUE(s.partX.empty());

    qv::MapSet m(3, "town");
    EXPECT_EQ(m.layerCount, 0);
    EXPECT_TRUE(m.tileMatrix.empty());

    qv::WorldSet w(1, "w");
    EXPECT_TRUE(w.unitSprites.empty());
    EXPECT_TRUE(w.terrain.empty());
}

TEST(CellModel, DestructionLogsLiveCountAfterDecrement) {
    // Declared before the records, so it is destroyed after them and the debug level covers their
    // whole life.
    DebugLog debug;
    auto first = std::make_unique<qv::MapSet>();
    auto second = std::make_unique<qv::SpriteSet>(1, "s");
    testing::internal::CaptureStdout();
    second.reset();
    // Other records may be alive as well, so the test relies on the difference between two counts
    // and not on a fixed number.
    const int afterSecond = loggedLiveCount(testing::internal::GetCapturedStdout());
    testing::internal::CaptureStdout();
    first.reset();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(loggedLiveCount(out), afterSecond - 1);
    // Pins the exact form of the line too: marker, one space, the number, line end.
    EXPECT_NE(out.find(std::string(46, 'x') + " " + std::to_string(afterSecond - 1) + "\n"),
              std::string::npos);
}

TEST(CellModel, CopiesCountAsLiveRecords) {
    DebugLog debug;
    qv::ImagesSet original(2, "img");
    original.clipCount = 1;
    original.clipX = {5};
    testing::internal::CaptureStdout();
    { qv::ImagesSet probe; }
    // The probe died at the end of its block, so this is the count with only the original from
    // this test alive.
    const int base = loggedLiveCount(testing::internal::GetCapturedStdout());
    auto copy = std::make_unique<qv::ImagesSet>(original);
    EXPECT_EQ(copy->name, "img");
    EXPECT_EQ(copy->clipX, original.clipX);
    testing::internal::CaptureStdout();
    copy.reset();
    // The copy must have raised the count when it was made. If it had not, its destruction would
    // log one less than the base.
    EXPECT_EQ(loggedLiveCount(testing::internal::GetCapturedStdout()), base);
}

TEST(CellModel, TerrainLookupAndBounds) {
    qv::WorldSet w;
    w.gridXCount = 2;
    w.gridYCount = 3;
    // The outer list runs over x and the inner one over y, so this is two columns of three. Cell
    // (1, 0) is therefore 4, not 2.
    w.terrain = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(w.getTerrain(0, 0), 1);
    EXPECT_EQ(w.getTerrain(0, 2), 3);
    EXPECT_EQ(w.getTerrain(1, 0), 4);
    EXPECT_EQ(w.getTerrain(1, 2), 6);
    EXPECT_EQ(w.getTerrain(-1, 0), -1);
    EXPECT_EQ(w.getTerrain(0, -1), -1);
    // An index equal to the count is the first one outside, in x here and in y on the next line.
    EXPECT_EQ(w.getTerrain(2, 0), -1);
    EXPECT_EQ(w.getTerrain(0, 3), -1);
}

TEST(CellModel, TerrainLookupStaysInsideShortLists) {
    // Counts larger than the lists (a record built by hand) still never
    // index outside them.
    qv::WorldSet w;
    w.gridXCount = 4;
    w.gridYCount = 4;
    w.terrain = {{9}};
    EXPECT_EQ(w.getTerrain(0, 0), 9);
    // Column 0 exists but holds one value, so y = 1 lies past its end. For (3, 3) the column
    // itself is absent. Both lie within the counts, so only a check of the list sizes catches
    // them.
    EXPECT_EQ(w.getTerrain(0, 1), -1);
    EXPECT_EQ(w.getTerrain(3, 3), -1);
}

}  // namespace
