// Shared pieces of the sprite, progress-timer and particle tests: a 64 x 64
// target with a pixel projection, the quadrant fixture and the autorelease
// pool drained after each test.
#pragma once

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"
#include "tests/engine/textures/SGTextureTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace sg2dtest {

// 16 x 16 PNG with alpha: top-left red, top-right green, bottom-left blue,
// bottom-right white.
inline const char* quadrantsPath() { return ::qvtest::places::at(QV_FIXTURES, "/sprites/quadrants.png"); }

inline sg2d::SGTexture2D* quadrantsTexture() {
    return sg2d::SGTextureCache::sharedTextureCache()->addImage(quadrantsPath());
}

// A texture of one opaque colour (not premultiplied), owned by the caller.
inline sg2d::SGTexture2D* solidTexture(unsigned int w, unsigned int h, uint8_t r = 255, uint8_t g = 255,
                                       uint8_t b = 255, uint8_t a = 255) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    sg2d::SGTexture2D* t = new sg2d::SGTexture2D();
    t->initWithData(px.data(), sg2d::kSGTexture2DPixelFormat_RGBA8888, w, h,
                    sg2d::SGSize(static_cast<float>(w), static_cast<float>(h)));
    return t;
}

class SpriteGLTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
};

}  // namespace sg2dtest
