/*
 * Builds an editable field from a layout element and passes the element's text, size, secure entry
 * and colour on to it. The inner field exists only after readAttributes has succeeded in creating
 * it, and the methods that use it check for null first.
 */
#include "engine/quorvelsoft/uiedit/UETextInput.h"

#include <algorithm>
#include <cstdint>

#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

UETextInput::UETextInput() = default;
UETextInput::~UETextInput() = default;

void UETextInput::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UEComponent::readAttributes(reader, element);
    textColor = reader->parseColor(attrText(element, "textColor"));
    password = attrBool(element, "isPassword");
    readOnly = attrBool(element, "is_readonly");
    const qv::Font& font = reader->getDefaultFont();
    input = qv::SimpleTextInput::create(attrText(element, "Text"), font.name, static_cast<unsigned>(font.size));
    if (!input) return;
    input->setBackground(nullptr);
    input->setSize(static_cast<unsigned int>(getWidth()), static_cast<unsigned int>(getHeight()));
    input->setTouchEnabled(true);
    if (password) input->setSecureEntry(true);
    // The layout's text colour is what keeps typed text readable on the
    // field it draws; without one the field keeps its own.
    if (!attrText(element, "textColor").empty()) {
        if (qv::SGTextFieldTTFExt* field = input->getTextField()) {
            // Maps 0..1 to 0..255 with rounding: 0.5 gives 0.5 * 255 + 0.5 = 128. The clamp comes
            // first because a value outside 0..255 would not fit the byte.
            auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
            field->setColor(sg2d::sgColor3B{channel(textColor.r), channel(textColor.g), channel(textColor.b)});
        }
    }
    addChild(input);
}

// Without the null test, a null node would match a field that was never created.
bool UETextInput::isInternalChild(sg2d::SGNode* node) { return node && node == input; }

std::string UETextInput::getText() { return input ? input->getText() : std::string(); }

void UETextInput::disableInput() {
    if (input) input->setTouchEnabled(false);
}

}  // namespace qv_uiedit
