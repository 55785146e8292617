// Text drawing for `SGImage`: lays text out with FreeType, finds fonts with
// fontconfig, and draws it into a premultiplied RGBA bitmap.
//
// Two renderers: the core renderer (plain, shadowed and stroked text, used
// for font definitions) and the outline renderer (text over one-pixel offset
// copies in an outline colour, used by the system-font labels). Font names
// such as "Arial" or "Helvetica" resolve to installed fonts (Liberation,
// DejaVu); a name that is a font file in the resource tree loads that file.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace sg2d {

// What the text entry points hand the core renderer and get back from it.
struct SGTextRenderInfo {
    uint32_t height = 0;  // in: the box (0 unconstrained); out: the bitmap size
    uint32_t width = 0;
    int bitsPerComponent = 0;
    bool hasAlpha = false;
    bool isPremultipliedAlpha = false;
    bool hasShadow = false;
    float shadowOffsetX = 0;
    float shadowOffsetY = 0;
    float shadowBlur = 0;
    float shadowOpacity = 0;  // carried, not used
    bool hasStroke = false;
    float strokeColorR = 0;
    float strokeColorG = 0;
    float strokeColorB = 0;
    float strokeSize = 0;
    float tintColorR = 0;
    float tintColorG = 0;
    float tintColorB = 0;
    float tintAlpha = 1;  // opacity of the text itself
    // Shadow in its own colour and opacity (else black at the default).
    bool hasShadowColor = false;
    float shadowColorR = 0;
    float shadowColorG = 0;
    float shadowColorB = 0;
    float shadowColorA = 0;
    unsigned char* data = nullptr;  // out: width * height * 4, delete[] by the owner
};

class SGTextRenderer {
public:
    // The measurement both renderers start from.
    struct Layout {
        float measuredWidth = 0;
        float measuredHeight = 0;
        float contentWidth = 0;
        float contentHeight = 0;
        int verticalOffset = 0;
        int lineHeight = 0;
        int lineCount = 0;
    };

    static bool renderCore(const char* text, int align, const char* fontName, int fontSize,
                           SGTextRenderInfo* info);

    // Fills width, height and data of the result.
    static bool renderOutline(const char* text, int boxWidth, int boxHeight, int align,
                              const char* fontName, int fontSize, int outlineStyle,
                              uint32_t textColor, uint32_t outlineColor, SGTextRenderInfo* out);

    // Measurement as the core renderer (core = true) or the outline renderer
    // resolves and measures; false when no font can be had.
    static bool measure(const char* text, int boxWidth, int boxHeight, int align,
                        const char* fontName, int fontSize, bool core, Layout* out);

    // The font file a name resolves to for either renderer ("" for none).
    static std::string fontFileFor(const char* fontName, bool core);

    // Frees the cached FreeType faces (they are reloaded on demand).
    static void purgeFontCache();
};

}  // namespace sg2d
