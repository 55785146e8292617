/*
 * Passes colour and opacity on to the children and works out its own values from theirs. The
 * setters store nothing in the node, so a child added after a setColor or setOpacity call does not
 * receive that value. Writes and averages share one helper, which visits just the children that
 * implement the colour interface.
 */
#include "game/ui/SGNodeRGB.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGArray.h"

namespace quorvel {

namespace {

// Children without the colour interface are passed over silently, and a node with no child array
// is treated as empty.
template <class F>
void forEachColourChild(sg2d::SGNode* node, F f) {
    sg2d::SGArray* children = node->getChildren();
    if (children == nullptr) return;
    for (uint32_t i = 0; i < children->count(); ++i) {
        if (auto* c = dynamic_cast<sg2d::SGRGBAProtocol*>(children->objectAtIndex(i))) f(c);
    }
}

const sg2d::sgColor3B kWhite{255, 255, 255};

}  // namespace

SGNodeRGB* SGNodeRGB::create() {
    return ui::SetUpMaker::setUpOrDrop(new SGNodeRGB(), &SGNodeRGB::init);
}

void SGNodeRGB::setColor(const sg2d::sgColor3B& color) {
    forEachColourChild(this, [&](sg2d::SGRGBAProtocol* c) { c->setColor(color); });
}

// The result refers to m_meanColor, which the next call overwrites; copy it to keep it. Children
// that take no colour still count in the divisor: two with red 255 beside one plain node give 510
// / 3 = 170.
const sg2d::sgColor3B& SGNodeRGB::getColor() {
    const unsigned n = getChildrenCount();
    if (n == 0) {
        m_meanColor = kWhite;
        return m_meanColor;
    }
    unsigned r = 0, g = 0, b = 0;
    forEachColourChild(this, [&](sg2d::SGRGBAProtocol* c) {
        const sg2d::sgColor3B& k = c->getColor();
        r += k.r;
        g += k.g;
        b += k.b;
    });
    m_meanColor = sg2d::sgColor3B{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                                  static_cast<uint8_t>(b / n)};
    return m_meanColor;
}

// The division drops the fraction: opacities 255 and 100 give 355 / 2 = 177. The early return also
// keeps n from being zero in the division.
uint8_t SGNodeRGB::getOpacity() {
    const unsigned n = getChildrenCount();
    if (n == 0) return 255;
    unsigned sum = 0;
    forEachColourChild(this, [&](sg2d::SGRGBAProtocol* c) { sum += c->getOpacity(); });
    return static_cast<uint8_t>(sum / n);
}

void SGNodeRGB::setOpacity(uint8_t opacity) {
    forEachColourChild(this, [&](sg2d::SGRGBAProtocol* c) { c->setOpacity(opacity); });
}

void SGNodeRGB::setOpacityModifyRGB(bool value) {
    forEachColourChild(this, [&](sg2d::SGRGBAProtocol* c) { c->setOpacityModifyRGB(value); });
}

// Just the first child is asked, and one without the colour interface counts as true. The count
// test must come first, as getChildren() is used without a null check.
bool SGNodeRGB::isOpacityModifyRGB() {
    if (getChildrenCount() == 0) return false;
    auto* first = dynamic_cast<sg2d::SGRGBAProtocol*>(getChildren()->objectAtIndex(0));
    return first == nullptr || first->isOpacityModifyRGB();
}

const sg2d::sgColor3B& SGNodeRGB::getDisplayedColor() { return kWhite; }

}  // namespace quorvel
