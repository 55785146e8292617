/*
 * Builds a text as a row of single-character labels and keeps the row laid out. initWithText
 * decodes the string, puts each glyph both in the retained glyph array and among the node's
 * children, then calls relayout. Layout works on the children, while packed recolouring works on
 * the array, so a glyph has to be in both. setTextColors relies on the packed flag stored by
 * initWithText to choose between a tint and a new rendering.
 */
#include "game/ui/SGLabelDynamic.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/ui/SGLabelTTFPacked.h"

namespace quorvel {

SGLabelDynamic::~SGLabelDynamic() {
    unscheduleUpdate();
    if (glyphs != nullptr) glyphs->release();
}

// Retaining the new array before releasing the old one keeps it alive even if the old one held the
// last reference to it. The reference taken here is the one the destructor gives back.
void SGLabelDynamic::setGlyphs(sg2d::SGArray* array) {
    if (array == glyphs) return;
    if (array != nullptr) array->retain();
    if (glyphs != nullptr) glyphs->release();
    glyphs = array;
}

bool SGLabelDynamic::initWithText(const std::string& newText, float newSpacing, const std::string& newFontName,
                                  float newFontSize, bool newPacked) {
    setGlyphs(sg2d::SGArray::create());
    text = newText;
    spacing = newSpacing;
    fontName = newFontName;
    fontSize = newFontSize;
    packed = newPacked;
    // Splitting by code point, not by byte, gives a multi-byte character a single glyph: "é" is
    // two bytes in UTF-8 but one entry here.
    codePoints = qv::utf8ToUtf32(text);
    for (unsigned int cp : codePoints) {
        // A NUL character draws as nothing.
        const std::string one = cp == 0 ? std::string() : qv::utf32ToUtf8(qv::U32String(1, cp));
        sg2d::SGLabelTTF* glyph =
            packed ? SGLabelTTFPacked::create(one.c_str(), sg2d::sgColor3B{255, 255, 255}, fontName.c_str(), fontSize)
                   : sg2d::SGLabelTTF::create(one.c_str(), fontName.c_str(), fontSize);
        // A character whose label could not be made is skipped, so glyph indexes can fall behind
        // those of codePoints.
        if (glyph == nullptr) continue;
        glyphs->addObject(glyph);
        addChild(glyph);
    }
    relayout();
    return true;
}

void SGLabelDynamic::relayout() {
    sg2d::SGArray* children = getChildren();
    const uint32_t n = children != nullptr ? children->count() : 0;
    float x = 0;
    // Starting all four bounds at 0 keeps the origin inside the box. Widths 10 and 12 with spacing
    // 2 put the children at 0 and 12 and give a width of 24; the spacing after the last child is
    // not counted.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (uint32_t i = 0; i < n; ++i) {
        auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        child->setAnchorPoint(sg2d::SGPoint(0, 0));
        child->ignoreAnchorPointForPosition(true);
        child->setPosition(sg2d::SGPoint(x, 0));
        const sg2d::SGRect box = child->boundingBox();
        x += box.size.width + spacing;
        minX = std::min(minX, box.origin.x);
        minY = std::min(minY, box.origin.y);
        maxX = std::max(maxX, box.origin.x + box.size.width);
        maxY = std::max(maxY, box.origin.y + box.size.height);
    }
    setContentSize(sg2d::SGSize(maxX - minX, maxY - minY));
    // The second pass matters when a child lies left of or below the origin. With two widths of 10
    // and spacing -14 the second child lands at -4, the width becomes 10 + 4 = 14, and both move
    // right by 4, to 4 and 0.
    for (uint32_t i = 0; i < n; ++i) {
        auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        const sg2d::SGPoint p = child->getPosition();
        child->setPosition(sg2d::SGPoint(p.x - minX, p.y - minY));
    }
}

void SGLabelDynamic::setTextColors(int textColor, int strokeColor) {
    // Plain glyphs are tinted through SGNodeRGB::setColor and ignore strokeColor. Packed ones
    // override setColor to do nothing, so they must go through setColors below.
    if (!packed) {
        setColor(sg2d::sgColor3B{static_cast<uint8_t>(textColor >> 16 & 0xFF), static_cast<uint8_t>(textColor >> 8 & 0xFF),
                                 static_cast<uint8_t>(textColor & 0xFF)});
        return;
    }
    if (glyphs == nullptr) return;
    for (uint32_t i = 0; i < glyphs->count(); ++i) {
        // The cast is unchecked: it holds because initWithText fills the array with
        // SGLabelTTFPacked objects when packed is set.
        static_cast<SGLabelTTFPacked*>(glyphs->objectAtIndex(i))
            ->setColors(static_cast<uint32_t>(textColor), static_cast<uint32_t>(strokeColor));
    }
}

}  // namespace quorvel
