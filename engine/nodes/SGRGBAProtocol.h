// The colour-and-opacity interface of nodes that tint their drawing.
//
// Actions (tint, fade) and parents that cascade their colour or opacity find
// it with a runtime type test and talk to the node only through it.
#pragma once

#include <cstdint>

#include "engine/nodes/SGTypes.h"

namespace sg2d {

class SGRGBAProtocol {
public:
    virtual ~SGRGBAProtocol() = default;
    virtual void setColor(const sgColor3B& color) = 0;
    virtual const sgColor3B& getColor() = 0;
    virtual const sgColor3B& getDisplayedColor() = 0;
    virtual uint8_t getDisplayedOpacity() = 0;
    virtual uint8_t getOpacity() = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual void setOpacityModifyRGB(bool value) = 0;
    virtual bool isOpacityModifyRGB() = 0;
    virtual bool isCascadeColorEnabled() = 0;
    virtual void setCascadeColorEnabled(bool enabled) = 0;
    virtual void updateDisplayedColor(const sgColor3B& parentColor) = 0;
    virtual bool isCascadeOpacityEnabled() = 0;
    virtual void setCascadeOpacityEnabled(bool enabled) = 0;
    virtual void updateDisplayedOpacity(uint8_t parentOpacity) = 0;
};

}  // namespace sg2d
