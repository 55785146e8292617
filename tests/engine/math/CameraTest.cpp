/*
 * Checks that a camera leaves the modelview matrix alone until its eye moves, and that the next
 * locate() then rebuilds the look-at matrix. Since locate() works on the global matrix stacks, the
 * fixture frees them before and after each test.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "engine/base/SGCamera.h"
#include "engine/math/kmGLMatrixStack.h"

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        kmGLFreeAll();
        camera = new sg2d::SGCamera();
    }
    void TearDown() override {
        camera->release();
        kmGLFreeAll();
    }
    sg2d::SGCamera* camera = nullptr;
};

TEST_F(CameraTest, RestoredCameraIsCleanAndLocatesAsIdentity) {
    EXPECT_FALSE(camera->isDirty());
    float x, y, z;
    camera->getEyeXYZ(&x, &y, &z);
    EXPECT_EQ(z, FLT_EPSILON);
    EXPECT_EQ(sg2d::SGCamera::getZEye(), FLT_EPSILON);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLTranslatef(3, 0, 0);
    camera->locate();
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    // The translation of 3 survives locate(), so an untouched camera adds nothing to the matrix.
    EXPECT_FLOAT_EQ(m.mat[12], 3);
    EXPECT_FLOAT_EQ(m.mat[0], 1);
}

TEST_F(CameraTest, MovingTheEyeRebuildsTheLookAtOnce) {
    camera->setEyeXYZ(0, 0, 10);
    EXPECT_TRUE(camera->isDirty());
    camera->locate();
    // locate() clears the dirty flag once the matrix is rebuilt; restore() clears it too and
    // brings back the identity.
    EXPECT_FALSE(camera->isDirty());
    kmMat4 m;
    kmGLGetMatrix(KM_GL_MODELVIEW, &m);
    EXPECT_FLOAT_EQ(m.mat[14], -10);  // the world moves away from the eye
    kmVec3 eye{0, 0, 10}, center{0, 0, 0}, up{0, 1, 0};
    kmMat4 expected;
    kmMat4LookAt(&expected, &eye, &center, &up);
    EXPECT_TRUE(kmMat4AreEqual(&camera->getLookupMatrix(), &expected));
    camera->restore();
    EXPECT_TRUE(kmMat4IsIdentity(&camera->getLookupMatrix()));
    EXPECT_FALSE(camera->isDirty());
}

}  // namespace
