// The layout label: one line of text in the native font renderer, optionally
// outlined, aligned inside the box. Labels take no touches.
#pragma once

#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace sg2d {
class SGLabelNativeFont;
}

namespace qv_uiedit {

class UELabel : public UEComponent {
public:
    UELabel();
    ~UELabel() override;

    void draw() override;
    void drawAfterChildren() override;
    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;
    bool isInternalChild(sg2d::SGNode* node) override;
    // A window may clear the label to draw its own picture or text run in
    // it: the text node goes with its children, and the label forgets it
    // (its text reads empty, setting one does nothing).
    void forgetInternalChild(sg2d::SGNode*) override { label = nullptr; }

    virtual void alignText(int anchor);
    virtual void setText(const std::string& text);
    // Red, green and blue times 255, rounded down; alpha ignored.
    virtual void setTextColor(const qv::QVColor4F& colour);
    virtual std::string getText();
    virtual sg2d::SGLabelNativeFont* getLabel();
    // Turns the outline on in that colour.
    virtual void setBorderColor(const qv::QVColor4F& colour);

protected:
    sg2d::SGLabelNativeFont* label = nullptr;
};

}  // namespace qv_uiedit
