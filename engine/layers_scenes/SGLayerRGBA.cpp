/*
 * Keeps a real and a displayed value for both colour and opacity, and pushes displayed values down
 * the node tree. A setter stores the real value, asks the parent for its displayed one when
 * cascading is on, and passes it to the matching update method. That method scales the value and
 * recurses into the children that implement SGRGBAProtocol. Colour and opacity follow the same
 * path but have separate flags, so one can cascade without the other.
 */
#include "engine/layers_scenes/SGLayerRGBA.h"

#include "engine/base/SGArray.h"

namespace sg2d {

namespace {

// Works in double and drops the fraction: a parent of 128 and a real value of 200 give 100.39,
// stored as 100. A parent of 255 leaves the real value unchanged.
uint8_t scaled(uint8_t parent, uint8_t real) {
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(parent) * real / 255.0));
}

}  // namespace

SGLayerRGBA::SGLayerRGBA()
    : m_cDisplayedOpacity(255),
      m_cRealOpacity(255),
      m_tDisplayedColor(sgWHITE),
      m_tRealColor(sgWHITE),
      m_bCascadeOpacityEnabled(false),
      m_bCascadeColorEnabled(false) {}

SGLayerRGBA::~SGLayerRGBA() = default;

SGLayerRGBA* SGLayerRGBA::create() {
    SGLayerRGBA* layer = new SGLayerRGBA();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SGLayerRGBA::init() {
    if (!SGLayer::init()) return false;
    m_cDisplayedOpacity = m_cRealOpacity = 255;
    m_tDisplayedColor = m_tRealColor = sgWHITE;
    m_bCascadeOpacityEnabled = m_bCascadeColorEnabled = false;
    return true;
}

uint8_t SGLayerRGBA::getOpacity() { return m_cRealOpacity; }
uint8_t SGLayerRGBA::getDisplayedOpacity() { return m_cDisplayedOpacity; }

void SGLayerRGBA::setOpacity(uint8_t opacity) {
    // With cascading off this is the whole job: the displayed value equals the real one, and
    // neither parent nor children are consulted.
    m_cDisplayedOpacity = m_cRealOpacity = opacity;
    if (!m_bCascadeOpacityEnabled) return;
    uint8_t parentOpacity = 255;
    SGRGBAProtocol* parent = dynamic_cast<SGRGBAProtocol*>(m_pParent);
    // The parent counts only if it cascades too. With no parent, or one without SGRGBAProtocol,
    // the cast yields null and the neutral 255 stays.
    if (parent && parent->isCascadeOpacityEnabled()) parentOpacity = parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

// The layer's own value is scaled even when its flag is off; the flag only decides whether the
// change travels further down.
void SGLayerRGBA::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_cDisplayedOpacity = scaled(parentOpacity, m_cRealOpacity);
    if (!m_bCascadeOpacityEnabled || !m_pChildren) return;
    SGObject* object = nullptr;
    SGARRAY_FOREACH(m_pChildren, object) {
        // Children receive the displayed value, not the real one, so scaling accumulates by level.
        // A parent of 128 over a real 128 displays 64, and a child with a real 100 then displays
        // 25. Children without the protocol are skipped.
        if (SGRGBAProtocol* item = dynamic_cast<SGRGBAProtocol*>(object)) item->updateDisplayedOpacity(m_cDisplayedOpacity);
    }
}

bool SGLayerRGBA::isCascadeOpacityEnabled() { return m_bCascadeOpacityEnabled; }
// Only stores the flag. Displayed values, here and in the children, stay as they are until the
// next setOpacity or an update from the parent.
void SGLayerRGBA::setCascadeOpacityEnabled(bool enabled) { m_bCascadeOpacityEnabled = enabled; }

const sgColor3B& SGLayerRGBA::getColor() { return m_tRealColor; }
const sgColor3B& SGLayerRGBA::getDisplayedColor() { return m_tDisplayedColor; }

void SGLayerRGBA::setColor(const sgColor3B& color) {
    m_tDisplayedColor = m_tRealColor = color;
    if (!m_bCascadeColorEnabled) return;
    // White is the neutral parent colour, the counterpart of 255 for opacity.
    sgColor3B parentColor = sgWHITE;
    SGRGBAProtocol* parent = dynamic_cast<SGRGBAProtocol*>(m_pParent);
    if (parent && parent->isCascadeColorEnabled()) parentColor = parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void SGLayerRGBA::updateDisplayedColor(const sgColor3B& parentColor) {
    // Each channel is scaled by the same channel of the parent, so a pure red parent leaves only
    // the red part of this layer's colour.
    m_tDisplayedColor.r = scaled(parentColor.r, m_tRealColor.r);
    m_tDisplayedColor.g = scaled(parentColor.g, m_tRealColor.g);
    m_tDisplayedColor.b = scaled(parentColor.b, m_tRealColor.b);
    if (!m_bCascadeColorEnabled || !m_pChildren) return;
    SGObject* object = nullptr;
    SGARRAY_FOREACH(m_pChildren, object) {
        if (SGRGBAProtocol* item = dynamic_cast<SGRGBAProtocol*>(object)) item->updateDisplayedColor(m_tDisplayedColor);
    }
}

bool SGLayerRGBA::isCascadeColorEnabled() { return m_bCascadeColorEnabled; }
void SGLayerRGBA::setCascadeColorEnabled(bool enabled) { m_bCascadeColorEnabled = enabled; }

}  // namespace sg2d
