/*
 * Adds change notices and whole-text access to the base text area. Typed edits go through the
 * overridden methods, which call the base and tell the listener, while setText works on the text
 * layer directly and sends no notice itself.
 */
#include "game/ui/TextInputAreaUI.h"

#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/ui/TextInputUIListener.h"

namespace quorvel {

TextInputAreaUI::TextInputAreaUI(int width, int height) : qv::SimpleTextInputArea(width, height) {}

TextInputAreaUI::~TextInputAreaUI() = default;

// The result is autoreleased: a caller that neither adds it to a parent nor retains it loses it.
TextInputAreaUI* TextInputAreaUI::create(int width, int height) {
    auto* t = new TextInputAreaUI(width, height);
    t->init();
    t->autorelease();
    return t;
}

void TextInputAreaUI::setChangeListener(TextInputUIListener* listener) { changeListener.reset(listener); }

void TextInputAreaUI::notifyChanged() {
    // The reference may yield null, and then nobody is told.
    if (TextInputUIListener* l = changeListener.get()) l->onTextChanged();
}

void TextInputAreaUI::insertText(const char* text, int length) {
    qv::SimpleTextInputArea::insertText(text, length);
    notifyChanged();
}

void TextInputAreaUI::resetText(const char* text, int length) {
    qv::SimpleTextInputArea::resetText(text, length);
    notifyChanged();
}

void TextInputAreaUI::deleteBackward() {
    if (textLayer.getLength() == 0) {
        notifyChanged();
        return;
    }
    notifyChanged();
    qv::SimpleTextInputArea::deleteBackward();
}

void TextInputAreaUI::setText(const std::string& text) {
    textLayer.clearText();
    if (!text.empty()) textLayer.appendText(qv::AttributedString(qv::utf8ToUtf32(text), textStyle));
    // A limit of -1 means no cut. With a limit of 200 and 230 characters, removeText(200, 30)
    // drops the tail and keeps the first 200. Cutting after the conversion to UTF-32 cannot split
    // a multi-byte character.
    const int limit = getMaxLength();
    if (limit != -1 && textLayer.getLength() > limit) textLayer.removeText(limit, textLayer.getLength() - limit);
}

std::string TextInputAreaUI::getText() { return textLayer.getTextRef().toUtf8(); }

int TextInputAreaUI::getTextLength() { return textLayer.getLength(); }

void TextInputAreaUI::setInputLimit(int limit) { setMaxLength(limit); }

void TextInputAreaUI::setTextStyle(const float* colour, const std::string& fontName, float size, int alignment) {
    // Alignment belongs to the text layer; colour, size and font go to the base overload as one
    // attribute.
    textLayer.setAlignment(alignment);
    qv::SimpleTextInputArea::setTextStyle(qv::TextAttribute(colour, &size, fontName, "", "", ""));
}

}  // namespace quorvel
