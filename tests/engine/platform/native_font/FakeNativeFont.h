// A glyph renderer with sizes chosen by the test, so atlas packing can be
// checked to the pixel: every character is `defaultWidth` wide unless the
// table says otherwise; width 0 means the character cannot be drawn.
#pragma once

#include <map>

#include "engine/platform/native_font/SGGlyph.h"
#include "engine/platform/native_font/SGNativeFont.h"

namespace sg2dtest {

struct FakeFontConfig {
    float leading = 15;
    float defaultWidth = 9;
    std::map<unsigned short, float> widths;
    int renders = 0;
};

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
        return g;
    }
    float getLeading() override { return fakeFontConfig().leading; }
};

}  // namespace sg2dtest
