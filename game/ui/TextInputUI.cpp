/*
 * Builds a single-line input on qv::SimpleTextInput and lets callers restyle its inner text field.
 * create makes, initialises, sizes and autoreleases the object, so a caller that wants to keep it
 * must retain it or add it to a parent. setText and setLabelStyle write straight to the field and
 * do nothing while there is none.
 */
#include "game/ui/TextInputUI.h"
#include "game/ui/GameFont.h"

namespace quorvel {

namespace {

// The forms' entry fields are light: typed text and its stars are dark on them.
const sg2d::sgColor3B kTypedTextColour{32, 32, 32};

}  // namespace

TextInputUI::TextInputUI(const std::string& placeholder, const std::string& fontName, unsigned fontSize)
    : qv::SimpleTextInput(placeholder, fontName, fontSize) {}

TextInputUI::~TextInputUI() = default;

TextInputUI* TextInputUI::create(const std::string& placeholder, const sg2d::SGSize& size) {
    auto* t = new TextInputUI(placeholder, ui::kGameFont, 18);
    t->init();
    t->setContentSize(size);
    t->setBackground(nullptr);
    if (qv::SGTextFieldTTFExt* field = t->getTextField()) field->setColor(kTypedTextColour);
    // Converting a negative float to unsigned is undefined, so a negative width or height becomes
    // 0 first; 200.7 is cut to 200.
    t->setSize(static_cast<unsigned>(size.width > 0 ? size.width : 0),
               static_cast<unsigned>(size.height > 0 ? size.height : 0));
    t->autorelease();
    return t;
}

void TextInputUI::onFocused() { qv::SimpleTextInput::onFocused(); }

void TextInputUI::setText(const std::string& text) {
    if (textField) textField->setString(text.c_str());
}

std::string TextInputUI::getText() { return qv::SimpleTextInput::getText(); }

void TextInputUI::setMaxLength(uint16_t length) { qv::SimpleTextInput::setMaxLength(length); }

void TextInputUI::setLabelStyle(const sg2d::sgColor3B& colour, const std::string& fontName, float fontSize,
                                int horizontalAlignment, const std::string& text) {
    if (!textField) return;
    // The label box is taken from the content size at the time of this call.
    textField->setDimensions(getContentSize());
    textField->setHorizontalAlignment(horizontalAlignment);
    textField->setFontName(fontName.c_str());
    textField->setFontSize(fontSize);
    textField->setString(text.c_str());
    textField->setColor(colour);
}

}  // namespace quorvel
