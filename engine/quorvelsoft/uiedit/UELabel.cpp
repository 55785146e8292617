/*
 * Builds a native text node from the layout attributes and keeps it as an internal child.
 * readAttributes creates, colours, places and attaches the node; the setters later change that
 * same node. The pointer is null before reading, when creation fails and after the node has been
 * removed, so the text and colour methods check it first.
 */
#include "engine/quorvelsoft/uiedit/UELabel.h"

#include "engine/base/SGDirector.h"
#include "engine/nodes/SGTypes.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/text/Font.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/uiedit/AlignNodeByAnchor.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

namespace {

// Packs a colour as red, green, blue from the high byte down: (1, 0.5, 0) becomes 0xFF7F00.
// Components must lie within 0 to 1, or they would spill into the neighbouring byte.
int rgbWord(const qv::QVColor4F& c) {
    return (static_cast<int>(c.r * 255) << 16) | (static_cast<int>(c.g * 255) << 8) | static_cast<int>(c.b * 255);
}

}  // namespace

UELabel::UELabel() {
    setTouchEnabled(false);
    setChildrenTouchEnabled(false);
    setCascadeAlpha(true);
}

UELabel::~UELabel() = default;

void UELabel::draw() { qv::UICompoment::draw(); }

void UELabel::drawAfterChildren() { qv::UICompoment::drawAfterChildren(); }

void UELabel::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UEComponent::readAttributes(reader, element);
    const std::string t = attrText(element, "text");
    const uint32_t textColor = qv::toHex(attrText(element, "textColor"));
    const uint32_t borderColor = qv::toHex(attrText(element, "textBorderColor"));
    const float borderSwitch = attrFloat(element, "textBorderAlpha");
    qv::Font font(attrText(element, "textFont"));
    if (!attrText(element, "textFontSize").empty()) {
        const int size = attrInt(element, "textFontSize");
        // Sizes under 10 are ignored, leaving the size that the font description gave.
        if (size >= 10) font.size = size;
    }
    label = sg2d::SGLabelNativeFont::create(t.c_str(), font.name.c_str(), font.size, -1.0f, 0, sg2d::SGPointZero);
    if (label) {
        const bool modeOn = sg2d::SGDirector::sharedDirector()->getLayoutTextMode() != 0;
        // The same attribute value reads differently by the director's text mode. With the mode
        // off, 100 means plain text and any other value an outline; with it on, 0 means plain
        // text, so 100 is outlined.
        const bool outlineOff = modeOn ? borderSwitch == 0.0f : borderSwitch == 100.0f;
        if (outlineOff) {
            // Takes the low three bytes apart: FF8000 becomes 255, 128, 0. A fourth, higher byte
            // would be ignored.
            label->setColor(sg2d::sgColor3B{static_cast<uint8_t>((textColor >> 16) & 0xff),
                                            static_cast<uint8_t>((textColor >> 8) & 0xff),
                                            static_cast<uint8_t>(textColor & 0xff)});
        } else {
            label->setStroke(static_cast<int>(textColor & 0xffffff), static_cast<int>(borderColor & 0xffffff));
        }
        reader->setTextureFilter(label->getTexture(), attrBool(element, "enable_antialiasing") ? 1 : 0);
        // Mirrors the text node vertically.
        label->setScaleY(-1);
        label->setPosition(sg2d::SGPoint(static_cast<float>(getWidth() / 2), static_cast<float>(getHeight() / 2)));
        const std::string anchorName = attrText(element, "text_anchor");
        // The node starts at the box centre, then alignText places it by the anchor, with 4
        // standing in for a missing name.
        alignText(anchorName.empty() ? 4 : qv::anchorFromShortName(anchorName));
        addChild(label);
    }
    // Repeated from the constructor because the base reading has just applied the layout's own
    // touch flags.
    setTouchEnabled(false);
    setChildrenTouchEnabled(false);
}

// The null test matters: with no text node, a null argument would otherwise compare equal. A match
// keeps the text through removeRuntimeChildren and makes removeChild clear the pointer.
bool UELabel::isInternalChild(sg2d::SGNode* node) { return node && node == label; }


void UELabel::alignText(int anchor) { alignNodeByAnchor(anchor, label, this); }

void UELabel::setText(const std::string& t) {
    if (label) label->setString(t.c_str());
}

void UELabel::setTextColor(const qv::QVColor4F& c) {
    if (label)
        label->setColor(sg2d::sgColor3B{static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                                        static_cast<uint8_t>(c.b * 255)});
}

std::string UELabel::getText() {
    if (!label) return std::string();
    const char* s = label->getString();
    return s ? std::string(s) : std::string();
}

sg2d::SGLabelNativeFont* UELabel::getLabel() { return label; }

void UELabel::setBorderColor(const qv::QVColor4F& c) {
    if (!label) return;
    // setStroke takes both colours, so the current text colour is read back and passed along with
    // the new outline.
    const sg2d::sgColor3B& t = label->getColor();
    label->setStroke((t.r << 16) | (t.g << 8) | t.b, rgbWord(c));
}

}  // namespace qv_uiedit
