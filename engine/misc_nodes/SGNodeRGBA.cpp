/*
 * Keeps the displayed colour and opacity in step with the real ones down the node tree. A setter
 * stores the new value in both; if the node cascades, it then takes the parent's displayed value
 * and passes it to the matching update method. That method scales the real value and hands the
 * result on to the RGBA children. A child that does not cascade still takes its parent's value but
 * passes nothing further.
 */
#include "engine/misc_nodes/SGNodeRGBA.h"

#include "engine/base/SGArray.h"

namespace sg2d {

SGNodeRGBA::SGNodeRGBA()
    : m_cDisplayedOpacity(255),
      m_cRealOpacity(255),
      m_tDisplayedColor(sgWHITE),
      m_tRealColor(sgWHITE),
      m_bCascadeColorEnabled(false),
      m_bCascadeOpacityEnabled(false) {}

SGNodeRGBA::~SGNodeRGBA() = default;

bool SGNodeRGBA::init() {
    if (!SGNode::init()) return false;
    m_cDisplayedOpacity = m_cRealOpacity = 255;
    m_tDisplayedColor = m_tRealColor = sgWHITE;
    m_bCascadeColorEnabled = m_bCascadeOpacityEnabled = false;
    return true;
}

uint8_t SGNodeRGBA::getOpacity() { return m_cRealOpacity; }
uint8_t SGNodeRGBA::getDisplayedOpacity() { return m_cDisplayedOpacity; }

void SGNodeRGBA::setOpacity(uint8_t opacity) {
    m_cDisplayedOpacity = m_cRealOpacity = opacity;
    if (m_bCascadeOpacityEnabled) {
        // 255 leaves the opacity unchanged. It stands when there is no parent, when the parent is
        // not an RGBA node, or when the parent does not cascade.
        uint8_t parentOpacity = 255;
        SGRGBAProtocol* parent = dynamic_cast<SGRGBAProtocol*>(m_pParent);
        if (parent && parent->isCascadeOpacityEnabled()) parentOpacity = parent->getDisplayedOpacity();
        updateDisplayedOpacity(parentOpacity);
    }
}

void SGNodeRGBA::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Starts from the real opacity, so repeated updates do not compound. A real 200 under a parent
    // at 128 gives 100.39, cut to 100.
    m_cDisplayedOpacity = static_cast<uint8_t>(m_cRealOpacity * parentOpacity / 255.0);
    if (m_bCascadeOpacityEnabled && m_pChildren) {
        SGObject* obj = nullptr;
        SGARRAY_FOREACH(m_pChildren, obj) {
            if (SGRGBAProtocol* item = dynamic_cast<SGRGBAProtocol*>(obj)) {
                item->updateDisplayedOpacity(m_cDisplayedOpacity);
            }
        }
    }
}

bool SGNodeRGBA::isCascadeOpacityEnabled() { return m_bCascadeOpacityEnabled; }
// Only stores the flag; displayed values stay as they are until a setter or the parent's update
// runs.
void SGNodeRGBA::setCascadeOpacityEnabled(bool enabled) { m_bCascadeOpacityEnabled = enabled; }

// Returns a reference to the live member, so a caller that needs the old colour after setColor()
// must copy it.
const sgColor3B& SGNodeRGBA::getColor() { return m_tRealColor; }
const sgColor3B& SGNodeRGBA::getDisplayedColor() { return m_tDisplayedColor; }

void SGNodeRGBA::setColor(const sgColor3B& color) {
    m_tDisplayedColor = m_tRealColor = color;
    if (m_bCascadeColorEnabled) {
        sgColor3B parentColor = sgWHITE;
        SGRGBAProtocol* parent = dynamic_cast<SGRGBAProtocol*>(m_pParent);
        if (parent && parent->isCascadeColorEnabled()) parentColor = parent->getDisplayedColor();
        updateDisplayedColor(parentColor);
    }
}

void SGNodeRGBA::updateDisplayedColor(const sgColor3B& parentColor) {
    // Works per channel: 100 under a parent channel of 128 shows as 50, while a white parent
    // changes nothing.
    m_tDisplayedColor.r = static_cast<uint8_t>(m_tRealColor.r * parentColor.r / 255.0);
    m_tDisplayedColor.g = static_cast<uint8_t>(m_tRealColor.g * parentColor.g / 255.0);
    m_tDisplayedColor.b = static_cast<uint8_t>(m_tRealColor.b * parentColor.b / 255.0);
    if (m_bCascadeColorEnabled && m_pChildren) {
        SGObject* obj = nullptr;
        SGARRAY_FOREACH(m_pChildren, obj) {
            if (SGRGBAProtocol* item = dynamic_cast<SGRGBAProtocol*>(obj)) {
                item->updateDisplayedColor(m_tDisplayedColor);
            }
        }
    }
}

bool SGNodeRGBA::isCascadeColorEnabled() { return m_bCascadeColorEnabled; }
void SGNodeRGBA::setCascadeColorEnabled(bool enabled) { m_bCascadeColorEnabled = enabled; }
// Ignored at this level, and the getter reports false; SGAtlasNode overrides both.
void SGNodeRGBA::setOpacityModifyRGB(bool) {}
bool SGNodeRGBA::isOpacityModifyRGB() { return false; }

}  // namespace sg2d
