// Helpers of the texture tests: a pixel-exact 2D projection over the bound
// render target and small image builders.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/platform/SGImage.h"
#include "engine/shaders/SGGLStateCache.h"

namespace sg2dtest {

// One unit = one pixel, origin at the bottom-left of a w x h target.
inline void setPixelProjection(int w, int h) {
    sg2d::sgGLInvalidateStateCache();
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, static_cast<float>(w), 0, static_cast<float>(h), -1, 1);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmGLLoadMatrix(&ortho);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
}

// An image of raw RGBA rows, top to bottom.
inline sg2d::SGImage* makeImage(const std::vector<uint8_t>& rgba, int w, int h, bool hasAlpha = true,
                                bool premultiplied = false, int bits = 8) {
    sg2d::SGImage* img = new sg2d::SGImage();
    unsigned char* copy = new unsigned char[rgba.size()];
    for (size_t i = 0; i < rgba.size(); ++i) copy[i] = rgba[i];
    img->setPixels(copy, static_cast<uint16_t>(w), static_cast<uint16_t>(h), bits, hasAlpha, premultiplied);
    return img;
}

}  // namespace sg2dtest
