/*
 * Turns a string into a premultiplied RGBA bitmap, or only into its measurements. A font name is
 * resolved to a file, TextLayout breaks the text into lines of glyphs, rasterize() draws them into
 * 8-bit Coverage masks, and composite() lays the masks in colour over a zeroed bitmap. Faces, font
 * lookups and drawn glyphs are shared through the single FontLibrary, which has no lock, so calls
 * must not overlap, and purgeFontCache() must not run during one. Widths and pens are kept in 26.6
 * fixed point, 64 units to a pixel.
 */
#include "engine/platform/SGTextRenderer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <unordered_map>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGImage.h"

namespace sg2d {

namespace {

// Bitmaps larger than this are refused rather than allocated.
constexpr uint64_t kMaxBitmapBytes = 256ull * 1024 * 1024;
constexpr uint32_t kMaxBitmapSide = 65535;
// Stands for no width limit: computeLayout() passes it for a box width of 0, and layout() turns it
// into a limit of -1.
constexpr float kUnconstrained = 2147483648.0f;
// The shadow colour of the platform's default shadow: black at one third.
constexpr float kShadowAlpha = 1.0f / 3.0f;

const char* const kSystemFamily = "DejaVu Sans";

struct Alias {
    // Must be lower case, because installedFont() lowers the wanted name before comparing.
    const char* name;
    const char* family;
    bool bold;
};

// Names the game and the engine use that no Linux machine installs.
const Alias kAliases[] = {
    {"arial", "Liberation Sans", false},
    {"arialmt", "Liberation Sans", false},
    {"arial-boldmt", "Liberation Sans", true},
    {"arial bold", "Liberation Sans", true},
    {"arial-bold", "Liberation Sans", true},
    {"helvetica", "Liberation Sans", false},
    {"helvetica neue", "Liberation Sans", false},
    {"helveticaneue", "Liberation Sans", false},
    {"helvetica-bold", "Liberation Sans", true},
    {"helveticaneue-bold", "Liberation Sans", true},
    {"times", "Liberation Serif", false},
    {"times new roman", "Liberation Serif", false},
    {"timesnewromanpsmt", "Liberation Serif", false},
    {"courier", "Liberation Mono", false},
    {"courier new", "Liberation Mono", false},
    {"couriernewpsmt", "Liberation Mono", false},
    {"markerfelt-wide", "DejaVu Sans", true},
    {"marker felt", "DejaVu Sans", true},
    {"markerfelt-thin", "DejaVu Sans", false},
};

std::string lower(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The glyphs laid out and drawn before, by face, pixel size and glyph: a
// label's text is mostly glyphs other labels drew already, and loading one
// (its size's hinting program run again, then its own) is most of what a
// label costs. A load gives the same advance and the same bitmap each time,
// so what is kept is what a load would give. Forgotten with the faces, and
// the bitmaps once they pass kMaxKeptBytes.
class GlyphCache {
public:
    // A drawn glyph's bitmap as FreeType rendered it (rows of `pitch`
    // bytes); `drawn` false where the glyph draws nothing.
    struct Bitmap {
        // False also records a render that failed, so the glyph is found again and not tried for
        // every label.
        bool drawn = false;
        int left = 0;
        int top = 0;
        FT_Bitmap bitmap{};
        std::vector<unsigned char> bytes;
    };

    // The advance (26.6) of `index` in `face` at `size`, loading it once;
    // setSize where the face may stand at another size.
    long advance(FT_Face face, int size, FT_UInt index, bool setSize) {
        // Phase and stroke stay 0, as an advance does not depend on them.
        const Key key{face, size, index, 0, 0};
        auto it = m_advances.find(key);
        if (it != m_advances.end()) return it->second;
        long adv = 0;
        if (setSize) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        // A glyph that fails to load is kept with an advance of 0 and is not tried again until
        // clear().
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) adv = face->glyph->advance.x;
        m_advances.emplace(key, adv);
        return adv;
    }

    // The glyph's bitmap at a pen's 1/64 pixel phase (0-63), filled
    // (strokeRadius 0) or stroked; null until put().
    const Bitmap* find(FT_Face face, int size, FT_UInt index, long phase, FT_Fixed strokeRadius) const {
        auto it = m_bitmaps.find(Key{face, size, index, phase, strokeRadius});
        return it == m_bitmaps.end() ? nullptr : &it->second;
    }

    // Forgets the bitmaps once they pass their bound; before a render, so
    // that what it puts stays while the glyph is drawn.
    void makeRoom() {
        // The bound is checked only here, so the total may pass it by what the last render put.
        // Clearing invalidates every Bitmap pointer handed out before; the advances stay.
        if (m_bytes <= kMaxKeptBytes) return;
        m_bitmaps.clear();
        m_bytes = 0;
    }

    // Keeps a copy of what a render gave (null: nothing drawn). Kept
    // entries stay where they are until makeRoom() or clear().
    const Bitmap* put(FT_Face face, int size, FT_UInt index, long phase, FT_Fixed strokeRadius,
                      FT_BitmapGlyph rendered) {
        Bitmap b;
        if (rendered != nullptr && rendered->bitmap.pitch >= 0) {
            b.drawn = true;
            b.left = rendered->left;
            b.top = rendered->top;
            b.bitmap = rendered->bitmap;
            const size_t n = static_cast<size_t>(rendered->bitmap.pitch) * rendered->bitmap.rows;
            if (n > 0 && rendered->bitmap.buffer != nullptr) {
                b.bytes.assign(rendered->bitmap.buffer, rendered->bitmap.buffer + n);
            }
            b.bitmap.buffer = b.bytes.empty() ? nullptr : b.bytes.data();
            // With no bytes behind it the bitmap must have no rows, or Coverage::blit() would read
            // through a null pointer.
            if (b.bitmap.buffer == nullptr) b.bitmap.rows = 0;
            m_bytes += n + sizeof(Bitmap);
        }
        auto placed = m_bitmaps.insert_or_assign(Key{face, size, index, phase, strokeRadius}, std::move(b));
        // The vector's storage moved with it.
        Bitmap& kept = placed.first->second;
        kept.bitmap.buffer = kept.bytes.empty() ? nullptr : kept.bytes.data();
        return &kept;
    }

    void clear() {
        m_advances.clear();
        m_bitmaps.clear();
        m_bytes = 0;
    }

private:
    static constexpr size_t kMaxKeptBytes = 16u * 1024 * 1024;

    // The face pointer is part of the key, so entries must go when their face is freed: a later
    // face could get the same address and would then be given the old font's glyphs.
    struct Key {
        FT_Face face;
        int size;
        FT_UInt index;
        long phase;
        FT_Fixed stroke;
        bool operator==(const Key& o) const {
            return face == o.face && size == o.size && index == o.index && phase == o.phase && stroke == o.stroke;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<const void*>()(k.face);
            auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
            mix(static_cast<size_t>(k.size));
            mix(static_cast<size_t>(k.index));
            mix(static_cast<size_t>(k.phase));
            mix(static_cast<size_t>(k.stroke));
            return h;
        }
    };

    std::unordered_map<Key, long, KeyHash> m_advances;
    // Elements of an unordered_map stay in place through a rehash, which is why the pointers from
    // find() and put() remain valid while other glyphs are added.
    std::unordered_map<Key, Bitmap, KeyHash> m_bitmaps;
    size_t m_bytes = 0;
};

class FontLibrary {
public:
    static FontLibrary& get() {
        static FontLibrary lib;
        return lib;
    }

    ~FontLibrary() {
        purge();
        if (m_ft) FT_Done_FreeType(m_ft);
        // Gives fontconfig's own caches back too, so leak checks stay quiet.
        if (m_fc) {
            FcConfigDestroy(m_fc);
            FcFini();
        }
    }

    bool ok() const { return m_ft != nullptr; }
    FT_Library library() const { return m_ft; }

    GlyphCache& glyphs() { return m_glyphs; }

    // Frees every face and forgets whatever refers to one; a TextLayout set up earlier must not be
    // used afterwards. Name lookups stay, since m_byName and m_system hold only paths.
    void purge() {
        // Its keys are these faces.
        m_glyphs.clear();
        for (auto& kv : m_faces) {
            if (kv.second) FT_Done_Face(kv.second);
        }
        m_faces.clear();
        m_fallbackByChar.clear();
    }

    // The library owns the face and callers must not free it. A file that fails to load is kept as
    // null, so it is not opened or logged again until purge(). All users of a path share one face
    // and its current pixel size, which is why setup() and renderGlyph() set the size again before
    // they rely on it.
    FT_Face face(const std::string& path) {
        auto it = m_faces.find(path);
        if (it != m_faces.end()) return it->second;
        FT_Face f = nullptr;
        if (m_ft == nullptr || FT_New_Face(m_ft, path.c_str(), 0, &f) != 0) {
            SGLog("SGTextRenderer: cannot load font file %s", path.c_str());
            f = nullptr;
        }
        m_faces[path] = f;
        return f;
    }

    // Installed font of a family name, a PostScript name or a known alias;
    // empty when the machine has no such font.
    std::string installedFont(const std::string& name) {
        if (name.empty() || !initFontconfig()) return std::string();
        auto cached = m_byName.find(name);
        // Failed lookups are kept as well, as an empty string, so a name is searched only once.
        if (cached != m_byName.end()) return cached->second;
        std::string result;
        std::string key = lower(name);
        // Aliases come before the exact searches, so an aliased name reaches an installed font of
        // that very name only if the alias finds no file. Helvetica-Bold, for example, becomes
        // helvetica-bold and asks for Liberation Sans in bold.
        for (const Alias& a : kAliases) {
            if (key == a.name) {
                result = matchFamily(a.family, a.bold);
                break;
            }
        }
        if (result.empty()) result = listExact(FC_FAMILY, name);
        if (result.empty()) result = listExact(FC_POSTSCRIPT_NAME, name);
        m_byName[name] = result;
        return result;
    }

    std::string systemFont() {
        if (!initFontconfig()) return std::string();
        if (m_system.empty()) m_system = matchFamily(kSystemFamily, false);
        return m_system;
    }

    // A face that has the character, for text the chosen font cannot show.
    FT_Face fallbackFor(uint32_t ch) {
        // A character without a usable fallback is kept as null, which spares the search at its
        // next occurrence.
        auto it = m_fallbackByChar.find(ch);
        if (it != m_fallbackByChar.end()) return it->second;
        FT_Face result = nullptr;
        if (initFontconfig()) {
            FcPattern* pat = FcPatternCreate();
            FcCharSet* cs = FcCharSetCreate();
            FcCharSetAddChar(cs, ch);
            FcPatternAddCharSet(pat, FC_CHARSET, cs);
            FcConfigSubstitute(m_fc, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult res;
            FcPattern* match = FcFontMatch(m_fc, pat, &res);
            if (match) {
                FcChar8* file = nullptr;
                FcCharSet* mcs = nullptr;
                // FcFontMatch() returns its nearest font even when that lacks the character, so
                // the character set is checked before the file is used. file points into match, so
                // the face is opened before the pattern is destroyed.
                if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                    FcPatternGetCharSet(match, FC_CHARSET, 0, &mcs) == FcResultMatch &&
                    FcCharSetHasChar(mcs, ch)) {
                    result = face(reinterpret_cast<const char*>(file));
                }
                FcPatternDestroy(match);
            }
            FcCharSetDestroy(cs);
            FcPatternDestroy(pat);
        }
        m_fallbackByChar[ch] = result;
        return result;
    }

private:
    FontLibrary() {
        if (FT_Init_FreeType(&m_ft) != 0) {
            SGLog("SGTextRenderer: FreeType failed to start");
            m_ft = nullptr;
        }
    }

    bool initFontconfig() {
        if (m_fc == nullptr && !m_fcFailed) {
            m_fc = FcInitLoadConfigAndFonts();
            if (m_fc == nullptr) {
                m_fcFailed = true;
                SGLog("SGTextRenderer: fontconfig failed to start");
            }
        }
        return m_fc != nullptr;
    }

    // Gives the font that fontconfig ranks nearest, which may belong to another family, so a
    // missing family alone does not make the result empty. Both substitution calls must come
    // before FcFontMatch(), which expects a completed pattern. m_fc must be set.
    std::string matchFamily(const char* family, bool bold) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
        FcConfigSubstitute(m_fc, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(m_fc, pat, &res);
        std::string path;
        if (match) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                path = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        return path;
    }

    // The regular face among the installed fonts whose `object` equals name.
    std::string listExact(const char* object, const std::string& name) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, object, reinterpret_cast<const FcChar8*>(name.c_str()));
        FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_SLANT, nullptr);
        FcFontSet* set = FcFontList(m_fc, pat, os);
        std::string best;
        int bestScore = 1 << 30;
        if (set) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* file = nullptr;
                int weight = FC_WEIGHT_REGULAR;
                int slant = FC_SLANT_ROMAN;
                if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
                FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
                FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
                // Distance from regular upright, where slant outweighs weight. With fontconfig's
                // weights of 80 for regular and 200 for bold, a bold upright face scores 120 and a
                // regular italic one 1000, so the bold one wins.
                int score = std::abs(weight - FC_WEIGHT_REGULAR) + (slant != FC_SLANT_ROMAN ? 1000 : 0);
                std::string f = reinterpret_cast<const char*>(file);
                // Ties go to the path that sorts first, so the choice does not depend on the order
                // in which fontconfig lists the fonts.
                if (score < bestScore || (score == bestScore && f < best)) {
                    bestScore = score;
                    best = f;
                }
            }
            FcFontSetDestroy(set);
        }
        FcObjectSetDestroy(os);
        FcPatternDestroy(pat);
        return best;
    }

    FT_Library m_ft = nullptr;
    FcConfig* m_fc = nullptr;
    bool m_fcFailed = false;
    // Owns the faces; null marks a file that failed to load.
    std::map<std::string, FT_Face> m_faces;
    std::map<std::string, std::string> m_byName;
    // Borrowed from m_faces, so purge() has to clear both together.
    std::map<uint32_t, FT_Face> m_fallbackByChar;
    std::string m_system;
    GlyphCache m_glyphs;
};

// A font file in the resource tree named by the game (e.g. "fonts/123.ttf").
std::string resourceFontFile(const std::string& name) {
    if (name.empty()) return std::string();
    std::string lowerName = lower(name);
    auto endsWith = [&](const char* ext) {
        size_t n = std::strlen(ext);
        return lowerName.size() > n && lowerName.compare(lowerName.size() - n, n, ext) == 0;
    };
    if (!endsWith(".ttf") && !endsWith(".otf") && !endsWith(".ttc")) return std::string();
    std::string full = SGFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str());
    return isRegularFile(full) ? full : std::string();
}

std::string lastComponentWithoutExtension(const std::string& name) {
    size_t slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    // The name fonts/123.ttf becomes 123. A dot in first place is kept, so a name such as .font
    // does not turn empty.
    if (dot != std::string::npos && dot > 0) base = base.substr(0, dot);
    return base;
}

// Font resolution of the core renderer: the override or the given name; a
// font file of the resource tree by that path; else the installed font named
// by its last path component without extension; else the system font.
std::string resolveCore(const char* fontName) {
    FontLibrary& lib = FontLibrary::get();
    std::string name = !getFontNameOverride().empty() ? getFontNameOverride()
                                                       : std::string(fontName ? fontName : "");
    std::string file = resourceFontFile(name);
    if (file.empty()) file = lib.installedFont(lastComponentWithoutExtension(name));
    if (file.empty()) file = lib.systemFont();
    return file;
}

// Font resolution of the outline renderer: the name unchanged as an installed
// font; a font file of the resource tree; else "MarkerFelt-Wide"; else the
// system font.
std::string resolveOutline(const char* fontName) {
    FontLibrary& lib = FontLibrary::get();
    std::string name = !getFontNameOverride().empty() ? getFontNameOverride()
                                                       : std::string(fontName ? fontName : "");
    std::string file = lib.installedFont(name);
    if (file.empty()) file = resourceFontFile(name);
    // kAliases maps this name to DejaVu Sans in bold, so a name found nowhere normally ends here
    // and not at the system font.
    if (file.empty()) file = lib.installedFont("MarkerFelt-Wide");
    if (file.empty()) file = lib.systemFont();
    return file;
}

// Decodes UTF-8 into code points; a malformed byte becomes U+FFFD.
std::vector<uint32_t> decodeUtf8(const char* s, size_t n) {
    std::vector<uint32_t> out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    size_t i = 0;
    while (i < n) {
        unsigned char b = p[i];
        uint32_t cp;
        int len;
        // The lead byte gives the length and the top bits, and each following byte adds six more.
        // E2 82 AC starts as 0x02, grows to 0x82 and ends as 0x20AC. A byte that cannot lead is
        // replaced alone.
        if (b < 0x80) { cp = b; len = 1; }
        else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; len = 2; }
        else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; len = 3; }
        else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; len = 4; }
        else { out.push_back(0xFFFD); ++i; continue; }
        // A sequence cut off by the end is replaced byte by byte: E2 82 at the end gives U+FFFD
        // twice. The check also keeps the loop below inside n.
        if (i + static_cast<size_t>(len) > n) { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char c = p[i + static_cast<size_t>(k)];
            if ((c & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh:
        // E2 41 42 gives U+FFFD, A, B.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// One character ready to draw. face may be a fallback and not the layout's own, and with index 0
// nothing is drawn though the advance still counts.
struct Glyph {
    FT_Face face;
    FT_UInt index;
    long advance;  // 26.6
    bool space;
    bool breaksAlone;  // a CJK character: a line may break before and after it
};

// Ideographic scripts wrap between any two characters, not at spaces.
bool isCJK(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

struct Line {
    std::vector<Glyph> glyphs;
    long width = 0;  // 26.6, without trailing spaces at a wrap
};

class TextLayout {
public:
    bool setup(const std::string& fontFile, int fontSize) {
        FontLibrary& lib = FontLibrary::get();
        if (fontSize <= 0) {
            SGLog("SGTextRenderer: font size %d refused", fontSize);
            return false;
        }
        if (fontFile.empty() || !lib.ok()) return false;
        m_face = lib.face(fontFile);
        if (m_face == nullptr) return false;
        m_size = fontSize;
        // The face is shared, so its size may be left over from another label; the metrics below
        // are valid only after this call.
        if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(fontSize)) != 0) return false;
        // Rounded up to whole pixels: an ascender of 830 units, 12.97 pixels, becomes 13.
        m_ascender = static_cast<int>((m_face->size->metrics.ascender + 63) >> 6);
        m_lineHeight = static_cast<int>((m_face->size->metrics.height + 63) >> 6);
        if (m_lineHeight <= 0) m_lineHeight = fontSize;
        return true;
    }

    int lineHeight() const { return m_lineHeight; }
    int ascender() const { return m_ascender; }
    int size() const { return m_size; }

    // Lines of the text, wrapped at words to maxWidth (pixels).
    std::vector<Line> layout(const char* text, float maxWidth) {
        std::vector<Line> lines;
        size_t len = std::strlen(text);
        size_t start = 0;
        // In 26.6 units like the advances, so 100 pixels become 6400; -1 switches wrapping off.
        long limit = maxWidth >= kUnconstrained ? -1 : static_cast<long>(maxWidth * 64.0f);
        // A newline closes a paragraph, and what follows the last one is a paragraph too, so a
        // trailing newline gives a further empty line and empty text gives one line.
        while (true) {
            size_t nl = std::string(text + start, len - start).find('\n');
            size_t end = nl == std::string::npos ? len : start + nl;
            std::vector<uint32_t> cps = decodeUtf8(text + start, end - start);
            wrapParagraph(cps, limit, &lines);
            if (nl == std::string::npos) break;
            start = end + 1;
        }
        return lines;
    }

private:
    Glyph glyphFor(uint32_t cp) {
        Glyph g{m_face, 0, 0, cp == ' ' || cp == '\t', isCJK(cp)};
        // Left with index 0 and no advance, so the CR of a CRLF pair neither shows nor takes
        // width.
        if (cp == '\r') return g;
        FT_UInt idx = FT_Get_Char_Index(m_face, cp);
        FT_Face face = m_face;
        if (idx == 0) {
            FT_Face fb = FontLibrary::get().fallbackFor(cp);
            if (fb != nullptr && fb != m_face) {
                FT_Set_Pixel_Sizes(fb, 0, static_cast<FT_UInt>(m_size));
                FT_UInt fi = FT_Get_Char_Index(fb, cp);
                if (fi != 0) { face = fb; idx = fi; }
            }
        }
        g.face = face;
        g.index = idx;
        // m_face already has the right size from setup(); only a fallback face may need it set.
        // Where no font has the character, index 0 still brings the width of the font's
        // missing-glyph shape, which rasterize() leaves blank.
        g.advance = FontLibrary::get().glyphs().advance(face, m_size, idx, face != m_face);
        return g;
    }

    // Greedy wrapping: each round takes one word with the spaces before it and adds both to the
    // line if they fit. With a limit of 6400, words of 3200 and a space of 320, the second word
    // would make 6720, so it opens a new line whose width is 3200.
    void wrapParagraph(const std::vector<uint32_t>& cps, long limit, std::vector<Line>* lines) {
        std::vector<Glyph> glyphs;
        glyphs.reserve(cps.size());
        for (uint32_t cp : cps) glyphs.push_back(glyphFor(cp));
        Line line;
        size_t i = 0;
        while (i < glyphs.size()) {
            // One word and the spaces before it.
            size_t j = i;
            long spaces = 0;
            while (j < glyphs.size() && glyphs[j].space) spaces += glyphs[j++].advance;
            long word = 0;
            size_t k = j;
            if (k < glyphs.size() && glyphs[k].breaksAlone) {
                word = glyphs[k++].advance;
            } else {
                while (k < glyphs.size() && !glyphs[k].space && !glyphs[k].breaksAlone) {
                    word += glyphs[k++].advance;
                }
            }
            // An empty line takes any word, however wide. Without that, a word wider than the
            // limit would never be placed and the loop would not end.
            bool fits = limit < 0 || line.glyphs.empty() || line.width + spaces + word <= limit;
            if (!fits) {
                lines->push_back(std::move(line));
                line = Line();
                i = j;  // the breaking spaces are dropped
                continue;
            }
            for (size_t m = i; m < k; ++m) line.glyphs.push_back(glyphs[m]);
            line.width += spaces + word;
            i = k;
        }
        // Runs for an empty paragraph too, so blank lines keep their height.
        lines->push_back(std::move(line));
    }

    FT_Face m_face = nullptr;
    int m_size = 0;
    int m_ascender = 0;
    int m_lineHeight = 0;
};

// Rounds 26.6 up to whole pixels: 64 gives 1, 65 gives 2.
int pixels26(long v) { return static_cast<int>((v + 63) >> 6); }

void measureLines(const std::vector<Line>& lines, int lineHeight, float* w, float* h) {
    long maxW = 0;
    for (const Line& l : lines) maxW = std::max(maxW, l.width);
    *w = static_cast<float>(pixels26(maxW));
    *h = static_cast<float>(lineHeight) * static_cast<float>(lines.size());
}

int verticalOffset(int align, float boxHeight, float measuredHeight) {
    // When the text fills or exceeds the box, contentSide() makes the content as tall as the text
    // and no room is left to shift it. Otherwise a box of 100 with 40 of text gives 30 when
    // centred and 60 at the bottom.
    if (boxHeight <= measuredHeight) return 0;
    int v = (align >> 4) & 0x0F;
    if (v == 3) return static_cast<int>((boxHeight - measuredHeight) * 0.5f);
    if (v == 2) return static_cast<int>(boxHeight - measuredHeight);
    return 0;
}

// The box is a minimum and does not clip: a box of 100 around 40 of text gives 100, a box of 30 or
// 0 gives 40.
float contentSide(int box, float measured) {
    return (box > 0 && static_cast<float>(box) > measured) ? static_cast<float>(box) : measured;
}

// Shared by measure() and both renderers, so their line breaks and content sizes follow one rule.
// It always returns true, as font failures are caught earlier in setup().
bool computeLayout(TextLayout& tl, const char* text, int boxW, int boxH, int align,
                   SGTextRenderer::Layout* out, std::vector<Line>* lines) {
    float mw = boxW == 0 ? kUnconstrained : static_cast<float>(boxW);
    *lines = tl.layout(text, mw);
    measureLines(*lines, tl.lineHeight(), &out->measuredWidth, &out->measuredHeight);
    out->verticalOffset = verticalOffset(align, static_cast<float>(boxH), out->measuredHeight);
    out->contentWidth = contentSide(boxW, out->measuredWidth);
    out->contentHeight = contentSide(boxH, out->measuredHeight);
    out->lineHeight = tl.lineHeight();
    out->lineCount = static_cast<int>(lines->size());
    return true;
}

// An 8-bit coverage mask of the whole bitmap.
class Coverage {
public:
    Coverage(int w, int h) : m_w(w), m_h(h), m_data(static_cast<size_t>(w) * h, 0) {}
    int width() const { return m_w; }
    int height() const { return m_h; }
    // Row y's coverage, width() bytes (0 <= y < height()).
    const uint8_t* row(int y) const { return m_data.data() + static_cast<size_t>(y) * m_w; }
    // Keeps the larger value where glyphs overlap, so the empty part of one bitmap does not wipe
    // its neighbour, and drops whatever falls outside the mask. Rows are stepped by pitch, which
    // may be wider than the bitmap.
    void blit(const FT_Bitmap& bm, int left, int top) {
        for (unsigned int r = 0; r < bm.rows; ++r) {
            int y = top + static_cast<int>(r);
            if (y < 0 || y >= m_h) continue;
            const unsigned char* src = bm.buffer + static_cast<long>(r) * bm.pitch;
            for (unsigned int c = 0; c < bm.width; ++c) {
                int x = left + static_cast<int>(c);
                if (x < 0 || x >= m_w) continue;
                uint8_t& d = m_data[static_cast<size_t>(y) * m_w + x];
                d = std::max<uint8_t>(d, src[c]);
            }
        }
    }
    // Both masks must have the same size, since the loop runs over this one's length.
    void maxWith(const Coverage& o) {
        for (size_t i = 0; i < m_data.size(); ++i) m_data[i] = std::max(m_data[i], o.m_data[i]);
    }
    // Three box passes approximate a Gaussian of the platform's blur.
    void blur(float radius) {
        // A radius of 4 gives r = 2, a window of five pixels; a radius below 1 rounds to 0 and the
        // mask stays sharp.
        int r = static_cast<int>(std::lround(radius / 2.0f));
        if (r <= 0) return;
        std::vector<uint8_t> tmp(m_data.size());
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(m_data, tmp, r, true);
            boxPass(tmp, m_data, r, false);
        }
    }

private:
    // Running average over 2r + 1 pixels: the sum slides along by adding the pixel that enters and
    // subtracting the one that leaves, so the cost per pixel does not grow with r. in and out must
    // be different buffers, because pixels already passed are read again for the subtraction.
    // Pixels outside count as 0, so coverage fades at the borders. With r = 2, a lone 255 becomes
    // 51 at the five positions within reach.
    void boxPass(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, int r, bool horiz) {
        int n = horiz ? m_w : m_h;
        int lines = horiz ? m_h : m_w;
        for (int l = 0; l < lines; ++l) {
            auto idx = [&](int i) {
                return horiz ? static_cast<size_t>(l) * m_w + i : static_cast<size_t>(i) * m_w + l;
            };
            int sum = 0;
            for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? in[idx(i)] : 0;
            for (int i = 0; i < n; ++i) {
                out[idx(i)] = static_cast<uint8_t>(sum / (2 * r + 1));
                int add = i + r + 1;
                int sub = i - r;
                if (add < n) sum += in[idx(add)];
                if (sub >= 0) sum -= in[idx(sub)];
            }
        }
    }

    int m_w;
    int m_h;
    std::vector<uint8_t> m_data;
};

// Draws the lines into fill (and stroke) coverage. rectX/rectY/rectW give the
// text rectangle in bitmap pixels (y down).
// Loads and renders one glyph at a pen phase, filled and (with a stroker)
// stroked, into the cache; gives back what it kept.
void renderGlyph(GlyphCache& cache, const Glyph& g, int size, long phase, FT_Stroker stroker, FT_Fixed strokeRadius,
                 const GlyphCache::Bitmap** filled, const GlyphCache::Bitmap** stroked) {
    FT_BitmapGlyph fillBitmap = nullptr, strokeBitmap = nullptr;
    FT_Glyph glyph = nullptr, strokeGlyph = nullptr;
    // Must come before both puts; clearing between them would leave *filled dangling.
    cache.makeRoom();
    FT_Set_Pixel_Sizes(g.face, 0, static_cast<FT_UInt>(size));
    // Embedded bitmaps are declined because stroking and the shift by phase need an outline. A
    // glyph without one is kept as not drawn.
    if (FT_Load_Glyph(g.face, g.index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0 &&
        g.face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && FT_Get_Glyph(g.face->glyph, &glyph) == 0) {
        if (stroker != nullptr && FT_Glyph_Copy(glyph, &strokeGlyph) == 0) {
            if (FT_Glyph_Stroke(&strokeGlyph, stroker, 1) != 0) strokeGlyph = nullptr;
        }
        // Shifts the outline by the pen's fraction of a pixel before it is rendered, which is why
        // the phase is part of the cache key.
        FT_Vector origin{phase, 0};
        // The last argument frees the outline and puts the bitmap glyph in its place, so glyph and
        // fillBitmap are then the same object; put() copies it, and it is released once at the
        // end.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, 1) == 0) {
            fillBitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        }
        if (strokeGlyph != nullptr) {
            FT_Vector o2{phase, 0};
            if (FT_Glyph_To_Bitmap(&strokeGlyph, FT_RENDER_MODE_NORMAL, &o2, 1) == 0) {
                strokeBitmap = reinterpret_cast<FT_BitmapGlyph>(strokeGlyph);
            }
        }
    }
    *filled = cache.put(g.face, size, g.index, phase, 0, fillBitmap);
    if (stroker != nullptr) *stroked = cache.put(g.face, size, g.index, phase, strokeRadius, strokeBitmap);
    if (glyph != nullptr) FT_Done_Glyph(glyph);
    if (strokeGlyph != nullptr) FT_Done_Glyph(strokeGlyph);
}

void rasterize(TextLayout& tl, const std::vector<Line>& lines, float rectX, float rectY,
               float rectW, int align, Coverage* fill, Coverage* stroke, float strokeSize) {
    GlyphCache& cache = FontLibrary::get().glyphs();
    // Half the stroke size in 26.6: a size of 3 gives 96, a radius of 1.5 pixels, and the band
    // along the outline is 3 pixels wide.
    const FT_Fixed strokeRadius = static_cast<FT_Fixed>(strokeSize * 32.0f);
    FT_Stroker stroker = nullptr;
    if (stroke != nullptr) {
        FT_Library lib = FontLibrary::get().library();
        if (lib != nullptr && FT_Stroker_New(lib, &stroker) == 0) {
            FT_Stroker_Set(stroker, strokeRadius, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
        } else {
            // The text is still drawn without a stroker; only the stroke mask stays empty.
            stroker = nullptr;
        }
    }
    int h = align & 0x0F;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float lw = static_cast<float>(line.width) / 64.0f;
        float x = rectX;
        if (h == 2) x = rectX + (rectW - lw);
        else if (h == 3) x = rectX + (rectW - lw) * 0.5f;
        float baseline = rectY + static_cast<float>(li) * tl.lineHeight() + tl.ascender();
        long pen = static_cast<long>(std::lround(x * 64.0f));
        long baseY = static_cast<long>(std::lround(baseline));
        for (const Glyph& g : line.glyphs) {
            if (!g.space && g.index != 0) {
                // Splits the pen into whole pixels and a remainder: 165 gives 2 and 37. For a pen
                // left of the edge, -10 gives -1 and 54, so the phase stays within 0 to 63.
                const long phase = pen & 63;
                const long penInt = pen >> 6;
                const GlyphCache::Bitmap* filled = cache.find(g.face, tl.size(), g.index, phase, 0);
                const GlyphCache::Bitmap* stroked =
                    stroker != nullptr ? cache.find(g.face, tl.size(), g.index, phase, strokeRadius) : nullptr;
                // When one of the two is missing both are rendered again, because makeRoom() may
                // drop the one that was found.
                if (filled == nullptr || (stroker != nullptr && stroked == nullptr)) {
                    renderGlyph(cache, g, tl.size(), phase, stroker, strokeRadius, &filled, &stroked);
                }
                if (filled != nullptr && filled->drawn) {
                    // top counts upwards from the baseline to the bitmap's first row, hence the
                    // subtraction.
                    fill->blit(filled->bitmap, static_cast<int>(penInt + filled->left),
                               static_cast<int>(baseY - filled->top));
                }
                if (stroked != nullptr && stroked->drawn) {
                    stroke->blit(stroked->bitmap, static_cast<int>(penInt + stroked->left),
                                 static_cast<int>(baseY - stroked->top));
                }
            }
            // Moves on for spaces and missing glyphs as well, so the drawn line is as wide as the
            // layout measured it.
            pen += g.advance;
        }
    }
    if (stroker != nullptr) FT_Stroker_Done(stroker);
}

// Source-over of a solid colour through a coverage mask (shifted by dx, dy)
// onto premultiplied RGBA.
void composite(unsigned char* dst, int w, int h, const Coverage& cov, int dx, int dy, float r,
               float g, float b, float alpha) {
    // Only where the shifted mask lies over the bitmap, and most of a
    // text's box is uncovered: runs of eight empty mask pixels are passed
    // over at once (an outlined label composites its mask up to nine times).
    const int x0 = std::max(0, dx), x1 = std::min(w, cov.width() + dx);
    const int y0 = std::max(0, dy), y1 = std::min(h, cov.height() + dy);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = cov.row(y - dy);
        int x = x0;
        while (x < x1) {
            // Eight pixels must remain, or the read would run past the part of the mask that lies
            // over the bitmap.
            if (x + 8 <= x1) {
                uint64_t eight;
                std::memcpy(&eight, row + (x - dx), sizeof eight);
                if (eight == 0) {
                    x += 8;
                    continue;
                }
            }
            const uint8_t c = row[x - dx];
            if (c != 0) {
                // The colour is multiplied by a before it is added, so the result stays
                // premultiplied. White at full alpha through a coverage of 128 onto an empty pixel
                // gives 128 in all four channels. Colours and alpha must lie in 0 to 1, or the
                // sums would not fit a byte.
                float a = alpha * static_cast<float>(c) / 255.0f;
                unsigned char* p = dst + (static_cast<size_t>(y) * w + x) * 4;
                float inv = 1.0f - a;
                p[0] = static_cast<unsigned char>(std::lround(r * a * 255.0f + p[0] * inv));
                p[1] = static_cast<unsigned char>(std::lround(g * a * 255.0f + p[1] * inv));
                p[2] = static_cast<unsigned char>(std::lround(b * a * 255.0f + p[2] * inv));
                p[3] = static_cast<unsigned char>(std::lround(a * 255.0f + p[3] * inv));
            }
            ++x;
        }
    }
}

unsigned char* allocBitmap(uint32_t w, uint32_t h) {
    // Empty text with no box and no margin comes out 0 wide, and so renders as a failure and not
    // as an empty bitmap.
    if (w == 0 || h == 0) return nullptr;
    if (w > kMaxBitmapSide || h > kMaxBitmapSide ||
        static_cast<uint64_t>(w) * h * 4 > kMaxBitmapBytes) {
        SGLog("SGTextRenderer: text bitmap %ux%u refused as too large", w, h);
        return nullptr;
    }
    unsigned char* p = new (std::nothrow) unsigned char[static_cast<size_t>(w) * h * 4];
    if (p != nullptr) std::memset(p, 0, static_cast<size_t>(w) * h * 4);
    return p;
}

}  // namespace

bool SGTextRenderer::measure(const char* text, int boxWidth, int boxHeight, int align,
                             const char* fontName, int fontSize, bool core, Layout* out) {
    if (text == nullptr || out == nullptr) return false;
    TextLayout tl;
    if (!tl.setup(core ? resolveCore(fontName) : resolveOutline(fontName), fontSize)) return false;
    std::vector<Line> lines;
    return computeLayout(tl, text, boxWidth, boxHeight, align, out, &lines);
}

std::string SGTextRenderer::fontFileFor(const char* fontName, bool core) {
    return core ? resolveCore(fontName) : resolveOutline(fontName);
}

void SGTextRenderer::purgeFontCache() { FontLibrary::get().purge(); }

bool SGTextRenderer::renderCore(const char* text, int align, const char* fontName, int fontSize,
                                SGTextRenderInfo* info) {
    if (text == nullptr || info == nullptr) return false;
    TextLayout tl;
    if (!tl.setup(resolveCore(fontName), fontSize)) return false;
    Layout lay;
    std::vector<Line> lines;
    // On entry width and height are the wanted box, 0 for none; on success they are overwritten
    // with the bitmap's size, so a reused info must be given its box again.
    int boxW = static_cast<int>(info->width);
    int boxH = static_cast<int>(info->height);
    computeLayout(tl, text, boxW, boxH, align, &lay, &lines);

    int strokeMargin = info->hasStroke ? static_cast<int>(std::ceil(info->strokeSize)) : 0;
    int hm = strokeMargin;
    int vm = strokeMargin;
    int sx = static_cast<int>(info->shadowOffsetX);
    int sy = static_cast<int>(info->shadowOffsetY);
    if (info->hasShadow) {
        // One margin serves stroke and shadow, so the larger wins; it is added once to the width
        // and once to the height.
        hm = std::max(strokeMargin, std::abs(sx));
        vm = std::max(strokeMargin, std::abs(sy));
    }
    uint32_t W = static_cast<uint32_t>(lay.contentWidth + static_cast<float>(hm));
    uint32_t H = static_cast<uint32_t>(lay.contentHeight + static_cast<float>(vm));
    unsigned char* data = allocBitmap(W, H);
    if (data == nullptr) return false;

    int w = static_cast<int>(W);
    int h = static_cast<int>(H);
    // A shadow that goes left or up keeps the text right of or below the
    // margin; otherwise the text starts at the left or top edge.
    float rectX = (info->hasShadow && info->shadowOffsetX < 0) ? static_cast<float>(hm) : 0.0f;
    // The upward shadow of a positive offset needs its room above the text. With content of 100 x
    // 20, a shadow of (-3, 2), no stroke and no vertical offset, the bitmap is 103 x 22, the text
    // starts at (3, 2) and the shadow is drawn 3 to the left and 2 up.
    float rectY = static_cast<float>(lay.verticalOffset) +
                  ((info->hasShadow && info->shadowOffsetY > 0) ? static_cast<float>(vm) : 0.0f);
    float rectW = static_cast<float>(w - hm);

    Coverage fill(w, h);
    Coverage stroke(w, h);
    rasterize(tl, lines, rectX, rectY, rectW, align, &fill, info->hasStroke ? &stroke : nullptr,
              info->strokeSize);
    if (info->hasShadow) {
        // A copy, so blurring leaves the fill sharp. It takes in the stroke so that the shadow
        // follows the widened shape.
        Coverage shadow = fill;
        if (info->hasStroke) shadow.maxWith(stroke);
        shadow.blur(info->shadowBlur);
        // A positive y offset moves the shadow up, as the platform's does.
        if (info->hasShadowColor) {
            composite(data, w, h, shadow, sx, -sy, info->shadowColorR, info->shadowColorG,
                      info->shadowColorB, info->shadowColorA);
        } else {
            composite(data, w, h, shadow, sx, -sy, 0.0f, 0.0f, 0.0f, kShadowAlpha);
        }
    }
    // Painted from back to front: shadow, fill, stroke. The stroke band lies on both sides of the
    // glyph edge, so it covers the rim of the fill.
    composite(data, w, h, fill, 0, 0, info->tintColorR, info->tintColorG, info->tintColorB,
              info->tintAlpha);
    if (info->hasStroke) {
        composite(data, w, h, stroke, 0, 0, info->strokeColorR, info->strokeColorG,
                  info->strokeColorB, 1.0f);
    }
    // The caller now owns data and releases it with delete[]. The earlier returns leave info
    // untouched.
    info->data = data;
    info->hasAlpha = true;
    info->isPremultipliedAlpha = true;
    info->bitsPerComponent = 8;
    info->width = W;
    info->height = H;
    return true;
}

bool SGTextRenderer::renderOutline(const char* text, int boxWidth, int boxHeight, int align,
                                   const char* fontName, int fontSize, int outlineStyle,
                                   uint32_t textColor, uint32_t outlineColor,
                                   SGTextRenderInfo* out) {
    if (text == nullptr || out == nullptr) return false;
    TextLayout tl;
    if (!tl.setup(resolveOutline(fontName), fontSize)) return false;
    Layout lay;
    std::vector<Line> lines;
    computeLayout(tl, text, boxWidth, boxHeight, align, &lay, &lines);
    float cw = lay.contentWidth;
    float ch = lay.contentHeight;
    // Room for copies shifted by one pixel. The widened cw is also what the text is aligned in, so
    // centred text moves one pixel to the right.
    if (outlineStyle >= 1) {
        cw += 2;
        ch += 2;
    }
    uint32_t W = static_cast<uint32_t>(cw);
    uint32_t H = static_cast<uint32_t>(ch);
    unsigned char* data = allocBitmap(W, H);
    if (data == nullptr) return false;
    int w = static_cast<int>(W);
    int h = static_cast<int>(H);

    Coverage glyphs(w, h);
    // The drawing origin sits at the top of the un-truncated content height.
    float top = static_cast<float>(h) - ch;
    rasterize(tl, lines, 0.0f, top + static_cast<float>(lay.verticalOffset), cw, align, &glyphs,
              nullptr, 0.0f);
    // Takes one byte of a 0xRRGGBB word as 0 to 1: 0xFF8000 gives 1.0, about 0.5 and 0. The top
    // byte is not used.
    auto channel = [](uint32_t c, int shift) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; };
    if (outlineStyle >= 1) {
        static const int four[4][2] = {{1, 0}, {0, 1}, {0, -1}, {-1, 0}};
        static const int eight[8][2] = {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};
        const int(*offsets)[2] = outlineStyle >= 8 ? eight : four;
        int count = outlineStyle >= 8 ? 8 : 4;
        // All copies come from the one glyph mask; the diagonal ones of the eight also fill the
        // corners. The text is composited afterwards and covers their middle.
        for (int i = 0; i < count; ++i) {
            composite(data, w, h, glyphs, offsets[i][0], offsets[i][1], channel(outlineColor, 16),
                      channel(outlineColor, 8), channel(outlineColor, 0), 1.0f);
        }
    }
    composite(data, w, h, glyphs, 0, 0, channel(textColor, 16), channel(textColor, 8),
              channel(textColor, 0), 1.0f);
    out->data = data;
    out->width = W;
    out->height = H;
    out->bitsPerComponent = 8;
    out->hasAlpha = true;
    out->isPremultipliedAlpha = true;
    return true;
}

}  // namespace sg2d
