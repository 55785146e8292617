/*
 * Checks points, rects, angles, clamping, line intersection and affine transforms against values
 * worked out by hand. The tests share no state, so their order does not matter. Results of
 * trigonometry are compared within a tolerance, and many others through equals(), which has a
 * small tolerance of its own. Together they fix the conventions of the geometry code: rect edges
 * count as inside, concatenated transforms apply left to right, and the GL matrix is laid out by
 * columns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/SGGeometry.h"

using namespace sg2d;

TEST(SGGeometryTest, PointEqualityUsesEpsilon) {
    // Near zero the tolerance lies between 1e-8, taken as equal, and 2e-7, taken as different.
    EXPECT_TRUE(SGPoint(1e-8f, 0).equals(SGPointZero));
    EXPECT_FALSE(SGPoint(2e-7f, 0).equals(SGPointZero));
    EXPECT_TRUE(SGSize(3, 4).equals(SGSize(3, 4)));
    EXPECT_FALSE(SGRect(0, 0, 1, 1).equals(SGRect(0, 0, 1, 1.001f)));
}

TEST(SGGeometryTest, PointArithmetic) {
    SGPoint p = SGPoint(1, 2) + SGPoint(3, 4);
    EXPECT_TRUE(p.equals(SGPoint(4, 6)));
    EXPECT_TRUE((-p).equals(SGPoint(-4, -6)));
    EXPECT_TRUE((p * 0.5f).equals(SGPoint(2, 3)));
    EXPECT_TRUE((p / 2.0f - SGPoint(1, 1)).equals(SGPoint(1, 2)));
    // Division by zero is not caught: 4 / 0 gives infinity, as IEEE floats do.
    EXPECT_TRUE(std::isinf((p / 0.0f).x));
}

TEST(SGGeometryTest, RotateByAngleAboutPivot) {
    // The offset from the pivot is (1, 0). A quarter turn makes it (0, 1), and adding the pivot
    // back gives (1, 2).
    SGPoint r = SGPoint(2, 1).rotateByAngle(SGPoint(1, 1), static_cast<float>(M_PI / 2));
    EXPECT_NEAR(r.x, 1.0f, 1e-6f);
    EXPECT_NEAR(r.y, 2.0f, 1e-6f);
    SGPoint q = sgpRotateByAngle(SGPoint(1, 0), SGPointZero, static_cast<float>(M_PI));
    EXPECT_NEAR(q.x, -1.0f, 1e-6f);
}

TEST(SGGeometryTest, NormalizeAngleLerp) {
    // A zero vector has no direction, so the result is the fixed unit vector (1, 0) instead of NaN
    // from 0 / 0.
    EXPECT_TRUE(sgpNormalize(SGPointZero).equals(SGPoint(1, 0)));
    SGPoint n = sgpNormalize(SGPoint(3, 4));
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    EXPECT_FLOAT_EQ(sgpToAngle(SGPoint(0, 1)), static_cast<float>(M_PI / 2));
    EXPECT_TRUE(sgpLerp(SGPoint(0, 0), SGPoint(10, 20), 0.25f).equals(SGPoint(2.5f, 5)));
}

struct ClampCase {
    float v, lo, hi, want;
};

TEST(SGGeometryTest, ClampSwapsBounds) {
    // Columns are value, two bounds and result. The first and fourth rows give the bounds in
    // reverse: 20 with bounds 10 and 0 still clamps to 10.
    const ClampCase cases[] = {{5, 10, 0, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {20, 10, 0, 10}, {3, 3, 3, 3}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(clampf(c.v, c.lo, c.hi), c.want) << c.v << " " << c.lo << " " << c.hi;
    EXPECT_TRUE(sgpClamp(SGPoint(-5, 50), SGPoint(10, 10), SGPoint(0, 0)).equals(SGPoint(0, 10)));
}

TEST(SGGeometryTest, RectEdgesAreInside) {
    // The last two arguments are width and height, so the far edges are 10 + 30 = 40 and 20 + 40 =
    // 60.
    SGRect r(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(r.getMaxX(), 40);
    EXPECT_FLOAT_EQ(r.getMaxY(), 60);
    for (const SGPoint& p : {SGPoint(10, 30), SGPoint(40, 30), SGPoint(20, 20), SGPoint(20, 60), SGPoint(10, 20),
                             SGPoint(40, 60)}) {
        EXPECT_TRUE(r.containsPoint(p)) << p.x << "," << p.y;
    }
    EXPECT_FALSE(r.containsPoint(SGPoint(9.99f, 30)));
    EXPECT_FALSE(r.containsPoint(SGPoint(20, 60.01f)));
    SGRect neg(10, 10, -5, 5);  // not normalised: nothing is inside
    EXPECT_FALSE(neg.containsPoint(SGPoint(7, 12)));
}

TEST(SGGeometryTest, NextPowerOfTwo) {
    const unsigned cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {1024, 1024}, {1025, 2048}};
    for (const auto& c : cases) EXPECT_EQ(sgNextPOT(c[0]), c[1]) << c[0];
}

TEST(SGGeometryTest, LineIntersect) {
    float s = -1, t = -1;
    // The diagonals of the unit square cross at (0.5, 0.5), halfway along each, so both output
    // fractions are 0.5.
    EXPECT_TRUE(sgpLineIntersect(SGPoint(0, 0), SGPoint(1, 1), SGPoint(0, 1), SGPoint(1, 0), &s, &t));
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    // Parallel, distinct.
    EXPECT_FALSE(sgpLineIntersect(SGPoint(0, 0), SGPoint(1, 0), SGPoint(0, 1), SGPoint(1, 1), &s, &t));
    // Collinear.
    EXPECT_TRUE(sgpLineIntersect(SGPoint(0, 0), SGPoint(1, 0), SGPoint(2, 0), SGPoint(3, 0), &s, &t));
    // Degenerate line.
    EXPECT_FALSE(sgpLineIntersect(SGPoint(1, 1), SGPoint(1, 1), SGPoint(0, 1), SGPoint(1, 0), &s, &t));
}

TEST(SGGeometryTest, ConcatOrderMatters) {
    SGAffineTransform move = SGAffineTransformMake(1, 0, 0, 1, 10, 0);
    SGAffineTransform scale = SGAffineTransformMake(2, 0, 0, 2, 0, 0);
    // The left argument applies first: the origin moves to (10, 0), then doubles to (20, 0).
    // Swapped, scaling leaves the origin alone and the move gives (10, 0).
    SGPoint a = SGPointApplyAffineTransform(SGPointZero, SGAffineTransformConcat(move, scale));
    SGPoint b = SGPointApplyAffineTransform(SGPointZero, SGAffineTransformConcat(scale, move));
    EXPECT_TRUE(a.equals(SGPoint(20, 0)));
    EXPECT_TRUE(b.equals(SGPoint(10, 0)));
}

TEST(SGGeometryTest, TranslateInvertAndGL) {
    SGAffineTransform id = SGAffineTransformInvert(SGAffineTransformIdentity);
    const float want[6] = {1, 0, 0, 1, 0, 0};
    const float got[6] = {id.a, id.b, id.c, id.d, id.tx, id.ty};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(got[i] + 0.0f, want[i]);

    // The base matrix sends (x, y) to (5 - y, 5 + x), so the added offset (2, 0) lands at (5, 7).
    SGAffineTransform t = SGAffineTransformTranslate(SGAffineTransformMake(0, 1, -1, 0, 5, 5), 2, 0);
    EXPECT_FLOAT_EQ(t.tx, 5);  // translation applied before the rotation
    EXPECT_FLOAT_EQ(t.ty, 7);
    SGAffineTransform inv = SGAffineTransformInvert(t);
    SGPoint back = SGPointApplyAffineTransform(SGPointApplyAffineTransform(SGPoint(3, 4), t), inv);
    EXPECT_NEAR(back.x, 3, 1e-5);
    EXPECT_NEAR(back.y, 4, 1e-5);

    float m[16];
    SGAffineTransformToGL(SGAffineTransformMake(1, 2, 3, 4, 5, 6), m);
    const float gl[16] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], gl[i]) << i;
}

TEST(SGGeometryTest, RectTransformIsBoundingBox) {
    // A quarter turn about the origin.
    SGRect r = SGRectApplyAffineTransform(SGRect(0, 0, 2, 1), SGAffineTransformMake(0, 1, -1, 0, 0, 0));
    // The turn sends (x, y) to (-y, x), so x spans -1 to 0 and y spans 0 to 2.
    EXPECT_TRUE(r.equals(SGRect(-1, 0, 1, 2)));
}
