/*
 * Owns the texture of one laid-out line and fills it by copying the layer's glyph bitmaps side by
 * side. The constructor makes the line the texture's loader, onTextureLoad composes the pixels for
 * the character range, and draw places the result by alignOffset.
 */
#include "engine/quorvelsoft/ui/TextLayerLine.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <new>

#include "engine/base/SGConfiguration.h"
#include "engine/draw/SGPixelGridScope.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/TextLayer.h"

namespace qv {

namespace {

constexpr int kPixelFormatRGBA4444 = 6;

int maxTextureSize() {
    int m = sg2d::SGConfiguration::sharedConfiguration()->getMaxTextureSize();
    // Without a configured limit GL is asked, and 2048 serves when GL gives no positive answer.
    if (m <= 0) {
        GLint v = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &v);
        m = v > 0 ? v : 2048;
    }
    return m;
}

}  // namespace

TextLayerLine::TextLayerLine(int s, int e, float w, float h, TextLayer* l)
    : layer(l), texture(nullptr), width(w), height(h), x(0), y(0), start(s), end(e) {
    // From initWithLoader on, the texture can call onTextureLoad, which reads the layer, the range
    // and the size. They are therefore set in the initialiser list.
    texture = new QVTexture2D(kPixelFormatRGBA4444, l ? l->getLinearFilter() : true,
                              GL_CLAMP_TO_EDGE);
    (void)texture->initWithLoader(this);
}

TextLayerLine::~TextLayerLine() { delete texture; }

bool TextLayerLine::onTextureLoad(QVTexture2D* tex) {
    if (!tex || !layer) return true;
    const int m = maxTextureSize();
    const int w = width > m ? m : static_cast<int>(width);
    const int h = height > m ? m : static_cast<int>(height);
    if (w <= 0 || h <= 0) return true;  // nothing to show (a lone line feed)
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    auto* data = new (std::nothrow) unsigned char[bytes];
    if (!data) {
        sg2d::SGLog("TextLayerLine: no memory for a %dx%d line", w, h);
        return true;
    }
    // Zero bytes are transparent, so the area above glyphs shorter than the line stays clear.
    std::memset(data, 0, bytes);
    auto* bitmap = new sg2d::SGImage();
    bitmap->setPixels(data, static_cast<uint16_t>(w), static_cast<uint16_t>(h), 8, true, true);
    if (width <= m && height <= m) {
        int penX = 0;
        for (int i = start; i <= end; ++i) {
            sg2d::SGImage* glyph = layer->getGlyph(i);
            if (!glyph) continue;
            const int gw = glyph->m_nWidth;
            const int gh = glyph->m_nHeight;
            // Both tests guard the 16-bit casts: a glyph 32 high in a line of 30 would turn row -2
            // into 65534. In a line of 40, a glyph 16 high lands at row 24.
            if (penX <= 0xffff && gh <= h) {
                bitmap->copyPixels(glyph, 0, 0, static_cast<uint16_t>(gw), static_cast<uint16_t>(gh),
                                   static_cast<uint16_t>(penX), static_cast<uint16_t>(h - gh));
            }
            penX += gw;
        }
    } else {
        // Too big for one texture: an opaque red block shows the fault.
        bitmap->setPixels(0xff0000ffu, 0, 0, static_cast<uint16_t>(w), static_cast<uint16_t>(h));
    }
    if (tex->initWithImage(bitmap)) tex->getName();
    bitmap->release();
    return true;
}

// The offset is negative when the line is wider than the layer: a line of 80 in a layer of width 0
// gives -40 centred and -80 right-aligned. Other alignment values count as left.
float TextLayerLine::alignOffset(float layerWidth, int alignment) const {
    if (alignment == 2) return layerWidth - width;
    if (alignment == 1) return (layerWidth - width) / 2;
    return 0;
}

void TextLayerLine::draw(Graphics2D* /*g*/, float layerWidth, int alignment) {
    if (!texture) return;
    // A centred line may start half a pixel off: on the pixel grid each
    // texel of a texture sampled nearest reaches the screen.
    const sg2d::SGPoint at(x + alignOffset(layerWidth, alignment), y);
    // A named object, so that the scope lasts until drawAtPoint has run.
    const sg2d::SGPixelGridScope grid(at, false, texture->getName());
    texture->drawAtPoint(at);
}

}  // namespace qv
