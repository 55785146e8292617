/*
 * Turns a string into one positioned sprite per 16-bit unit, plus four outline sprites when stroke
 * is on. A new string is kept unwrapped in m_pInitialText; updateLabel copies it to m_pCurrentText
 * and lays it out, wrapText measures the resulting sprites and lays the text out again with line
 * feeds added, and alignText shifts the lines last. Sprites are found by tag and are hidden and
 * reused, not removed. m_nLayoutDepth tells a texture change during the label's own layout from
 * one caused elsewhere.
 */
#include "engine/platform/native_font/SGLabelNativeFont.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/draw/SGDrawingPrimitives.h"
#include "engine/draw/SGPixelGridScope.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/native_font/SGNativeFont.h"
#include "engine/platform/native_font/SGNativeFontManager.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/sprites/SGSprite.h"
#include "engine/support/SGUtf8.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

namespace {

// What an outline sprite's user data points at.
int g_outlineMark = 1;

// A reset can only repeat while one text overflows a whole atlas; after
// this many passes the layout keeps what it has.
constexpr int kMaxLayoutPasses = 3;

// Null stays null, so both text members may be null and their users must check. The n + 1 units
// include the closing zero; the caller frees the array with delete[].
unsigned short* copyUnits(const unsigned short* units) {
    if (units == nullptr) return nullptr;
    const int n = sg_wcslen(units);
    unsigned short* copy = new unsigned short[n + 1];
    std::memcpy(copy, units, sizeof(unsigned short) * (n + 1));
    return copy;
}

unsigned short* unitsFromVector(const std::vector<unsigned short>& v) {
    unsigned short* units = new unsigned short[v.size() + 1];
    if (!v.empty()) std::memcpy(units, v.data(), sizeof(unsigned short) * v.size());
    units[v.size()] = 0;
    return units;
}

float contentScale() {
    SGDirector* d = SGDirector::peekSharedDirector();
    const float s = d != nullptr ? d->getContentScaleFactor() : 1.0f;
    return s > 0 ? s : 1.0f;
}

}  // namespace

SGLabelNativeFont::SGLabelNativeFont()
    : m_fFontSize(0),
      m_pCurrentText(nullptr),
      m_pCache(nullptr),
      m_pInitialText(nullptr),
      m_nAlignment(1),
      m_fWidth(-1.0f),
      m_bLineBreakWithoutSpace(false),
      m_cDisplayedOpacity(255),
      m_cOpacity(255),
      m_tDisplayedColor(sgWHITE),
      m_tColor(sgWHITE),
      m_bUnderline(false),
      m_tUnderlineColor(sgWHITE),
      m_bStroke(false),
      m_strokeColor(sgBLACK),
      m_bCascadeColorEnabled(true),
      m_bCascadeOpacityEnabled(true),
      m_bIsOpacityModifyRGB(false),
      m_nLayoutDepth(0) {}

// The cache holds this label as a listener, so it must be taken out here or a later atlas change
// would call a freed object.
SGLabelNativeFont::~SGLabelNativeFont() {
    if (m_pCache != nullptr) {
        m_pCache->removeTextureListener(this);
        m_pCache = nullptr;
    }
    delete[] m_pCurrentText;
    delete[] m_pInitialText;
}

SGLabelNativeFont* SGLabelNativeFont::create(const char* text, const char* /*fontName*/,
                                             int fontSize, float width, int alignment,
                                             const SGPoint& imageOffset) {
    SGLabelNativeFont* label = new SGLabelNativeFont();
    // init can fail after the label has registered with the cache; delete then runs the
    // destructor, which takes the listener out again.
    if (!label->init(text, fontSize, width, alignment, imageOffset)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool SGLabelNativeFont::init() {
    return init(nullptr, 16, -1, 0, SGPointZero);
}

bool SGLabelNativeFont::init(const char* text, int fontSize, float width, int alignment,
                             const SGPoint& imageOffset) {
    m_fFontSize = static_cast<float>(fontSize);
    const int rounded = SGNativeFontManager::roundFontSize(fontSize);
    const std::string key = SGNativeFontManager::cacheKeyForSize(fontSize);
    SGNativeFontManager* manager = SGNativeFontManager::sharedManager();
    SGNativeFontCache* cache = manager->getCache(key);
    if (cache == nullptr) {
        cache = SGNativeFontCache::create(key, rounded, 0, SGSize(256, 256));
        if (cache == nullptr) {
            SGLog("SGLabelNativeFont: no glyph cache for %s", key.c_str());
            return false;
        }
        manager->addCache(cache, key);
    }
    if (m_pCache != nullptr && m_pCache != cache) m_pCache->removeTextureListener(this);
    m_pCache = cache;
    m_pCache->addTextureListener(this);
    if (text == nullptr) text = "";
    // UTF-8 never takes fewer bytes than UTF-16 takes units, so the byte count covers one sprite
    // per character; outline sprites are not counted in.
    const unsigned int capacity = static_cast<unsigned int>(std::strlen(text));
    if (!SGSpriteBatchNode::initWithTexture(m_pCache->getTexture(), capacity)) {
        return false;
    }
    m_fWidth = width;
    m_nAlignment = alignment;
    m_cOpacity = m_cDisplayedOpacity = 255;
    m_tColor = m_tDisplayedColor = sgWHITE;
    m_bCascadeColorEnabled = m_bCascadeOpacityEnabled = true;
    setContentSize(SGSizeZero);
    SGTexture2D* texture = m_pCache->getTexture();
    m_bIsOpacityModifyRGB = texture != nullptr && texture->hasPremultipliedAlpha();
    // The base version is called because the label's own setAnchorPoint would run a layout before
    // the new image offset and text are in place.
    SGNode::setAnchorPoint(SGPoint(0.5f, 0.5f));
    m_tImageOffset = imageOffset;
    setString(text, true);
    return true;
}

// ---- text -------------------------------------------------------------------

void SGLabelNativeFont::setString(const char* text) {
    setString(text, true);
}

// With update false neither m_sString nor m_pInitialText changes, so getString still returns the
// last text set with update true.
void SGLabelNativeFont::setString(const char* text, bool update) {
    if (text == nullptr) text = "";
    if (update) m_sString = text;
    unsigned short* units = sg_utf8_to_utf16(text);
    setString(units, update);
    delete[] units;
}

const char* SGLabelNativeFont::getString() {
    return m_sString.c_str();
}

void SGLabelNativeFont::setCString(const char* text) {
    setString(text);
}

void SGLabelNativeFont::setString(const unsigned short* units, bool update) {
    // The copy comes before the deletes, so units may point at one of the label's own buffers.
    unsigned short* copy = copyUnits(units);
    // With update true the current text is emptied, so layoutCurrentText below returns at once and
    // updateLabel does the real layout. With update false the copy is laid out here, without
    // wrapping or aligning.
    if (update) {
        delete[] m_pInitialText;
        m_pInitialText = copy;
        delete[] m_pCurrentText;
        m_pCurrentText = nullptr;
    } else {
        delete[] m_pCurrentText;
        m_pCurrentText = copy;
    }
    hideAllChildren();
    layoutCurrentText();
    if (update) updateLabel();
}

// Going from "Hello" to "Hi" without stroke leaves the sprites of positions 2 to 4 hidden, while
// the layout shows 0 and 1 again. wrapText treats a hidden sprite as no sprite.
void SGLabelNativeFont::hideAllChildren() {
    SGArray* children = getChildren();
    if (children == nullptr) return;
    for (uint32_t i = 0; i < children->count(); ++i) {
        static_cast<SGNode*>(children->objectAtIndex(i))->setVisible(false);
    }
}

void SGLabelNativeFont::layoutCurrentText() {
    if (m_pCurrentText == nullptr || m_pCurrentText[0] == 0 || m_pCache == nullptr) return;
    // A full atlas starts over inside getGlyph and every rectangle fetched
    // before belongs to the old texture: lay the text out again then.
    ++m_nLayoutDepth;
    // If the 30th glyph starts the atlas over, the generation differs after the pass and a second
    // pass fetches every rectangle again. An unchanged generation means that all rectangles of the
    // pass belong to one atlas.
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        const unsigned int generation = m_pCache->getGeneration();
        layoutPass();
        if (m_pCache->getGeneration() == generation) break;
        if (pass + 1 == kMaxLayoutPasses) {
            SGLog("SGLabelNativeFont: the text does not fit one glyph atlas");
        }
    }
    --m_nLayoutDepth;
}

void SGLabelNativeFont::layoutPass() {
    const unsigned short* text = m_pCurrentText;
    const int n = sg_wcslen(text);
    const float s = contentScale();
    int lines = 1;
    // The last unit is not looked at, so a closing line feed adds no line.
    for (int i = 0; i < n - 1; ++i) {
        if (text[i] == 10) ++lines;
    }
    const unsigned int H = static_cast<unsigned int>(m_pCache->getRenderer()->getLeading());
    // The first line is the highest: with a line height of 20 and 3 lines, y runs 40, 20, 0.
    float y = static_cast<float>(H) * lines - static_cast<float>(H);
    float x = 0;
    float widest = 0;
    bool any = false;
    SGNativeFontCache::GlyphEntry last;
    const int step = tagStep();
    for (int i = 0; i < n; ++i) {
        if (text[i] == 10) {
            y -= static_cast<float>(H);
            x = 0;
            continue;
        }
        // Copied at once: the entry dies with the next reset.
        const SGNativeFontCache::GlyphEntry entry = *m_pCache->getGlyph(text[i]);
        last = entry;
        any = true;
        SGRect rect(entry.rect.origin.x / s + m_tImageOffset.x,
                    entry.rect.origin.y / s + m_tImageOffset.y, entry.rect.size.width / s,
                    entry.rect.size.height / s);
        // Sprites are placed by their centre, in pixels until the division by s. With x 10,
        // offsetX 1 and width 8, cx is 15; with y 0, H 20, offsetY 4 and height 10, cy is 11.
        const float cx = x + entry.offsetX + entry.rect.size.width / 2;
        const float cy = y + static_cast<float>(H) - entry.offsetY - entry.rect.size.height / 2;
        const int tagBase = step * i;
        if (SGSprite* sprite = glyphSprite(0, tagBase, rect, false)) {
            sprite->setPosition(SGPoint(cx / s, cy / s));
        }
        // Each of the four copies sits one pixel to one side; the offset is added before dividing
        // by s, so it stays one pixel at any content scale.
        if (m_bStroke) {
            static const float kOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (int kind = 1; kind <= 4; ++kind) {
                if (SGSprite* o = glyphSprite(kind, tagBase, rect, true)) {
                    o->setPosition(SGPoint((cx + kOffsets[kind - 1][0]) / s,
                                           (cy + kOffsets[kind - 1][1]) / s));
                }
            }
        }
        x += entry.advance;
        widest = std::max(widest, x);
    }
    float width = widest;
    // Advances alone would leave out the overhang of a last glyph wider than its advance: with
    // widest 50, advance 8 and width 10 the result is 52.
    if (any && last.advance < last.rect.size.width) {
        width = widest + last.rect.size.width - last.advance;
    }
    if (!any) width = 0;
    const float height = static_cast<float>(H) * lines;
    setContentSize(SGSize(width / s, height / s));
}

// Returns null when the sprite cannot be created or added. Rectangle, order, colour and mark are
// set on reused sprites too, because a tag can change roles: tag 1 is character 1 without stroke
// but the first outline of character 0 with it.
SGSprite* SGLabelNativeFont::glyphSprite(int kind, int tagBase, const SGRect& rect, bool outline) {
    const int tag = tagBase + kind;
    SGSprite* sprite = dynamic_cast<SGSprite*>(getChildByTag(tag));
    if (sprite != nullptr) {
        sprite->setVisible(true);
    } else {
        sprite = new SGSprite();
        if (!sprite->initWithTexture(getTexture(), rect)) {
            sprite->release();
            return nullptr;
        }
        addChild(sprite, outline ? -1 : 0, tag);
        if (sprite->getParent() != this) {
            sprite->release();
            return nullptr;
        }
        sprite->setShaderProgram(
            SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTexture_Font));
        sprite->setOpacityModifyRGB(m_bIsOpacityModifyRGB);
        sprite->release();  // the child list holds it
    }
    sprite->setTextureRect(rect, false, rect.size);
    if (outline) {
        // Outlines lie at z -1, behind the characters at 0, so a neighbour's outline does not
        // cover a letter.
        if (sprite->getZOrder() != -1) reorderChild(sprite, -1);
        sprite->updateDisplayedColor(m_strokeColor);
        sprite->setUserData(&g_outlineMark);
    } else {
        if (sprite->getZOrder() != 0) reorderChild(sprite, 0);
        sprite->updateDisplayedColor(m_tDisplayedColor);
        sprite->setUserData(nullptr);
    }
    sprite->updateDisplayedOpacity(m_cDisplayedOpacity);
    return sprite;
}

// updateDisplayedColor relies on this mark to keep the stroke colour on outlines. Non-null user
// data is read as an int, so a child must not carry a pointer to anything else.
bool SGLabelNativeFont::isOutlineSprite(SGNode* sprite) {
    return sprite != nullptr && sprite->getUserData() != nullptr &&
           *static_cast<int*>(sprite->getUserData()) != 0;
}

// Starts from m_pInitialText each time, so line feeds of an earlier wrap do not pile up. Wrapping
// comes before aligning because it lays the text out again and would undo the shifts.
void SGLabelNativeFont::updateLabel() {
    ++m_nLayoutDepth;
    setString(m_pInitialText, false);
    if (m_fWidth > 0) wrapText();
    if (m_nAlignment != 0) alignText();
    --m_nLayoutDepth;
}

// Measures the sprites of the layout just made, so m_pCurrentText must still be the text they were
// laid out from. result holds finished words and line feeds, lastWord the word being read; holding
// that word back lets a break be put in front of it.
void SGLabelNativeFont::wrapText() {
    if (m_pCurrentText == nullptr) return;
    const std::vector<unsigned short> units = sg_utf16_vec_from_utf16_str(m_pCurrentText);
    const int n = static_cast<int>(units.size());
    const int step = tagStep();
    const float scaleX = getScaleX();
    std::vector<unsigned short> result;
    std::vector<unsigned short> lastWord;
    bool startOfWord = false;
    bool startOfLine = false;
    float startOfWordX = -1;
    float startOfLineX = -1;
    // Edges are scaled but m_fWidth is not: at scale 2 a width of 200 breaks after 100 units of
    // the label. That is why a change of horizontal scale needs updateLabel.
    auto edges = [scaleX](SGNode* sp, float* left, float* right) {
        const float px = sp->getPositionX() * scaleX;
        const float half = sp->getContentSize().width * scaleX * sp->getAnchorPoint().x;
        *left = px - half;
        *right = px + half;
    };
    auto onlySpaces = [](const std::vector<unsigned short>& v) {
        return std::all_of(v.begin(), v.end(), [](unsigned short u) { return u == 32; });
    };
    for (int i = 0; i < n;) {
        const unsigned short c = units[i];
        if (c == 10) {
            sg_utf8_trim_ws(&lastWord);
            lastWord.push_back(10);
            result.insert(result.end(), lastWord.begin(), lastWord.end());
            lastWord.clear();
            startOfWord = startOfLine = false;
            startOfWordX = startOfLineX = -1;
            ++i;
            continue;
        }
        // The character's own sprite (5 i with stroke): one per position.
        SGNode* sprite = getChildByTag(step * i);
        // Without a visible sprite there is no edge to measure; the unit stays in the text but
        // cannot cause a break.
        if (sprite == nullptr || !sprite->isVisible()) {
            lastWord.push_back(c);
            ++i;
            continue;
        }
        float left = 0;
        float right = 0;
        edges(sprite, &left, &right);
        if (!startOfWord) {
            startOfWordX = left;
            startOfWord = true;
            if (!startOfLine) {
                startOfLineX = startOfWordX;
                startOfLine = true;
            }
        }
        // Tested before the width, so a space past the edge does not cause a break itself.
        if (isspace_unicode(c)) {
            lastWord.push_back(c);
            result.insert(result.end(), lastWord.begin(), lastWord.end());
            lastWord.clear();
            startOfWord = false;
            startOfWordX = -1;
            ++i;
            continue;
        }
        if (right - startOfLineX > m_fWidth) {
            if (m_bLineBreakWithoutSpace) {
                // A letter wider than the whole width starts its line alone.
                const bool lineEmpty = startOfLineX == left;
                // After a break i is not advanced. On the second visit the letter's own left edge
                // becomes the line start, the two values are equal and the letter is taken, so the
                // loop ends even when a letter is wider than m_fWidth.
                if (!lineEmpty) {
                    sg_utf8_trim_ws(&lastWord);
                    lastWord.push_back(10);
                    result.insert(result.end(), lastWord.begin(), lastWord.end());
                    lastWord.clear();
                    startOfWord = startOfLine = false;
                    startOfWordX = startOfLineX = -1;
                    continue;  // the same character again, on the new line
                }
                lastWord.push_back(c);
                ++i;
                continue;
            }
            // The overflowing word stays in lastWord while the break goes into result, in front of
            // it: if "house" in "big house" passes the edge, the text becomes "big", a line feed,
            // "house".
            lastWord.push_back(c);
            // An empty result also counts as only spaces. Clearing it keeps a too wide first word
            // from getting an empty line above it.
            if (onlySpaces(result)) {
                result.clear();
            } else {
                sg_utf8_trim_ws(&result);
            }
            // Further letters of the same long word can come here again; the test keeps them from
            // adding more breaks.
            if (!result.empty() && result.back() != 10) result.push_back(10);
            startOfLine = false;
            startOfLineX = -1;
            ++i;
            continue;
        }
        lastWord.push_back(c);
        ++i;
    }
    result.insert(result.end(), lastWord.begin(), lastWord.end());
    unsigned short* wrapped = unitsFromVector(result);
    setString(wrapped, false);
    delete[] wrapped;
}

// Adds to the present positions, so it needs a fresh layout: run twice, it would move centred
// lines again. The loop reaches i == n to handle the last line, which may have no line feed behind
// it.
void SGLabelNativeFont::alignText() {
    if (m_pCurrentText == nullptr) return;
    const int n = sg_wcslen(m_pCurrentText);
    const int step = tagStep();
    const int kinds = m_bStroke ? 5 : 1;
    const float contentWidth = getContentSize().width;
    int lineStart = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && m_pCurrentText[i] != 10) continue;
        const int m = i - lineStart;
        if (m > 0) {
            // Text positions lineStart .. i-1; the last one's sprite ends the line.
            SGNode* last = getChildByTag(step * (i - 1));
            if (last != nullptr) {
                const float lineWidth = last->getPositionX() + last->getContentSize().width / 2;
                float shift = 0;
                // The right edge of the last sprite serves as the line's width. With a content
                // width of 100 and an edge at 60, alignment 2 shifts by 40 and alignment 1 by 20.
                if (m_nAlignment == 2) {
                    shift = contentWidth - lineWidth;
                } else if (m_nAlignment == 1) {
                    shift = contentWidth / 2 - lineWidth / 2;
                }
                if (shift != 0) {
                    for (int pos = lineStart; pos < i; ++pos) {
                        for (int kind = 0; kind < kinds; ++kind) {
                            if (SGNode* sp = getChildByTag(step * pos + kind)) {
                                sp->setPosition(SGPoint(sp->getPositionX() + shift,
                                                        sp->getPosition().y));
                            }
                        }
                    }
                }
            }
        }
        lineStart = i + 1;
    }
}

void SGLabelNativeFont::setAlignment(int alignment) {
    m_nAlignment = alignment;
    updateLabel();
}

// A width of zero or less turns wrapping off; line feeds in the text still break.
void SGLabelNativeFont::setWidth(float width) {
    m_fWidth = width;
    updateLabel();
}

void SGLabelNativeFont::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    m_bLineBreakWithoutSpace = breakWithoutSpace;
    updateLabel();
}

// When the atlas starts over outside this label's layout, its rectangles are stale and everything
// is laid out again. The texture is set first so that sprites created by that layout use the new
// one.
void SGLabelNativeFont::onCacheTextureChanged(SGNativeFontCache* cache) {
    if (cache == nullptr) return;
    setTexture(cache->getTexture());
    // Inside its own layout the label restarts that layout itself.
    if (m_nLayoutDepth == 0) updateLabel();
}

// ---- node operations ---------------------------------------------------------

void SGLabelNativeFont::setScaleX(float s) {
    SGSpriteBatchNode::setScaleX(s);
    updateLabel();
}

void SGLabelNativeFont::setScaleY(float s) {
    SGSpriteBatchNode::setScaleY(s);
    updateLabel();
}

void SGLabelNativeFont::setScale(float s) {
    SGSpriteBatchNode::setScale(s);
    updateLabel();
}

void SGLabelNativeFont::setScale(float sx, float sy) {
    SGSpriteBatchNode::setScale(sx, sy);
    updateLabel();
}

void SGLabelNativeFont::setAnchorPoint(const SGPoint& p) {
    if (p.equals(getAnchorPoint())) return;
    SGSpriteBatchNode::setAnchorPoint(p);
    updateLabel();
}

void SGLabelNativeFont::draw() {
    // The glyph quads sit on whole units of the label: with it on the
    // pixel grid, each texel of an atlas sampled nearest reaches the screen.
    const SGPixelGridScope grid(SGPointZero, true, getTexture() != nullptr ? getTexture()->getName() : 0);
    SGSpriteBatchNode::draw();
    // One line at y 0 over the whole content width, so a text of several lines has it under the
    // last one. Its alpha is 255 whatever the label's opacity.
    if (m_bUnderline) {
        sgDrawColor4B(m_tUnderlineColor.r, m_tUnderlineColor.g, m_tUnderlineColor.b, 255);
        sgDrawLine(SGPoint(0, 0), SGPoint(getContentSize().width, 0));
    }
}

void SGLabelNativeFont::setUnderline(const sgColor3B& color) {
    m_bUnderline = true;
    m_tUnderlineColor = color;
}

// The text colour changes at once, but outline sprites come with the next layout, which also uses
// the tag step of 5; set the text or call updateLabel afterwards.
void SGLabelNativeFont::setStroke(int textColor, int strokeColor) {
    m_bStroke = true;
    m_strokeColor = sgColor3B{static_cast<uint8_t>((strokeColor >> 16) & 0xFF),
                              static_cast<uint8_t>((strokeColor >> 8) & 0xFF),
                              static_cast<uint8_t>(strokeColor & 0xFF)};
    m_tDisplayedColor = sgColor3B{static_cast<uint8_t>((textColor >> 16) & 0xFF),
                                  static_cast<uint8_t>((textColor >> 8) & 0xFF),
                                  static_cast<uint8_t>(textColor & 0xFF)};
    setColor(m_tDisplayedColor);
}

// ---- colour and opacity ------------------------------------------------------

bool SGLabelNativeFont::isOpacityModifyRGB() { return m_bIsOpacityModifyRGB; }

void SGLabelNativeFont::setOpacityModifyRGB(bool value) {
    m_bIsOpacityModifyRGB = value;
    SGArray* children = getChildren();
    if (children == nullptr) return;
    // Sprites created later take the value from the member in glyphSprite.
    for (uint32_t i = 0; i < children->count(); ++i) {
        if (auto* rgba = dynamic_cast<SGRGBAProtocol*>(children->objectAtIndex(i))) {
            rgba->setOpacityModifyRGB(value);
        }
    }
}

uint8_t SGLabelNativeFont::getOpacity() { return m_cOpacity; }
uint8_t SGLabelNativeFont::getDisplayedOpacity() { return m_cDisplayedOpacity; }

// m_cOpacity keeps the label's own value, m_cDisplayedOpacity its product with the parent's. A
// parent that is missing or does not cascade counts as 255 and changes nothing.
void SGLabelNativeFont::setOpacity(uint8_t opacity) {
    m_cOpacity = m_cDisplayedOpacity = opacity;
    if (m_bCascadeOpacityEnabled) {
        uint8_t parentOpacity = 255;
        auto* parent = dynamic_cast<SGRGBAProtocol*>(getParent());
        if (parent != nullptr && parent->isCascadeOpacityEnabled()) {
            parentOpacity = parent->getDisplayedOpacity();
        }
        updateDisplayedOpacity(parentOpacity);
    }
}

void SGLabelNativeFont::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Parent 128 and own 128 give 64.25, cut to 64. Starting from m_cOpacity keeps repeated calls
    // from fading the label further.
    m_cDisplayedOpacity = static_cast<uint8_t>(parentOpacity * m_cOpacity / 255.0);
    SGArray* children = getChildren();
    if (children == nullptr) return;
    for (uint32_t i = 0; i < children->count(); ++i) {
        if (auto* rgba = dynamic_cast<SGRGBAProtocol*>(children->objectAtIndex(i))) {
            rgba->updateDisplayedOpacity(m_cDisplayedOpacity);
        }
    }
}

// The answer is false whatever was stored; the flag decides whether setOpacity goes on to the
// glyphs.
bool SGLabelNativeFont::isCascadeOpacityEnabled() { return false; }
void SGLabelNativeFont::setCascadeOpacityEnabled(bool enabled) { m_bCascadeOpacityEnabled = enabled; }

const sgColor3B& SGLabelNativeFont::getColor() { return m_tColor; }
const sgColor3B& SGLabelNativeFont::getDisplayedColor() { return m_tDisplayedColor; }

// setStroke passes m_tDisplayedColor itself as color, so the value must be stored in m_tColor
// before updateDisplayedColor overwrites it.
void SGLabelNativeFont::setColor(const sgColor3B& color) {
    m_tColor = m_tDisplayedColor = color;
    if (m_bCascadeColorEnabled) {
        sgColor3B parentColor = sgWHITE;
        auto* parent = dynamic_cast<SGRGBAProtocol*>(getParent());
        if (parent != nullptr && parent->isCascadeColorEnabled()) {
            parentColor = parent->getDisplayedColor();
        }
        updateDisplayedColor(parentColor);
    }
}

// Channels scale like the opacity: parent 128 and own 200 give 100. Outlines are passed
// m_strokeColor as it stands, so the parent's colour does not tint it here.
void SGLabelNativeFont::updateDisplayedColor(const sgColor3B& parentColor) {
    m_tDisplayedColor.r = static_cast<uint8_t>(parentColor.r * m_tColor.r / 255.0);
    m_tDisplayedColor.g = static_cast<uint8_t>(parentColor.g * m_tColor.g / 255.0);
    m_tDisplayedColor.b = static_cast<uint8_t>(parentColor.b * m_tColor.b / 255.0);
    SGArray* children = getChildren();
    if (children == nullptr) return;
    for (uint32_t i = 0; i < children->count(); ++i) {
        SGObject* child = children->objectAtIndex(i);
        auto* rgba = dynamic_cast<SGRGBAProtocol*>(child);
        if (rgba == nullptr) continue;
        rgba->updateDisplayedColor(isOutlineSprite(static_cast<SGNode*>(child)) ? m_strokeColor
                                                                               : m_tDisplayedColor);
    }
}

bool SGLabelNativeFont::isCascadeColorEnabled() { return false; }
void SGLabelNativeFont::setCascadeColorEnabled(bool enabled) { m_bCascadeColorEnabled = enabled; }

}  // namespace sg2d
