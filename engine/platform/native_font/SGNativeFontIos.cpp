/*
 * A character becomes a white glyph with its coverage as alpha, in a cell as wide as its advance
 * and as high as the primary font's leading. initFont must come first, as it sets the size, the
 * primary face and the line metrics. renderGlyph then asks faceFor for a face, which tries the
 * primary one, then remembered choices, then a fontconfig search. Faces are opened through
 * loadFace and owned by the renderer's face table; the other face pointers are borrowed from it.
 */
#include "engine/platform/native_font/SGNativeFontIos.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTextRenderer.h"
#include "engine/platform/native_font/SGGlyph.h"

namespace sg2d {

namespace {

FT_Library library() {
    // One library for every renderer; renderers live as long as the process.
    static FT_Library lib = nullptr;
    // A failed start is final: later calls return null without another attempt, and loadFace then
    // opens nothing.
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (FT_Init_FreeType(&lib) != 0) {
            SGLog("SGNativeFontIos: FreeType cannot start");
            lib = nullptr;
        }
    }
    return lib;
}

// An installed font file that covers the character, "" when none does.
std::string fileCovering(unsigned short code, bool bold) {
    if (!FcInit()) return std::string();
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* charset = FcCharSetCreate();
    FcCharSetAddChar(charset, code);
    FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions have to be applied to the pattern before FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        FcChar8* path = nullptr;
        FcCharSet* have = nullptr;
        // FcFontMatch gives the nearest font even when it lacks the character, so the match's own
        // character set is checked. The path belongs to the match and is copied before that is
        // destroyed.
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &have) == FcResultMatch &&
            FcCharSetHasChar(have, code) &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(charset);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

// Faces by file, per renderer (each renderer sets its own pixel size).
struct SGNativeFontIos::FaceTable {
    // Owns the faces. A file that could not be opened or sized stays here as null, so it is not
    // tried again.
    std::map<std::string, FT_Face> faces;
    // Borrowed from faces, which is why the destructor does not close these. It holds just the
    // characters the primary font lacks, with null where no font has them.
    std::map<unsigned short, FT_Face> byCode;
    ~FaceTable() {
        for (auto& kv : faces) {
            if (kv.second) FT_Done_Face(kv.second);
        }
    }
};

SGNativeFontIos* SGNativeFontIos::create() {
    SGNativeFontIos* font = new SGNativeFontIos();
    font->autorelease();
    return font;
}

SGNativeFontIos::SGNativeFontIos()
    : m_faces(std::make_unique<FaceTable>()), m_font(nullptr), m_size(0), m_bold(false), m_ascender(0), m_leading(0) {}

// Defined here because unique_ptr needs the complete FaceTable to delete it.
SGNativeFontIos::~SGNativeFontIos() = default;

void* SGNativeFontIos::loadFace(const std::string& file) {
    if (file.empty() || library() == nullptr) return nullptr;
    FaceTable& table = *m_faces;
    auto it = table.faces.find(file);
    if (it != table.faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library(), file.c_str(), 0, &face) != 0) {
        SGLog("SGNativeFontIos: cannot open the font file %s", file.c_str());
        face = nullptr;
    } else if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, m_size))) != 0) {
        FT_Done_Face(face);
        face = nullptr;
    }
    table.faces[file] = face;
    return face;
}

void SGNativeFontIos::initFont(const std::string& fontName, int size, bool bold) {
    m_size = size;
    m_bold = bold;
    // Fallback choices depend on the weight, so those made for an earlier font are dropped.
    m_faces->byCode.clear();
    // A name no installed font bears falls back to the system font.
    std::string file = SGTextRenderer::fontFileFor(fontName.c_str(), true);
    FT_Face face = static_cast<FT_Face>(loadFace(file));
    if (face == nullptr) {
        face = static_cast<FT_Face>(
            loadFace(SGTextRenderer::fontFileFor(bold ? "Helvetica-Bold" : "Helvetica", true)));
    }
    m_font = face;
    if (face == nullptr) {
        SGLog("SGNativeFontIos: no font for %s at %d", fontName.c_str(), size);
        // A leading of 0 makes each cell empty, so renderGlyph returns null for every character,
        // even one a fallback face could draw.
        m_ascender = m_leading = 0;
        return;
    }
    // FreeType metrics are in 64ths of a pixel: 1216 >> 6 is 19.
    m_ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    m_leading = static_cast<int>(face->size->metrics.height >> 6);
    if (m_leading <= 0) m_leading = size;
}

float SGNativeFontIos::getLeading() {
    return static_cast<float>(m_leading);
}

void* SGNativeFontIos::faceFor(unsigned short code) {
    FT_Face primary = static_cast<FT_Face>(m_font);
    // Index 0 is the font's missing-glyph box, so it counts as not covered.
    if (primary != nullptr && FT_Get_Char_Index(primary, code) != 0) return primary;
    FaceTable& table = *m_faces;
    auto it = table.byCode.find(code);
    if (it != table.byCode.end()) return it->second;
    FT_Face face = nullptr;
    const std::string file = fileCovering(code, m_bold);
    if (!file.empty()) {
        face = static_cast<FT_Face>(loadFace(file));
        // The opened face is asked too, since its active character map may lack what fontconfig
        // listed.
        if (face != nullptr && FT_Get_Char_Index(face, code) == 0) face = nullptr;
    }
    // A null is remembered as well, so the costly search runs once per character.
    table.byCode[code] = face;
    return face;
}

SGGlyph* SGNativeFontIos::renderGlyph(unsigned short code, SGGlyph* reuse) {
    SGGlyph* glyph = reuse != nullptr ? reuse : SGGlyph::create();
    if (reuse == nullptr) {
        glyph->width = glyph->height = glyph->advance = glyph->offsetX = glyph->offsetY = 0;
    }
    FT_Face face = static_cast<FT_Face>(faceFor(code));
    float w = 0;
    float h = 0;
    // The bitmap lands in the face's single glyph slot and is overwritten by the next load, so it
    // is copied out below.
    if (face != nullptr && FT_Load_Char(face, code, FT_LOAD_RENDER) == 0) {
        // Rounds to the nearest pixel: an advance of 672 (10.5 pixels) gives 704 >> 6 = 11, and
        // 650 gives 10.
        w = static_cast<float>((face->glyph->advance.x + 32) >> 6);
        h = static_cast<float>(m_leading);
    }
    glyph->width = w;
    glyph->height = h;
    glyph->advance = w;
    const unsigned int iw = static_cast<unsigned int>(w);
    const unsigned int ih = static_cast<unsigned int>(h);
    // Covers a missing face, which is therefore not dereferenced below, and characters without an
    // advance. A glyph passed for reuse has already had its sizes overwritten.
    if (iw == 0 || ih == 0) {
        return nullptr;
    }
    std::vector<uint8_t> coverage(static_cast<size_t>(iw) * ih, 0);
    // bitmap_top counts up from the baseline: with an ascender of 15 and a bitmap_top of 12, the
    // first row lands at y = 3.
    const FT_Bitmap& bm = face->glyph->bitmap;
    const int left = face->glyph->bitmap_left;
    // The baseline sits at the primary font's ascender, so glyphs of
    // fallback faces line up with the rest of the line.
    const int top = m_ascender - face->glyph->bitmap_top;
    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer != nullptr) {
        for (unsigned int row = 0; row < bm.rows; ++row) {
            const int y = top + static_cast<int>(row);
            // Ink outside the cell is cut off, such as a stroke that reaches left of the origin.
            if (y < 0 || y >= static_cast<int>(ih)) continue;
            // The pitch can exceed the width or be negative, so rows are found by signed
            // arithmetic.
            const unsigned char* src = bm.buffer + static_cast<long>(row) * bm.pitch;
            for (unsigned int col = 0; col < bm.width; ++col) {
                const int x = left + static_cast<int>(col);
                if (x < 0 || x >= static_cast<int>(iw)) continue;
                coverage[static_cast<size_t>(y) * iw + x] = src[col];
            }
        }
    }
    // Two bytes per pixel, exactly the amount insertGlyph requires before it uploads.
    glyph->pixels.resize(coverage.size() * 2);
    for (size_t i = 0; i < coverage.size(); ++i) {
        glyph->pixels[2 * i] = 255;
        glyph->pixels[2 * i + 1] = coverage[i];
    }
    return glyph;
}

}  // namespace sg2d
