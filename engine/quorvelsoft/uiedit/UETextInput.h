// A layout component holding a one-line editable text field of its size.
// "isPassword" turns the field's secure entry on.
#pragma once

#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace qv {
class SimpleTextInput;
}

namespace qv_uiedit {

class UETextInput : public UEComponent {
public:
    UETextInput();
    ~UETextInput() override;

    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;
    bool isInternalChild(sg2d::SGNode* node) override;

    virtual std::string getText();
    // The inner field stops taking touches, so the keyboard cannot open.
    virtual void disableInput();

    qv::SimpleTextInput* getTextInput() const { return input; }
    bool isPassword() const { return password; }
    bool isReadOnly() const { return readOnly; }
    const qv::QVColor4F& getTextColor() const { return textColor; }

protected:
    bool password = false;
    bool readOnly = false;
    qv::QVColor4F textColor{1, 1, 1, 1};
    qv::SimpleTextInput* input = nullptr;
};

}  // namespace qv_uiedit
