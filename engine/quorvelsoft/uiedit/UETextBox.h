// A layout component holding a multi-line rich-text box inset by a margin
// of 3 on every side; every text set on it takes the layout's colour and size.
#pragma once

#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace qv {
class SimpleTextBox;
}

namespace qv_uiedit {

class UETextBox : public UEComponent {
public:
    UETextBox();
    ~UETextBox() override;

    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;
    bool isInternalChild(sg2d::SGNode* node) override;

    virtual void setText(const std::string& text);
    virtual std::string getText();
    virtual qv::SimpleTextBox* getTextBox();

    const qv::TextAttribute& getTextStyle() const { return textStyle; }

protected:
    float margin = 3;
    qv::QVColor4F textColor{1, 1, 1, 1};
    qv::SimpleTextBox* box = nullptr;
    qv::TextAttribute textStyle;
};

}  // namespace qv_uiedit
