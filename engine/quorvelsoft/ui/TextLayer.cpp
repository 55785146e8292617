/*
 * Keeps a styled text, one bitmap slot per character and the lines cut from them in step. An edit
 * changes text first and then calls onTextChanged, which drops or renders the bitmaps concerned
 * and has relayoutFrom cut lines again with buildLine. glyphs[i] belongs to character i, with null
 * for a character without a bitmap, and lines refer to characters by index range. A change to the
 * characters therefore has to end in a relayout before the lines are read again. Drawing, hit
 * testing and getCharRect walk the finished lines.
 */
#include "engine/quorvelsoft/ui/TextLayer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>

#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/text/TextClusters.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/TextLayerClickInfo.h"
#include "engine/quorvelsoft/ui/TextLayerLine.h"
#include "engine/quorvelsoft/util/MathUtils.h"

namespace qv {

namespace {

constexpr unsigned int kLineFeed = 10;
constexpr int kLookAhead = 11;

// A question or exclamation mark stays with its word, as a comma does:
// never a line of its own.
bool isWordChar(unsigned int c) {
    // Digits, spaces and other scripts do not count, so the look-ahead in buildLine stops in front
    // of them.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0x2C || c == 0x2D || c == 0x2E || c == '?' ||
           c == '!';
}

// Takes red, green, blue and alpha as floats from 0 to 1 and truncates each to a byte: {1, 0.5, 0,
// 1} gives 0xffff7f00.
uint32_t toArgb(const float* c) {
    auto byte = [](float v) { return static_cast<uint32_t>(static_cast<int>(v * 255.0f)) & 0xffu; };
    return (byte(c[3]) << 24) | (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
}

// A missing bitmap counts as width 0, so sums can run over line feeds without a special case.
float glyphWidth(const sg2d::SGImage* g) { return g ? static_cast<float>(g->m_nWidth) : 0.0f; }

}  // namespace

TextLayer::TextLayer(float w, int align)
    : width(w), height(0), effect(0), effectColor{1, 1, 1, 1}, alignment(align), lineSpacing(0),
      linearFilter(true), widestLine(0) {}

TextLayer::~TextLayer() {
    deleteLines();
    deleteGlyphs();
}

void TextLayer::deleteLines() {
    for (TextLayerLine* l : lines) delete l;
    lines.clear();
}

void TextLayer::deleteGlyphs() {
    for (sg2d::SGImage* g : glyphs) {
        if (g) g->release();
    }
    glyphs.clear();
}

TextLayerLine* TextLayer::getLine(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= lines.size()) return nullptr;
    return lines[static_cast<size_t>(index)];
}

sg2d::SGImage* TextLayer::getGlyph(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= glyphs.size()) return nullptr;
    return glyphs[static_cast<size_t>(index)];
}

void TextLayer::render(Graphics2D* g, float x, float y, float clipWidth, float clipHeight,
                       float clipX, float clipY) {
    if (!g) return;
    g->setBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    g->translate(x, y);
    for (TextLayerLine* line : lines) {
        // A line without width, such as a lone line feed, has no picture to draw.
        if (line->width > 0 && rectsIntersect(line->x, line->y, line->width, line->height, clipX,
                                              clipY, clipWidth, clipHeight)) {
            line->draw(g, width, alignment);
        }
    }
    g->translate(-x, -y);
}

// Clips to widestLine rather than width, because a width of 0 or less means no wrapping and would
// give an empty clip.
void TextLayer::draw(Graphics2D* g, float x, float y) { render(g, x, y, widestLine, height, 0, 0); }

bool TextLayer::hitTest(float px, float py, TextLayerClickInfo* out) {
    for (TextLayerLine* line : lines) {
        const float lx = line->x + line->alignOffset(width, alignment);
        if (!pointInRect(lx, line->y, line->width, line->height, px, py)) continue;
        const float bottom = line->y + line->height;
        float gx = lx;
        for (int i = line->start; i <= line->end; ++i) {
            sg2d::SGImage* glyph = getGlyph(i);
            if (!glyph) continue;
            const float gw = glyphWidth(glyph);
            const float gh = static_cast<float>(glyph->m_nHeight);
            if (pointInRect(gx, bottom - gh, gw, gh, px, py)) {
                if (out) {
                    out->index = i;
                    out->attribute = text.attributeAt(i);
                    out->character = text.getText()[static_cast<size_t>(i)];
                    out->glyphSize = Size2D(gw, gh);
                }
                return true;
            }
            gx += gw;
        }
    }
    return false;
}

// The first character is taken before any width check, so a line holds at least one and
// relayoutFrom moves on with every call. A maxWidth of 0 or less turns wrapping off and leaves
// line feeds as the only breaks. The caller owns the result.
TextLayerLine* TextLayer::buildLine(int start, float maxWidth) {
    const int n = text.length();
    if (start < 0 || start >= n) return nullptr;
    const U32String& chars = text.getText();
    float w = 0;
    float h = 0;
    int end = start;
    for (int i = start; i < n; ++i) {
        sg2d::SGImage* glyph = getGlyph(i);
        if (!glyph) {
            // The style's size stands in for the missing bitmap, which keeps an empty line from
            // collapsing to height 0.
            h = std::max(h, text.attributeAt(i).size);
        } else {
            h = std::max(h, static_cast<float>(glyph->m_nHeight));
            w += glyphWidth(glyph);
        }
        end = i;
        if (i == n - 1 || chars[static_cast<size_t>(i)] == kLineFeed) break;
        if (maxWidth > 0) {
            if (w > maxWidth) {
                // Only a first character wider than the whole width gets
                // here: it stands alone.
                end = start;
                break;
            }
            // Would the next character, with the word it begins, still fit?
            float w2 = w;
            int j = i + 1;
            bool breakHere = false;
            // With glyphs 10 wide and maxWidth 100, "aaaaa bbbbbb" breaks after the fifth a: w is
            // 50, the space brings w2 to 60 and the fifth b to 110. The space therefore opens the
            // next line.
            for (int k = 0; k < kLookAhead; ++k) {
                w2 += glyphWidth(getGlyph(j));
                if (w2 > maxWidth) {
                    breakHere = true;
                    break;
                }
                // The end test comes first, so chars is not read past its last character.
                if (j + 1 == n || !isWordChar(chars[static_cast<size_t>(j + 1)])) break;
                ++j;
            }
            if (breakHere) break;
        }
    }
    float lineWidth = 0;
    for (int i = start; i <= end; ++i) lineWidth += glyphWidth(getGlyph(i));
    return new TextLayerLine(start, end, lineWidth, h, this);
}

sg2d::SGImage* TextLayer::createGlyph(const AttributedString& str, int index,
                                      const TextAttribute& attribute) {
    const U32String& chars = str.getText();
    if (index < 0 || static_cast<size_t>(index) >= chars.size()) return nullptr;
    // A picture is looked for before the line feed test, so a line feed styled with a picture gets
    // a bitmap and still ends its line.
    if (!attribute.img.empty()) return QVTexture2D::loadImage(attribute.img);
    if (chars[static_cast<size_t>(index)] == kLineFeed) return nullptr;
    std::string utf8;
    if (!getCluster(chars, index, utf8)) {
        utf8.clear();
        appendUtf8(chars, static_cast<unsigned>(index), 1, utf8);
    }
    auto* image = new sg2d::SGImage();
    // A character the renderer cannot draw keeps an empty bitmap: no width.
    (void)image->initWithTextDefinition(utf8.c_str(), 0, 0, sg2d::SGImage::kAlignTopLeft,
                                        attribute.face.c_str(), static_cast<int>(attribute.size),
                                        toArgb(attribute.colour), effect, toArgb(effectColor));
    return image;
}

// Runs after text has been edited but while glyphs still has its old length. Removal is therefore
// clamped against glyphs, and insertion reads its characters from text.
void TextLayer::onTextChanged(int start, int count) {
    if (count < 0) {
        const int n = static_cast<int>(glyphs.size());
        const int from = std::max(0, start);
        const int to = std::min(n, start - count);
        // A start of 5 with a count of -3 releases 5, 6 and 7. The release must come before erase
        // drops the pointers.
        for (int i = from; i < to; ++i) {
            if (glyphs[static_cast<size_t>(i)]) glyphs[static_cast<size_t>(i)]->release();
        }
        if (from < to) glyphs.erase(glyphs.begin() + from, glyphs.begin() + to);
    } else if (count > 0) {
        const int at = std::clamp(start, 0, static_cast<int>(glyphs.size()));
        std::vector<sg2d::SGImage*> made;
        made.reserve(static_cast<size_t>(count));
        for (int i = start; i < start + count; ++i) {
            // Each added index gets a slot, null included, or the glyphs behind it would shift
            // against their characters.
            made.push_back(i >= 0 && i < text.length() ? createGlyph(text, i, text.attributeAt(i))
                                                       : nullptr);
        }
        glyphs.insert(glyphs.begin() + at, made.begin(), made.end());
        // Text added at the end leaves every line before the old end's reach
        // as it was: a long log grows by its new lines only.
        if (start == text.length() - count) {
            // This path goes around relayout(), so a subclass's override of it does not run for
            // text added at the end.
            relayoutFrom(firstLineReaching(start));
            return;
        }
    }
    relayout();
}

// The last look-ahead step measures end + 11 and tests the position end + 12. With an old length
// of 100, a line ending at 87 looked no further than 99 and stays, while one ending at 88 may have
// seen the text end at 100 and is rebuilt.
int TextLayer::firstLineReaching(int oldLength) const {
    // A line's breaks looked at most kLookAhead characters past its end (and
    // at whether the text ended there), so only lines within that reach of
    // the old end can change.
    int index = static_cast<int>(lines.size());
    while (index > 0 && lines[static_cast<size_t>(index - 1)]->end + kLookAhead + 1 >= oldLength) --index;
    return index;
}

void TextLayer::relayout() { relayoutFrom(0); }

void TextLayer::relayoutFrom(int lineIndex) {
    lineIndex = std::clamp(lineIndex, 0, static_cast<int>(lines.size()));
    for (size_t k = static_cast<size_t>(lineIndex); k < lines.size(); ++k) delete lines[k];
    lines.resize(static_cast<size_t>(lineIndex));
    // Worked out anew, since the widest line may have been among those deleted.
    widestLine = 0;
    float y = 0;
    int i = 0;
    for (TextLayerLine* kept : lines) widestLine = std::max(widestLine, kept->width);
    if (!lines.empty()) {
        y = lines.back()->y + lines.back()->height + lineSpacing;
        i = lines.back()->end + 1;
    }
    while (i < text.length()) {
        TextLayerLine* line = buildLine(i, width);
        if (!line) break;
        // Alignment is not stored in x; drawing, hitTest and getCharRect add it through
        // alignOffset.
        line->x = 0;
        line->y = y;
        lines.push_back(line);
        y += line->height + lineSpacing;
        widestLine = std::max(widestLine, line->width);
        i = line->end + 1;
    }
    height = lines.empty() ? 0 : y - lineSpacing;
}

void TextLayer::setWidth(float w) {
    if (w == width) return;
    width = w;
    relayout();
}

void TextLayer::setAlignment(int a) {
    if (a == alignment) return;
    alignment = a;
    relayout();
}

void TextLayer::setLinearFilter(bool linear) {
    if (linear == linearFilter) return;
    linearFilter = linear;
    // A texture gets its filter when its line is constructed, so the lines have to be made again.
    relayout();
}

void TextLayer::setEffect(int mode, const float* colour) {
    const float none[4] = {0, 0, 0, 0};
    const float* c = colour ? colour : none;
    bool same = mode == effect;
    for (int k = 0; k < 4; ++k) same = same && c[k] == effectColor[k];
    if (same) return;
    effect = mode;
    for (int k = 0; k < 4; ++k) effectColor[k] = c[k];
    relayout();
}

void TextLayer::setLineSpacing(uint16_t spacing) {
    lineSpacing = spacing;
    relayout();
}

void TextLayer::setText(const AttributedString& t) {
    text = t;
    deleteLines();
    deleteGlyphs();
    // An empty text passes a count of 0 and takes the plain relayout, which resets height and
    // widestLine to 0.
    onTextChanged(0, text.length());
}

void TextLayer::appendText(const AttributedString& t) {
    if (t.empty()) return;
    const int n = text.length();
    text.append(t);
    onTextChanged(n, text.length() - n);
}

void TextLayer::removeText(int start, int count) {
    // A start outside the text rejects the call, whereas a count past the end is cut: start 8 and
    // count 5 in a text of 10 remove 2.
    if (count <= 0 || start < 0 || start >= text.length()) return;
    count = std::min(count, text.length() - start);
    text.erase(start, count);
    onTextChanged(start, -count);
}

void TextLayer::clearText() { removeText(0, text.length()); }

void TextLayer::removeLine(int index) {
    // Both arguments are read before removeText runs; the relayout inside it deletes this line, so
    // line must not be used afterwards.
    if (TextLayerLine* line = getLine(index)) removeText(line->start, line->end - line->start + 1);
}

Rectangle2D TextLayer::getCharRect(int index) {
    for (TextLayerLine* line : lines) {
        if (index < line->start || index > line->end) continue;
        const float bottom = line->y + line->height;
        float gx = line->x + line->alignOffset(width, alignment);
        for (int i = line->start; i <= line->end; ++i) {
            sg2d::SGImage* glyph = getGlyph(i);
            if (!glyph) {
                if (i == index && text.getText()[static_cast<size_t>(i)] == kLineFeed) {
                    return Rectangle2D(0, bottom, 1, line->height);
                }
                if (i == index) break;
                continue;
            }
            if (i == index) return Rectangle2D(gx, line->y, glyphWidth(glyph), line->height);
            gx += glyphWidth(glyph);
        }
        break;
    }
    return Rectangle2D(0, 0, 0, 0);
}

}  // namespace qv
