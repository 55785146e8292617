// Fading for layout controls: the engine's colour/opacity protocol mapped
// onto a component's own alpha, so fade and opacity actions work on them.
// Tints do nothing and nothing cascades through the protocol (components
// cascade their alpha themselves).
#pragma once

#include "engine/nodes/SGTypes.h"
#include "game/ui/UEPSurfaceMember.h"
#include "game/ui/UncascadedRGBA.h"

namespace ui {

template <class Base>
class UEPRGBA : public Base, public UncascadedRGBA, public UEPSurfaceMember {
public:
    void setColor(const sg2d::sgColor3B&) override {}
    const sg2d::sgColor3B& getColor() override {
        static const sg2d::sgColor3B black{0, 0, 0};
        return black;
    }
    // The small bias keeps o / 255 * 255 from truncating to o - 1.
    uint8_t getOpacity() override { return static_cast<uint8_t>(this->getAlpha() * 255.0f + 0.001f); }
    void setOpacity(uint8_t opacity) override {
        this->setAlpha(static_cast<float>(opacity) / 255.0f);
        this->setOpacityModified(true);
    }
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() override { return false; }
    const sg2d::sgColor3B& getDisplayedColor() override {
        static const sg2d::sgColor3B white{255, 255, 255};
        return white;
    }
};

}  // namespace ui
