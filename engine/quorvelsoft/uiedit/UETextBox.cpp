/*
 * Builds a text box from a layout element and keeps the style read there for later texts.
 * readAttributes has to run before the other methods are of use, because it creates the inner box.
 * Until then, or when the creation fails, setText does nothing and getText returns an empty
 * string.
 */
#include "engine/quorvelsoft/uiedit/UETextBox.h"

#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/SimpleTextBox.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

UETextBox::UETextBox() = default;
UETextBox::~UETextBox() = default;

void UETextBox::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UEComponent::readAttributes(reader, element);
    const std::string t = attrText(element, "Text");
    const qv::Font& font = reader->getDefaultFont();
    textColor = reader->parseColor(attrText(element, "textColor"));
    float size = static_cast<float>(font.size);
    // An empty "text_size" leaves the default font's size in place.
    if (!attrText(element, "text_size").empty()) size = static_cast<float>(attrInt(element, "text_size"));
    const float colour[4] = {textColor.r, textColor.g, textColor.b, textColor.a};
    textStyle = qv::TextAttribute(colour, &size, font.name, std::string(), std::string(), std::string());
    const qv::AttributedString rich(qv::utf8ToUtf32(t), textStyle);
    // With the margin of 3, a width of 100 leaves 94. A width of 4 gives -2, which must be raised
    // to 0 before the cast below, or the unsigned short would wrap to 65534.
    const int w = static_cast<int>(static_cast<float>(attrInt(element, "width")) - 2 * margin);
    const int h = static_cast<int>(static_cast<float>(attrInt(element, "height")) - 2 * margin);
    // A box smaller than its margins gets no room at all.
    box = qv::SimpleTextBox::create(static_cast<unsigned short>(w < 0 ? 0 : w),
                                    static_cast<unsigned short>(h < 0 ? 0 : h));
    if (!box) return;
    if (attrText(element, "text_shadow_x") == "1" && attrText(element, "text_shadow_y") == "1") {
        const qv::QVColor4F s = reader->parseColor(attrText(element, "text_shadow_dcolor"));
        const float shadow[4] = {s.r, s.g, s.b, s.a};
        box->getTextLayer()->setEffect(1, shadow);
    }
    box->getTextLayer()->setLinearFilter(attrBool(element, "enable_antialiasing"));
    box->setBackground(nullptr);
    box->appendText(rich);
    box->setTouchEnabled(true);
    box->setPosition(margin, margin);
    addChild(box);
}

// The first test keeps a null node from matching while box is still null.
bool UETextBox::isInternalChild(sg2d::SGNode* node) { return node && node == box; }

void UETextBox::setText(const std::string& t) {
    if (!box) return;
    // The box only offers appending here, so the old text has to go first.
    box->clear();
    box->appendText(qv::AttributedString(qv::utf8ToUtf32(t), textStyle));
}

std::string UETextBox::getText() { return box ? box->getTextLayer()->getTextRef().toUtf8() : std::string(); }

qv::SimpleTextBox* UETextBox::getTextBox() { return box; }

}  // namespace qv_uiedit
