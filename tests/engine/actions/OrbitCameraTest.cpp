/*
 * Checks SGOrbitCamera through the eye position it leaves in the node's camera. Apart from the
 * first test, which starts the orbit by hand, the orbits run through the private manager that the
 * fixture gives the node, so each manager update is one frame of a known length. Eye coordinates
 * are divided by SGCamera::getZEye(), which makes the expected values plain multiples of the
 * default eye distance.
 */
#include <cfloat>
#include <cmath>

#include "engine/actions/SGOrbitCamera.h"
#include "engine/actions/SGReverseTime.h"
#include "engine/base/SGCamera.h"
#include "tests/engine/actions/NodeTestSupport.h"

using namespace sg2d;
using namespace sg2d::test;

namespace {

struct OrbitTest : ManagerTest {
    void SetUp() override {
        // The manager has to exist before makeNode() passes it to the node.
        ManagerTest::SetUp();
        node = makeNode();
        node->onEnter();
    }
    void TearDown() override {
        // The node leaves the scene, cleans up and is released while the manager still exists; the
        // base TearDown() releases the manager.
        node->onExit();
        node->cleanup();
        node->release();
        ManagerTest::TearDown();
    }
    void eye(float* x, float* y, float* z) { node->getCamera()->getEyeXYZ(x, y, z); }
    SGNode* node = nullptr;
};

}  // namespace

TEST_F(OrbitTest, FreshCameraIsRadiusOneAtZenithAndAzimuthZero) {
    SGOrbitCamera* orbit = SGOrbitCamera::create(1.0f, 1, 0, 0, 0, 0, 0);
    orbit->startWithTarget(node);
    float r = -1.0f, zenith = -1.0f, azimuth = -1.0f;
    orbit->sphericalRadius(&r, &zenith, &azimuth);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(zenith, 0.0f);
    EXPECT_FLOAT_EQ(azimuth, 0.0f);
}

TEST_F(OrbitTest, QuarterTurnOfTheZenithEndsOnTheXAxisAtTheFinalRadius) {
    SGOrbitCamera* orbit = SGOrbitCamera::create(1.0f, 1, 1, 0, 90, 0, 0);
    node->runAction(orbit);
    // The first update only starts the clock at 0, so a one-second action needs five frames of
    // 0.25: 0, 0.25, 0.5, 0.75, 1.0.
    frames(0.25f, 5);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
    float x, y, z;
    eye(&x, &y, &z);
    // Start radius 1 plus a delta of 1 gives 2, counted in z-eyes.
    const float radius = 2.0f * SGCamera::getZEye();
    EXPECT_NEAR(x / radius, 1.0f, 1e-5f);
    EXPECT_NEAR(y / radius, 0.0f, 1e-5f);
    EXPECT_NEAR(z / radius, 0.0f, 1e-5f);
    EXPECT_TRUE(node->getCamera()->isDirty());
}

TEST_F(OrbitTest, NaNStartsAreReadFromTheCameraAtStartAndCopiesReadAgain) {
    const float nan = std::nanf("");
    SGOrbitCamera* orbit = SGOrbitCamera::create(0.5f, nan, 0, nan, 0, nan, 0);
    // Copied before the orbit starts, while its start values are still NaN.
    SGOrbitCamera* early = static_cast<SGOrbitCamera*>(orbit->copy());
    early->autorelease();

    // Put the eye on the negative y side, 3 z-eyes out, on the equator.
    const float zEye = SGCamera::getZEye();
    node->getCamera()->setEyeXYZ(0.0f, -3.0f * zEye, 0.0f);
    node->runAction(orbit);
    frames(0.25f, 3);
    float x, y, z;
    eye(&x, &y, &z);
    // Unchanged deltas keep the eye where it was.
    EXPECT_NEAR(x / zEye, 0.0f, 1e-4f);
    // The radius is compared in z-eyes too: an eye at -3 z-eyes has to be read back as radius 3,
    // not as the raw distance.
    EXPECT_NEAR(y / zEye, -3.0f, 1e-4f);
    EXPECT_NEAR(z / zEye, 0.0f, 1e-4f);

    // The copy made before the start still has its NaNs and reads the new eye.
    node->getCamera()->setEyeXYZ(2.0f * zEye, 0.0f, 0.0f);
    node->runAction(early);
    frames(0.25f, 3);
    eye(&x, &y, &z);
    EXPECT_NEAR(x / zEye, 2.0f, 1e-4f);
    EXPECT_NEAR(y / zEye, 0.0f, 1e-4f);
    EXPECT_NEAR(z / zEye, 0.0f, 1e-4f);
}

TEST_F(OrbitTest, ReverseIsTheOrbitPlayedBackwards) {
    SGOrbitCamera* orbit = SGOrbitCamera::create(1.0f, 1, 0, 0, 90, 0, 0);
    auto* rev = dynamic_cast<SGReverseTime*>(orbit->reverse());
    ASSERT_NE(rev, nullptr);
    EXPECT_EQ(rev->getOther(), orbit);
    node->runAction(rev);
    manager->update(0.0f);  // first tick: the far end of the orbit
    float x, y, z;
    eye(&x, &y, &z);
    EXPECT_NEAR(x / SGCamera::getZEye(), 1.0f, 1e-5f);
    // The zero-length update above used up the first tick, so four frames, not five, cover the
    // whole second. The reversed orbit ends at its beginning, with the eye back on the z axis at
    // radius 1.
    frames(0.25f, 4);
    eye(&x, &y, &z);
    EXPECT_NEAR(x / SGCamera::getZEye(), 0.0f, 1e-5f);
    EXPECT_NEAR(z / SGCamera::getZEye(), 1.0f, 1e-5f);
}
