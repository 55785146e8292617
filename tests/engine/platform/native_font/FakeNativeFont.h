// A glyph renderer with sizes chosen by the test, so atlas packing can be
// checked to the pixel: every character is `defaultWidth` wide unless the
// table says otherwise; width 0 means the character cannot be drawn.
#pragma once

#include <cstdint>
#include <map>

#include "engine/platform/native_font/SGGlyph.h"
#include "engine/platform/native_font/SGNativeFont.h"

namespace sg2dtest {

struct FakeFontConfig {
    float leading = 15;
    float defaultWidth = 9;
    std::map<unsigned short, float> widths;
    int renders = 0;
    // Ink of its own per character (inkOf), so a drawn glyph tells which
    // character it is; otherwise every pixel is fully inked.
    bool codedInk = false;
};

// The coverage a coded glyph is inked with: the digits '0'..'9' get 60 ..
// 240, 20 apart, anything else 255.
inline uint8_t inkOf(unsigned short code) {
    return code >= '0' && code <= '9' ? static_cast<uint8_t>(60 + 20 * (code - '0')) : 255;
}

inline FakeFontConfig& fakeFontConfig() {
    static FakeFontConfig config;
    return config;
}

class FakeNativeFont : public sg2d::SGNativeFont {
public:
    static sg2d::SGNativeFont* create() {
        FakeNativeFont* f = new FakeNativeFont();
        f->autorelease();
        return f;
    }
    void initFont(const std::string&, int, bool) override {}
    sg2d::SGGlyph* renderGlyph(unsigned short code, sg2d::SGGlyph* reuse) override {
        FakeFontConfig& c = fakeFontConfig();
        ++c.renders;
        sg2d::SGGlyph* g = reuse ? reuse : sg2d::SGGlyph::create();
        auto it = c.widths.find(code);
        const float w = it != c.widths.end() ? it->second : c.defaultWidth;
        g->width = w;
        g->advance = w;
        g->height = c.leading;
        if (w <= 0) return nullptr;
        g->pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(c.leading) * 2, 255);
        if (c.codedInk) {
            for (size_t i = 1; i < g->pixels.size(); i += 2) g->pixels[i] = inkOf(code);
        }
        return g;
    }
    float getLeading() override { return fakeFontConfig().leading; }
};

}  // namespace sg2dtest
