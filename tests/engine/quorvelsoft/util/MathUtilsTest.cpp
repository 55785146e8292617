/*
 * Pins down the numeric contract of the qv math helpers by calling them with literal inputs.
 * Vectors are plain float pairs changed in place, so in the vector test each check starts from
 * what the calls before it left behind. Exact comparison is kept for results that must match to
 * the bit; trigonometry gets a small tolerance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/quorvelsoft/util/MathUtils.h"

TEST(Maths, AnglesAndWrapping) {
    EXPECT_NEAR(qv::radiansToDegrees(3.14159265f), 180.0f, 1e-4);
    EXPECT_NEAR(qv::degreesToRadians(90.0f), 1.5707963f, 1e-6);
    // The sum of value and step wraps into 0..count-1 even when negative: -11 % 5 is -1 in C++,
    // yet 4 is wanted. A count of 0 gives 0 instead of dividing by zero.
    struct Case {
        int value, step, count, want;
    } cases[] = {{-1, 0, 5, 4}, {7, -1, 5, 1}, {3, 4, 0, 0}, {4, 1, 5, 0}, {-11, 0, 5, 4}, {2, 2, 5, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(qv::wrapIndex(c.value, c.step, c.count), c.want) << c.value << "+" << c.step << " % " << c.count;
}

TEST(Maths, RectanglesAndPoints) {
    EXPECT_EQ(qv::rectOutcode(0, 0, 10, 10, 10, 0, 5, 5), 0) << "shared edge";
    EXPECT_TRUE(qv::rectsIntersect(0, 0, 10, 10, 10, 10, 5, 5));
    // Bits tell where the first rectangle lies: 1 beyond the second in x, 2 before it, 4 beyond in
    // y, 8 before. Both axes combine, so (20, 20) gives 1 + 4 = 5.
    EXPECT_EQ(qv::rectOutcode(20, 0, 5, 5, 0, 0, 10, 10), 1);
    EXPECT_EQ(qv::rectOutcode(0, 0, 5, 5, 20, 0, 10, 10), 2);
    EXPECT_EQ(qv::rectOutcode(0, 20, 5, 5, 0, 0, 10, 10), 4);
    EXPECT_EQ(qv::rectOutcode(0, 0, 5, 5, 0, 20, 10, 10), 8);
    EXPECT_EQ(qv::rectOutcode(20, 20, 5, 5, 0, 0, 10, 10), 5);
    EXPECT_FALSE(qv::rectsIntersect(20, 20, 5, 5, 0, 0, 10, 10));
    EXPECT_TRUE(qv::pointInRect(0, 0, 10, 10, 10, 10));
    EXPECT_FALSE(qv::pointInRect(0, 0, 10, 10, 10.01f, 5));
    EXPECT_TRUE(qv::pointInBox(1, 1, 3, 3, 1, 3));
    EXPECT_FALSE(qv::pointInBox(1, 1, 3, 3, 0, 2));
}

TEST(Maths, Vectors) {
    float p[2] = {1, 2};
    EXPECT_EQ(qv::vecAdd(p, 2, -1), p);
    EXPECT_FLOAT_EQ(p[0], 3);
    EXPECT_FLOAT_EQ(p[1], 1);
    qv::vecScale(p, 2, 3);
    EXPECT_FLOAT_EQ(p[0], 6);
    EXPECT_FLOAT_EQ(p[1], 3);
    float q[2] = {1, 0};
    qv::vecRotate(q, 1.5707963f);
    EXPECT_NEAR(q[0], 0, 1e-6);
    EXPECT_NEAR(q[1], 1, 1e-6);
    // Angle 0 and distance 2 take (0, 1) to (2, 1), hence atan2(1, 2) below.
    qv::vecMovePolar(q, 0, 2);
    EXPECT_NEAR(q[0], 2, 1e-6);
    EXPECT_NEAR(qv::vecAngle(q), std::atan2(1.0f, 2.0f), 1e-6);
    EXPECT_NEAR(qv::angleOf(0, 1), 1.5707963f, 1e-6);
    EXPECT_FLOAT_EQ(qv::distance(0, 0, 3, 4), 5);
    EXPECT_FLOAT_EQ(qv::inverseLerp(5, 0, 10), 0.5f);
}

TEST(Maths, MoveTowards) {
    float p[2] = {0, 0};
    EXPECT_FALSE(qv::moveTowards(p, 10, 0, 3));
    EXPECT_NEAR(p[0], 3, 1e-5);
    EXPECT_NEAR(p[1], 0, 1e-5);
    float a[2] = {9, 0};
    // Both gaps, 1 and 0.5, are within the step of 2, so the point lands exactly on the target.
    EXPECT_TRUE(qv::moveTowards(a, 10, 0.5f, 2));
    EXPECT_EQ(a[0], 10);
    EXPECT_EQ(a[1], 0.5f);
    float b[2] = {0, 0};
    EXPECT_FALSE(qv::moveTowards(b, 1, 5, 2)) << "arrives only when both axes are within the step";
    float z[2] = {1, 1};
    EXPECT_FALSE(qv::moveTowards(z, 5, 5, 0));
    EXPECT_EQ(z[0], 1);
    EXPECT_EQ(z[1], 1);
}

TEST(Maths, CeilToIntSaturates) {
    EXPECT_EQ(qv::ceilToInt(1.2f), 2);
    EXPECT_EQ(qv::ceilToInt(-1.8f), -1);
    EXPECT_EQ(qv::ceilToInt(3.0f), 3);
    // Values no int can hold are clamped, and NaN becomes 0, because a plain cast would be
    // undefined.
    EXPECT_EQ(qv::ceilToInt(1e20f), INT_MAX);
    EXPECT_EQ(qv::ceilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(qv::ceilToInt(std::nanf("")), 0);
}
