// A layer with a colour and an opacity that can cascade to its children.
//
// Displayed values are the real ones scaled by the parent's displayed values
// when cascading is on (displayed = parent x real / 255, truncated).
#pragma once

#include "engine/layers_scenes/SGLayer.h"
#include "engine/nodes/SGRGBAProtocol.h"

namespace sg2d {

class SGLayerRGBA : public SGLayer, public SGRGBAProtocol {
public:
    SGLayerRGBA();
    ~SGLayerRGBA() override;

    static SGLayerRGBA* create();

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
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() override { return false; }

protected:
    uint8_t m_cDisplayedOpacity;
    uint8_t m_cRealOpacity;
    sgColor3B m_tDisplayedColor;
    sgColor3B m_tRealColor;
    bool m_bCascadeOpacityEnabled;
    bool m_bCascadeColorEnabled;
};

}  // namespace sg2d
