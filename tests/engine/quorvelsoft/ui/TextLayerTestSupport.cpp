/*
 * Turns each character into a solid block of colour instead of a drawn glyph, so tests can work
 * out sizes and positions by arithmetic. The helpers style and run build the attributed text whose
 * characters createGlyph looks up by index. Blocks it makes itself are recorded in shared counters
 * that a test reads back.
 */
#include "tests/engine/quorvelsoft/ui/TextLayerTestSupport.h"

#include "engine/platform/SGImage.h"

namespace qvtext {

FakeGlyphLayer::~FakeGlyphLayer() = default;

sg2d::SGImage* FakeGlyphLayer::createGlyph(const qv::AttributedString& text, int index,
                                           const qv::TextAttribute& attribute) {
    const unsigned int c = text.getText()[static_cast<size_t>(index)];
    // A character with a picture goes to the base class before the counters, so neither it nor a
    // newline adds to rendered or effects.
    if (!attribute.img.empty()) return qv::TextLayer::createGlyph(text, index, attribute);
    if (c == '\n') return nullptr;
    ++rendered;
    effects.push_back(getEffect());
    auto it = widths.find(c);
    const int w = it != widths.end() ? it->second : 10;
    const int h = static_cast<int>(attribute.size);
    auto* data = new unsigned char[static_cast<size_t>(w) * h * 4];
    const float a = attribute.colour[3];
    for (int i = 0; i < w * h; ++i) {
        // Colour is premultiplied by alpha: red 1 at alpha 0.5 stores 127.
        data[i * 4] = static_cast<unsigned char>(attribute.colour[0] * a * 255);
        data[i * 4 + 1] = static_cast<unsigned char>(attribute.colour[1] * a * 255);
        data[i * 4 + 2] = static_cast<unsigned char>(attribute.colour[2] * a * 255);
        data[i * 4 + 3] = static_cast<unsigned char>(a * 255);
    }
    auto* image = new sg2d::SGImage();
    image->setPixels(data, static_cast<uint16_t>(w), static_cast<uint16_t>(h), 8, true, true);
    return image;
}

qv::TextAttribute style(float r, float g, float b, float size) {
    const float c[4] = {r, g, b, 1};
    return qv::TextAttribute(c, &size, "song", "", "", "");
}

qv::AttributedString run(const char* utf8, const qv::TextAttribute& attribute) {
    return qv::AttributedString(qv::utf8ToUtf32(utf8), attribute);
}

}  // namespace qvtext
