// The colour protocol's cascade half for the game's own colour-taking nodes,
// none of which passes a colour or an opacity down through the protocol:
// their displayed opacity is full and nothing cascades. A node derives from
// this in place of sg2d::SGRGBAProtocol and writes only its colour and
// opacity.
#pragma once

#include <cstdint>

#include "engine/nodes/SGRGBAProtocol.h"

namespace ui {

class UncascadedRGBA : public sg2d::SGRGBAProtocol {
public:
    uint8_t getDisplayedOpacity() override { return 255; }
    bool isCascadeColorEnabled() override { return false; }
    void setCascadeColorEnabled(bool) override {}
    void updateDisplayedColor(const sg2d::sgColor3B&) override {}
    bool isCascadeOpacityEnabled() override { return false; }
    void setCascadeOpacityEnabled(bool) override {}
    void updateDisplayedOpacity(uint8_t) override {}
};

}  // namespace ui
