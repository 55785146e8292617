/*
 * Fills an RGBA buffer by asking a colour function for each pixel, wraps it in an image and loads
 * that into a new texture. The three public builders differ just in the function they pass. The
 * caller owns the returned texture, or gets null when loading fails.
 */
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qvtex {

namespace {

template <class F>
qv::QVTexture2D* build(int w, int h, F colourAt) {
    auto* data = new unsigned char[static_cast<size_t>(w) * h * 4];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Colour c = colourAt(x, y);
            unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    auto* image = new sg2d::SGImage();
    image->setPixels(data, static_cast<uint16_t>(w), static_cast<uint16_t>(h), 8, true, false);
    auto* t = new qv::QVTexture2D(0, false, GL_CLAMP_TO_EDGE);
    bool ok = t->initWithImage(image);
    // Drops the creator's reference whether or not loading worked.
    image->release();
    if (!ok) {
        delete t;
        return nullptr;
    }
    return t;
}

}  // namespace

qv::QVTexture2D* solidTexture(int w, int h, Colour c) {
    return build(w, h, [&](int, int) { return c; });
}

qv::QVTexture2D* quadTexture(int w, int h, Colour tl, Colour tr, Colour bl, Colour br) {
    return build(w, h, [&](int x, int y) {
        // Halves round down, so at an odd width of 5 the left part gets 2 columns and the right
        // part 3.
        const bool right = x >= w / 2, bottom = y >= h / 2;
        return bottom ? (right ? br : bl) : (right ? tr : tl);
    });
}

qv::QVTexture2D* bandTexture(int w, int h, int split, Colour top, Colour rest) {
    return build(w, h, [&](int, int y) { return y < split ? top : rest; });
}

}  // namespace qvtex
