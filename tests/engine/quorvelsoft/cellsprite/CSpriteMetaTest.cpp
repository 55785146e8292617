/*
 * Builds CSpriteMeta definitions from hand-made sprite sets and checks the tables and bounds that
 * come out, without a GL context. Each test takes a consistent set from makeSet, edits its lists
 * where it needs collision data or broken records, and hands it to the meta together with the
 * fixture's tiles or null. The earlier tests cover well-formed sets, bounds and name lookup; the
 * later ones cover short lists, indices that name nothing, negative counts and non-finite
 * coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/CAnimates.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/quorvelsoft/graphics/CCollides.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "tests/engine/quorvelsoft/cellsprite/CellSpriteTestSupport.h"

using cellspritetest::Animation;
using cellspritetest::makeSet;
using cellspritetest::Part;
using cellspritetest::Step;

namespace {

// Bounds that no rectangle was merged into read kStart on the low sides and -kStart on the high
// sides, which is how the tests recognise an empty union.
constexpr float kStart = qv::CSpriteMeta::kBoundsStart;

// Clip 0 is 16 x 8, clip 1 is 8 x 8; no texture is needed to build.
class SpriteMetaTest : public ::testing::Test {
protected:
    SpriteMetaTest() {
        tiles.setTile(0, 0, 0, 16, 8);
        tiles.setTile(1, 0, 8, 8, 8);
    }
    qv::TilesGroup tiles{"images", 2};
};

TEST_F(SpriteMetaTest, BuildsPartsCollisionsAndAnimationsFromTheSet) {
    qv::SpriteSet set = makeSet({Part{2, 3, 0, 0}, Part{-4, 10, 1, 1, 0.5f}, Part{30, 0, 1, 0}},
                                {{0, 1}, {2}, {}},
                                {Animation{"idle", {Step{0, 1.0f, 0}, Step{1, 0.5f, 0}}},
                                 Animation{"walk", {Step{2}, Step{1}, Step{0}}}});
    set.complexMode = true;
    // makeSet supplies one collision box, so the five box lists are replaced together to keep them
    // equally long.
    set.cdMask = {5, 6};
    set.cdX1 = {1, -2};
    set.cdY1 = {2, 0};
    set.cdWidth = {10, 3};
    set.cdHeight = {4, 3};
    set.cdFrames = {{1, 0}, {1}};
    qv::CSpriteMeta meta(set, &tiles);

    ASSERT_NE(meta.parts, nullptr);
    EXPECT_EQ(meta.parts->getCount(), 3);
    EXPECT_TRUE(meta.parts->isComplex());
    ASSERT_EQ(meta.parts->getFrameCount(), 3);
    EXPECT_EQ(meta.parts->getFrameSize(0), 2);
    EXPECT_EQ(meta.parts->getFrameSize(2), 0);
    // Part 1 is turned a quarter: its 8 x 8 clip keeps its size.
    EXPECT_FLOAT_EQ(meta.parts->getPartX(0, 1), -4);
    EXPECT_FLOAT_EQ(meta.parts->getPartWidth(0, 0), 16);

    ASSERT_NE(meta.collides, nullptr);
    EXPECT_EQ(meta.collides->getCount(), 2);
    EXPECT_EQ(meta.collides->getCD(0).mask, 5);
    EXPECT_FLOAT_EQ(meta.collides->getCD(0).x2, 10) << "inclusive box: x + width - 1";
    EXPECT_FLOAT_EQ(meta.collides->getCD(1).x1, -2);
    EXPECT_EQ(meta.collides->getFrameCount(), 2);
    EXPECT_EQ(meta.collides->getFrameSize(0), 2);

    EXPECT_EQ(meta.getAnimateCount(), 2);
    EXPECT_EQ(meta.getFrameCount(0), 2);
    EXPECT_EQ(meta.getFrameCount(1), 3);
    EXPECT_EQ(meta.animateNames, (std::vector<std::string>{"idle", "walk"}));
    EXPECT_EQ(meta.animateFrames[1], (std::vector<int>{2, 1, 0}));
    EXPECT_FLOAT_EQ(meta.animateAlpha[0][1], 0.5f);
    EXPECT_EQ(meta.animateCdAtk[1], (std::vector<int>{0, 0, 0}));

    qv::CCD b;
    meta.getBounds(b);
    // Part 0 covers x 2 to 18 and y 3 to 11, part 1 x -4 to 4 and y 10 to 18, part 2 x 30 to 38
    // and y 0 to 8; the extremes give (-4, 0) to (38, 18). Unlike the collision boxes, x2 here is
    // x + width with no 1 taken off.
    EXPECT_FLOAT_EQ(b.x1, -4);
    EXPECT_FLOAT_EQ(b.y1, 0);
    EXPECT_FLOAT_EQ(b.x2, 38);
    EXPECT_FLOAT_EQ(b.y2, 18);
}

TEST_F(SpriteMetaTest, FrameAndAnimationBoundsAreUnionsOfPartRectangles) {
    qv::SpriteSet set = makeSet({Part{2, 3, 0, 0}, Part{-4, 10, 1, 0}, Part{30, -6, 1, 0}}, {{0, 1}, {2}, {}},
                                {Animation{"a", {Step{0}, Step{1}, Step{2}}}, Animation{"empty", {}}});
    qv::CSpriteMeta meta(set, &tiles);
    // The same box is reused for the calls below. Each successful call writes fresh coordinates
    // instead of growing the old ones, as the empty frame after frame 0 shows.
    qv::CCD out(9, 0, 0, 0, 0);
    out.type = qv::CCD::kLine;
    ASSERT_TRUE(meta.getFrameBounds(0, 0, out));
    EXPECT_FLOAT_EQ(out.x1, -4);
    EXPECT_FLOAT_EQ(out.y1, 3);
    EXPECT_FLOAT_EQ(out.x2, 18);
    EXPECT_FLOAT_EQ(out.y2, 18);
    EXPECT_EQ(out.mask, 9) << "type and mask are the caller's";
    EXPECT_EQ(out.type, qv::CCD::kLine);
    // A frame without parts leaves the start values.
    ASSERT_TRUE(meta.getFrameBounds(0, 2, out));
    EXPECT_FLOAT_EQ(out.x1, kStart);
    EXPECT_FLOAT_EQ(out.x2, -kStart);
    ASSERT_TRUE(meta.getAnimateBounds(0, out));
    // Part 2 at (30, -6) adds x 30 to 38 and y -6 to 2 to the box of frame 0, moving y1 from 3 to
    // -6 and x2 from 18 to 38; the empty third frame changes nothing.
    EXPECT_FLOAT_EQ(out.x1, -4);
    EXPECT_FLOAT_EQ(out.y1, -6);
    EXPECT_FLOAT_EQ(out.x2, 38);
    EXPECT_FLOAT_EQ(out.y2, 18);
    ASSERT_TRUE(meta.getAnimateBounds(1, out));
    EXPECT_FLOAT_EQ(out.y1, kStart);

    struct Bad {
        int a, s;
    };
    // There are two animations and animation 0 has three steps, so 2 and 3 are the first indices
    // past the end. Animation 1 has bounds but no step 0. A failed call leaves the caller's box as
    // it was.
    for (Bad bad : {Bad{-1, 0}, Bad{2, 0}, Bad{0, -1}, Bad{0, 3}, Bad{1, 0}}) {
        qv::CCD keep(0, 1, 2, 3, 4);
        EXPECT_FALSE(meta.getFrameBounds(bad.a, bad.s, keep)) << bad.a << "," << bad.s;
        EXPECT_FLOAT_EQ(keep.x1, 1);
        EXPECT_FLOAT_EQ(keep.y2, 4);
    }
    qv::CCD keep(0, 1, 2, 3, 4);
    EXPECT_FALSE(meta.getAnimateBounds(-1, keep));
    EXPECT_FALSE(meta.getAnimateBounds(2, keep));
    EXPECT_FLOAT_EQ(keep.x1, 1);
}

TEST_F(SpriteMetaTest, FindAnimateTakesTheLastOfEqualNames) {
    qv::SpriteSet set = makeSet({Part{0, 0, 0, 0}}, {{0}},
                                {Animation{"run", {Step{0}}}, Animation{"hit", {Step{0}}},
                                 Animation{"run", {Step{0}}}});
    qv::CSpriteMeta meta(set, &tiles);
    EXPECT_EQ(meta.findAnimate("run"), 2);
    EXPECT_EQ(meta.findAnimate("hit"), 1);
    EXPECT_EQ(meta.findAnimate("Run"), -1);
    EXPECT_EQ(meta.findAnimate(""), -1);
    EXPECT_EQ(meta.getFrameCount(-1), 0);
    EXPECT_EQ(meta.getFrameCount(3), 0);
}

// Records that break their invariants build a definition whose tables hold
// only indices that exist.
TEST_F(SpriteMetaTest, BrokenCountsAndIndicesAreDroppedOrCleared) {
    qv::SpriteSet set = makeSet({Part{0, 0, 0, 0}, Part{1, 1, 7, 0}, Part{2, 2, -1, 0}},
                                {{0, 1, 2, 3, -1, 0}, {5}},
                                {Animation{"a", {Step{0, 1.0f, 0}, Step{1, 1.0f, 3}, Step{9, 1.0f, -1}, Step{-2}}},
                                 Animation{"b", {Step{1}}}});
    // Lists shorter than the part count and the box count.
    set.partX.resize(1);
    set.partScaleY.clear();
    set.cdX1.clear();
    set.cdFrames = {{0, 1, -3}};
    set.animateCount = 7;  // only two step lists exist
    set.animateNames.resize(1);
    set.animateAlpha[0].resize(1);
    set.animateCdExt.clear();
    qv::CSpriteMeta meta(set, &tiles);

    // Parts 1 and 2 name clips the group lacks; 3 and -1 are no parts.
    ASSERT_EQ(meta.parts->getFrameCount(), 2);
    ASSERT_EQ(meta.parts->getFrameSize(0), 2);
    // Of 0, 1, 2, 3, -1, 0 only the two zeros remain: bad entries are removed rather than
    // replaced, and a repeated part stays repeated.
    EXPECT_EQ(meta.parts->getFrame(0)[0], 0);
    EXPECT_EQ(meta.parts->getFrame(0)[1], 0);
    EXPECT_EQ(meta.parts->getFrameSize(1), 0);
    EXPECT_EQ(meta.collides->getFrameSize(0), 1);

    EXPECT_EQ(meta.getAnimateCount(), 2);
    EXPECT_EQ(meta.animateNames, (std::vector<std::string>{"a", ""}));
    // Step entries are set to -1 rather than removed, so that step numbers keep lining up across
    // the lists. Frames 9 and -2 and collision frame 3 name nothing. A missing collision list is
    // filled with -1, missing opacities with 1.
    EXPECT_EQ(meta.animateFrames[0], (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(meta.animateCdMap[0], (std::vector<int>{0, -1, -1, 0}));
    EXPECT_EQ(meta.animateCdExt[0], (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(meta.animateAlpha[0], (std::vector<float>{1, 1, 1, 1}));

    qv::CCD out;
    EXPECT_FALSE(meta.getFrameBounds(0, 2, out)) << "the step's frame does not exist";
    EXPECT_TRUE(meta.getFrameBounds(0, 1, out));
    EXPECT_TRUE(meta.getAnimateBounds(0, out));
    // Only steps 0 and 1 have a frame, and frame 1 is empty; part 0 at x 0 with its 16 wide clip
    // sets x2.
    EXPECT_FLOAT_EQ(out.x2, 16);
    // No GL context here: a definition that draws nothing never reaches GL.
    meta.render(nullptr, 0, 0);
}

TEST_F(SpriteMetaTest, NegativeCountsAndWildCoordinatesAreSafe) {
    qv::SpriteSet set = makeSet({Part{std::numeric_limits<float>::quiet_NaN(), 1e30f, 0, 0}}, {{0}},
                                {Animation{"a", {Step{0}}}});
    set.animateCount = -4;
    set.cdX1 = {std::numeric_limits<float>::infinity()};
    set.cdWidth = {-1e38f};
    qv::CSpriteMeta meta(set, &tiles);
    EXPECT_EQ(meta.getAnimateCount(), 0);
    EXPECT_TRUE(meta.frameCounts.empty());
    EXPECT_EQ(meta.findAnimate("a"), -1);
    qv::CCD b;
    meta.getBounds(b);
    // The NaN x comes out as 0. The y of 1e30 is held to at most 16777216, 2 to the power 24, to
    // which clip 0 adds its height of 8; beyond that power a float can no longer hold every whole
    // number.
    EXPECT_FLOAT_EQ(b.x1, 0);
    EXPECT_LE(b.y2, 16777216.0f + 8);
}

TEST_F(SpriteMetaTest, WithoutTilesNothingIsDroppedForClips) {
    qv::SpriteSet set = makeSet({Part{0, 0, 5, 0}}, {{0}}, {Animation{"a", {Step{0}}}});
    qv::CSpriteMeta meta(set, nullptr);
    // Clip 5 cannot be checked against a group that is not there, so the part keeps its place in
    // the frame.
    EXPECT_EQ(meta.parts->getFrameSize(0), 1) << "the part group draws nothing without tiles";
    meta.render(nullptr, 0, 0);
}

}  // namespace
