/*
 * Pins down the conventions of the matrix code: column-major storage, right operand applied first,
 * angles in degrees, and refusal at the limits of a stack. The Mat4Test cases work on local
 * matrices. The MatrixStackTest cases share global stacks and a current mode, so their fixture
 * resets both around each test. Rules are largely stated by sending a point through a matrix with
 * apply() and comparing it in expectVec().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"

namespace {

// The transform treats the point as having w = 1 and divides the result by w, which the
// perspective test needs to get clip cube coordinates.
kmVec3 apply(const kmMat4& m, float x, float y, float z) {
    kmVec3 in{x, y, z};
    kmVec3 out;
    kmVec3TransformCoord(&out, &in, &m);
    return out;
}

void expectVec(const kmVec3& v, float x, float y, float z, float eps = 1e-4f) {
    EXPECT_NEAR(v.x, x, eps);
    EXPECT_NEAR(v.y, y, eps);
    EXPECT_NEAR(v.z, z, eps);
}

class MatrixStackTest : public ::testing::Test {
protected:
    void SetUp() override { kmGLFreeAll(); }
    void TearDown() override { kmGLFreeAll(); }
};

TEST(Mat4Test, MultiplyAppliesRightOperandFirst) {
    kmMat4 t, s, ts;
    kmMat4Translation(&t, 10, 0, 0);
    kmMat4Scaling(&s, 2, 2, 1);
    kmMat4Multiply(&ts, &t, &s);
    // (1, 1, 0) is scaled to (2, 2, 0) and then moved to (12, 2, 0). The opposite order would give
    // 22 for x.
    expectVec(apply(ts, 1, 1, 0), 12, 2, 0);
    // Aliasing the output with an operand is allowed.
    kmMat4Multiply(&t, &t, &s);
    EXPECT_TRUE(kmMat4AreEqual(&t, &ts));
}

TEST(Mat4Test, ColumnMajorTranslation) {
    kmMat4 t;
    kmMat4Translation(&t, 3, 4, 5);
    // The translation sits in the fourth column, at indices 12 to 14.
    EXPECT_FLOAT_EQ(t.mat[12], 3);
    EXPECT_FLOAT_EQ(t.mat[13], 4);
    EXPECT_FLOAT_EQ(t.mat[14], 5);
}

TEST(Mat4Test, InverseUndoesAndSingularFails) {
    kmMat4 m, r, inv, prod;
    kmVec3 axis{0, 0, 1};
    kmMat4RotationAxisAngle(&r, &axis, 30);
    kmMat4Translation(&m, 5, -2, 1);
    kmMat4Multiply(&m, &m, &r);
    ASSERT_NE(kmMat4Inverse(&inv, &m), nullptr);
    kmMat4Multiply(&prod, &inv, &m);
    EXPECT_TRUE(kmMat4IsIdentity(&prod));

    kmMat4 singular;
    // A zero scale on y flattens space, so no inverse exists. The call returns null and leaves the
    // output alone, which the identity stored beforehand makes visible.
    kmMat4Scaling(&singular, 1, 0, 1);
    kmMat4 out;
    kmMat4Identity(&out);
    EXPECT_EQ(kmMat4Inverse(&out, &singular), nullptr);
    EXPECT_TRUE(kmMat4IsIdentity(&out));
}

TEST(Mat4Test, OrthographicMapsBoxToClipCube) {
    kmMat4 o;
    kmMat4OrthographicProjection(&o, 0, 800, 0, 480, -1024, 1024);
    expectVec(apply(o, 0, 0, 0), -1, -1, 0);
    expectVec(apply(o, 800, 480, 0), 1, 1, 0);
    // The view looks down negative z, so z = 1024 lands on the near side at -1.
    expectVec(apply(o, 400, 240, 1024), 0, 0, -1);
}

TEST(Mat4Test, PerspectiveAndLookAtPutTheScreenPlaneOnTheViewport) {
    // The classic 2D set-up: 60 degrees, eye at the distance that makes the
    // z = 0 plane fill the view exactly.
    const float w = 800, h = 480;
    // The exact distance is 240 / tan(30 degrees), about 415.7, while 480 / 1.1566 is about 415.0.
    // The corner therefore lands near 1.0016, within the tolerance of 2e-3.
    const float zeye = h / 1.1566f;
    kmMat4 p, v, pv;
    kmMat4PerspectiveProjection(&p, 60, w / h, 0.5f, zeye + w / 2);
    kmVec3 eye{w / 2, h / 2, zeye}, center{w / 2, h / 2, 0}, up{0, 1, 0};
    kmMat4LookAt(&v, &eye, &center, &up);
    kmMat4Multiply(&pv, &p, &v);
    const kmVec3 corner = apply(pv, w, h, 0);
    EXPECT_NEAR(corner.x, 1, 2e-3);
    EXPECT_NEAR(corner.y, 1, 2e-3);
    const kmVec3 mid = apply(pv, w / 2, h / 2, 0);
    EXPECT_NEAR(mid.x, 0, 1e-4);
    EXPECT_NEAR(mid.y, 0, 1e-4);
}

TEST(Mat4Test, RotationIsCounterClockwiseInDegrees) {
    kmMat4 r;
    kmVec3 axis{0, 0, 1};
    kmMat4RotationAxisAngle(&r, &axis, 90);
    expectVec(apply(r, 1, 0, 0), 0, 1, 0);
    // An axis of zero length has no direction to turn about and yields the identity.
    kmVec3 zero{0, 0, 0};
    kmMat4RotationAxisAngle(&r, &zero, 90);
    EXPECT_TRUE(kmMat4IsIdentity(&r));
}

TEST_F(MatrixStackTest, EachStackStartsWithIdentity) {
    for (kmGLEnum mode : {KM_GL_MODELVIEW, KM_GL_PROJECTION, KM_GL_TEXTURE}) {
        kmMat4 m;
        kmGLGetMatrix(mode, &m);
        EXPECT_TRUE(kmMat4IsIdentity(&m));
        EXPECT_EQ(kmGLGetStackDepth(mode), 1);
    }
}

TEST_F(MatrixStackTest, PushPopRestoresAndModesAreSeparate) {
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLTranslatef(1, 2, 3);
    kmGLPushMatrix();
    kmGLScalef(2, 2, 2);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLTranslatef(9, 9, 9);

    kmMat4 mv;
    kmGLGetMatrix(KM_GL_MODELVIEW, &mv);
    // The point is doubled to (2, 2, 2) and then moved to (3, 4, 5). The translation by 9 went to
    // the projection stack and must not show here.
    expectVec(apply(mv, 1, 1, 1), 3, 4, 5);
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_MODELVIEW), 2);

    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPopMatrix();
    kmGLGetMatrix(KM_GL_MODELVIEW, &mv);
    // The pop discards the scaling and leaves the translation made before the push.
    expectVec(apply(mv, 1, 1, 1), 2, 3, 4);

    kmMat4 proj;
    kmGLGetMatrix(KM_GL_PROJECTION, &proj);
    expectVec(apply(proj, 0, 0, 0), 9, 9, 9);
}

// Each call multiplies on the right, so the last one acts first on a point: (1, 0, 0) becomes (2,
// 0, 0), then (0, 2, 0), then (100, 2, 0).
TEST_F(MatrixStackTest, OperationsPostMultiplyLikeGL) {
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLTranslatef(100, 0, 0);
    kmGLRotatef(90, 0, 0, 1);
    kmGLScalef(2, 1, 1);
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    // scale first, then rotate, then translate
    expectVec(apply(m, 1, 0, 0), 100, 2, 0);

    kmMat4 extra;
    kmMat4Translation(&extra, 0, 5, 0);
    kmGLMultMatrix(&extra);
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    // The extra step moves the origin to (0, 5, 0), the rotation turns that into (-5, 0, 0), and
    // the translation gives 95.
    expectVec(apply(m, 0, 0, 0), 95, 0, 0);

    kmGLLoadMatrix(&extra);
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_TRUE(kmMat4AreEqual(&m, &extra));
    kmGLLoadIdentity();
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_TRUE(kmMat4IsIdentity(&m));
}

TEST_F(MatrixStackTest, UnderflowAndOverflowAreRefused) {
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLTranslatef(1, 0, 0);
    kmGLPopMatrix();  // only the base matrix: refused
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_MODELVIEW), 1);
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    expectVec(apply(m, 0, 0, 0), 1, 0, 0);

    // Starting at depth 1, this asks for three levels more than the limit; the surplus pushes are
    // refused and the depth stays at the maximum.
    for (int i = 0; i < kKmGLMaxStackDepth + 2; ++i) {
        kmGLPushMatrix();
    }
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_MODELVIEW), kKmGLMaxStackDepth);
}

TEST_F(MatrixStackTest, UnknownModeIsIgnored) {
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLMatrixMode(0x1234);
    EXPECT_EQ(kmGLGetMatrixMode(), static_cast<kmGLEnum>(KM_GL_PROJECTION));
    kmMat4 m;
    // Filled with a translation first, to show that reading an unknown mode overwrites the output
    // with the identity.
    kmMat4Translation(&m, 1, 1, 1);
    kmGLGetMatrix(0x1234, &m);
    EXPECT_TRUE(kmMat4IsIdentity(&m));
}

// Freeing also returns the current mode to modelview, so code that runs afterwards has to select
// its mode again.
TEST_F(MatrixStackTest, FreeAllResets) {
    kmGLMatrixMode(KM_GL_TEXTURE);
    kmGLPushMatrix();
    kmGLTranslatef(1, 1, 1);
    kmGLFreeAll();
    EXPECT_EQ(kmGLGetMatrixMode(), static_cast<kmGLEnum>(KM_GL_MODELVIEW));
    EXPECT_EQ(kmGLGetStackDepth(KM_GL_TEXTURE), 1);
    kmMat4 m;
    kmGLGetMatrix(KM_GL_TEXTURE, &m);
    EXPECT_TRUE(kmMat4IsIdentity(&m));
}

}  // namespace
