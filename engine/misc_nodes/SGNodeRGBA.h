// A scene-graph node with a colour and an opacity, each kept as the value
// set on the node (real) and the value drawn with (displayed: the real one
// modulated by the parent's displayed value when cascading is on).
//
//   parent->setCascadeOpacityEnabled(true);
//   parent->setOpacity(128);   // RGBA children now display half opacity
//
// Sprites, labels, atlas nodes and progress timers derive from it.
#pragma once

#include <cstdint>

#include "engine/nodes/SGNode.h"
#include "engine/nodes/SGRGBAProtocol.h"

namespace sg2d {

class SGNodeRGBA : public SGNode, public SGRGBAProtocol {
public:
    SGNodeRGBA();
    ~SGNodeRGBA() override;

    bool init() override;

    uint8_t getOpacity() override;
    uint8_t getDisplayedOpacity() override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    bool isCascadeOpacityEnabled() override;
    void setCascadeOpacityEnabled(bool enabled) override;
    const sgColor3B& getColor() override;
    const sgColor3B& getDisplayedColor() override;
    void setColor(const sgColor3B& color) override;
    void updateDisplayedColor(const sgColor3B& parentColor) override;
    bool isCascadeColorEnabled() override;
    void setCascadeColorEnabled(bool enabled) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

protected:
    uint8_t m_cDisplayedOpacity;
    uint8_t m_cRealOpacity;
    sgColor3B m_tDisplayedColor;
    sgColor3B m_tRealColor;
    bool m_bCascadeColorEnabled;
    bool m_bCascadeOpacityEnabled;
};

}  // namespace sg2d
