// Shared headless GL for tests: one OpenGL ES 2.0 context per test process
// (the engine's off-screen EGL context on Mesa), off-screen render targets
// and pixel read-back.
//
//   class MyDrawTest : public sg2dtest::GLTest {};   // context + 64x64 target bound
//   TEST_F(MyDrawTest, Fills) {
//       glClearColor(1, 0, 0, 1); glClear(GL_COLOR_BUFFER_BIT);
//       EXPECT_EQ(sg2dtest::readPixel(3, 3), (sg2dtest::RGBA{255, 0, 0, 255}));
//   }
//
// Pixel coordinates are GL's: (0, 0) is the bottom-left pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

namespace sg2dtest {

struct RGBA {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const RGBA& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
std::ostream& operator<<(std::ostream& os, const RGBA& c);

// Every channel within `tolerance` of the other's.
bool nearColor(const RGBA& a, const RGBA& b, int tolerance = 2);

// Makes the shared context current; false when there is no usable GL.
bool ensureGLContext();

// An off-screen frame buffer: RGBA8 colour, 24-bit depth and 8-bit stencil.
// Binding it also sets the viewport to its full size.
class GLRenderTarget {
public:
    GLRenderTarget(int width, int height);
    ~GLRenderTarget();
    GLRenderTarget(const GLRenderTarget&) = delete;
    GLRenderTarget& operator=(const GLRenderTarget&) = delete;

    bool ok() const { return m_ok; }
    void bind() const;
    unsigned int framebuffer() const { return m_fbo; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width;
    int m_height;
    unsigned int m_fbo = 0;
    unsigned int m_color = 0;
    unsigned int m_depthStencil = 0;
    unsigned int m_depth = 0;
    unsigned int m_stencil = 0;
    bool m_ok = false;
};

// Reads from the frame buffer bound for reading.
RGBA readPixel(int x, int y);
std::vector<RGBA> readPixels(int x, int y, int width, int height);
// Pixels of the rectangle near `color`.
int countPixels(int x, int y, int width, int height, const RGBA& color, int tolerance = 2);
// Returns the pending GL errors (0 when none) and clears them.
unsigned int takeGLError();

// Fixture: the shared context made current, default GL state restored, and
// a fresh target of targetWidth() x targetHeight() pixels bound.
class GLTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual int targetWidth() const { return 64; }
    virtual int targetHeight() const { return 64; }
    GLRenderTarget& target() { return *m_target; }
    // The components' frame over the whole target (y grows down from the
    // top-left), the model view identity and the state cache forgotten.
    void loadComponentsFrame();

private:
    std::unique_ptr<GLRenderTarget> m_target;
};

}  // namespace sg2dtest
