/*
 * Checks the GL context the shared GLTest fixture provides: its version string, its buffer depths,
 * and whether clears read back exactly through the pixel helpers.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "tests/support/sg2d/SGTestGL.h"

namespace {

using sg2dtest::RGBA;

class HeadlessGLFixtureTest : public sg2dtest::GLTest {};

TEST_F(HeadlessGLFixtureTest, ContextIsES2WithDepthAndStencil) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version).rfind("OpenGL ES", 0), 0u) << version;
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    // A deeper depth buffer is accepted, while stencil, red and alpha must have exactly 8 bits.
    EXPECT_GE(bits, 24);
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    EXPECT_EQ(bits, 8);
    glGetIntegerv(GL_RED_BITS, &bits);
    EXPECT_EQ(bits, 8);
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    EXPECT_EQ(bits, 8);
}

TEST_F(HeadlessGLFixtureTest, ClearAndScissorReadBack) {
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // The box covers x 0 to 7 and y 0 to 3: (7, 3) is its last red pixel, (8, 3) and (7, 4) lie
    // just outside, and 8 * 4 gives the 32 counted below.
    glScissor(0, 0, 8, 4);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    EXPECT_EQ(sg2dtest::readPixel(0, 0), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(7, 3), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(sg2dtest::readPixel(8, 3), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(7, 4), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(sg2dtest::countPixels(0, 0, 64, 64, RGBA{255, 0, 0, 255}), 32);
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

}  // namespace
