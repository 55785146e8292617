/*
 * Builds a push button from layout attributes and switches its background, picture and label text
 * with the pressed state. The touch handlers go through setPressed, which changes the flag and the
 * label together, and drawBackground reads the flag whenever it draws. Layers and pictures belong
 * to the button, which deletes them; the label is a child node held by a plain pointer that may be
 * null. copyPropertiesTo gives another button its own clones and a new label.
 */
#include "engine/quorvelsoft/uiedit/UEButton.h"

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/uiedit/AlignNodeByAnchor.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

namespace {

// Fractions are cut, not rounded: 0.5 becomes 127. Alpha is dropped.
sg2d::sgColor3B rgbOf(const qv::QVColor4F& c) {
    return sg2d::sgColor3B{static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                           static_cast<uint8_t>(c.b * 255)};
}

}  // namespace

UEButton::UEButton() { setCascadeAlpha(true); }

UEButton::~UEButton() {
    delete layerDown;
    delete layerDisable;
    delete imageDown;
    delete imageUp;
}

// Alpha ends up in the top byte: r 1, g 0.5, b 0, a 1 gives 0xFFFF7F00. Channels must lie within
// 0..1, since a larger value would spill into the neighbouring byte.
uint32_t UEButton::packArgb(const qv::QVColor4F& c) {
    return (static_cast<uint32_t>(c.a * 255) << 24) | (static_cast<uint32_t>(c.r * 255) << 16) |
           (static_cast<uint32_t>(c.g * 255) << 8) | static_cast<uint32_t>(c.b * 255);
}

// Names UICompoment directly, so an override in UEComponent would be passed over.
void UEButton::draw() { qv::UICompoment::draw(); }

void UEButton::drawAfterChildren() { qv::UICompoment::drawAfterChildren(); }

void UEButton::showLabelText(const std::string& t) {
    if (label) label->setString(t.c_str());
}

void UEButton::setPressed(bool p) {
    if (p == pressed) return;
    pressed = p;
    // A button without a textDown keeps its normal text while held.
    showLabelText(pressed && !textDown.empty() ? textDown : text);
}

void UEButton::on_ccTouchForceCancel() {
    if (pressed) setPressed(false);
}

void UEButton::onTouchBegan(const qv::TouchEvent*) { setPressed(true); }

void UEButton::onTouchMoved(const qv::TouchEvent* event) {
    if (!event) return;
    const float x = event->localPoint.x, y = event->localPoint.y;
    // The edges count as inside: at width 100, x = 100 still holds the button.
    if (x >= 0 && y >= 0 && x <= static_cast<float>(getWidth()) && y <= static_cast<float>(getHeight())) return;
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    // The director is asked first to cancel the touch; if that call returns false, the button
    // releases itself.
    if (!d->cancelTouchesOf(this, 1)) on_ccTouchForceCancel();
}

void UEButton::onTouchEnded(const qv::TouchEvent*) {
    if (pressed) setPressed(false);
}

void UEButton::drawBackground(qv::Graphics2D* g) {
    const float w = static_cast<float>(getWidth()), h = static_cast<float>(getHeight());
    // The disabled layer replaces the whole look, pictures included. Without such a layer a
    // disabled button is drawn like an enabled one.
    if (!isTouchEnabled() && layerDisable) {
        layerDisable->render(g, 0, 0, w, h);
        return;
    }
    qv::UILayerImage* picture = nullptr;
    if (pressed) {
        // A held button with no pressed layer gets no background at all; it does not fall back to
        // the normal one.
        if (layerDown) layerDown->render(g, 0, 0, w, h);
        picture = imageDown;
    } else {
        if (background) background->render(g, 0, 0, w, h);
        picture = imageUp;
    }
    if (picture)
        picture->draw(g, static_cast<float>(imageOffsetX), static_cast<float>(imageOffsetY), w, h, imageAnchor);
}

void UEButton::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UEComponent::readAttributes(reader, element);
    layerDown = reader->readLayer(element->findChild("layout_down"), nullptr);
    layerDisable = reader->readLayer(element->findChild("disable_layout"), nullptr);
    imageAnchor = qv::anchorFromShortName(attrText(element, "imageAnchor"));
    imageOffsetX = attrInt(element, "imageOffsetX");
    imageOffsetY = attrInt(element, "imageOffsetY");
    imageDown = reader->makeLayerImage(attrText(element, "imageAtlasDown"));
    imageUp = reader->makeLayerImage(attrText(element, "imageAtlasUp"));
    // The atlas name takes precedence; the imageText name is tried only when the atlas name gave
    // no image.
    if (!imageDown) imageDown = reader->makeLayerImage(attrText(element, "imageTextDown"));
    if (!imageUp) imageUp = reader->makeLayerImage(attrText(element, "imageTextUp"));
    text = attrText(element, "text");
    textDown = attrText(element, "textDown");
    const std::string anchorName = attrText(element, "text_anchor");
    reportedTextAnchor = qv::anchorFromShortName(anchorName);
    textOffsetX = attrInt(element, "text_offset_x");
    textOffsetY = attrInt(element, "text_offset_y");
    textBorderColor = reader->parseColor(attrText(element, "textBorderColor"));
    focusTextColor = reader->parseColor(attrText(element, "focusTextColor"));
    unfocusTextColor = reader->parseColor(attrText(element, "unfocusTextColor"));
    font = reader->makeFont(attrText(element, "textFont"));
    label = sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), font.name.c_str(),
                                                        static_cast<float>(font.size), 8,
                                                        packArgb(unfocusTextColor), packArgb(textBorderColor));
    // The button stays usable without a label, as showLabelText and alignText both check for null.
    if (!label) return;
    smoothing = attrBool(element, "enable_antialiasing");
    reader->setTextureFilter(label->getTexture(), smoothing ? 1 : 0);
    // Turns the text upright in a space where y grows downwards. It must come before offsetText,
    // because alignNodeByAnchor reads the sign of this scale.
    label->setScaleY(-1);
    // Lasts only for an anchor code outside 0..8, which alignNodeByAnchor ignores; otherwise
    // offsetText replaces it. The halving is in integers, so a width of 51 gives 25.
    label->setPosition(sg2d::SGPoint(static_cast<float>(getWidth() / 2), static_cast<float>(getHeight() / 2)));
    label->setColor(rgbOf(unfocusTextColor));
    // With no text_anchor the label is centred (4), while reportedTextAnchor keeps whatever the
    // empty name was read as.
    textAnchor = anchorName.empty() ? 4 : reportedTextAnchor;
    offsetText(static_cast<float>(textOffsetX), static_cast<float>(textOffsetY));
    addChild(label);
}

bool UEButton::isInternalChild(sg2d::SGNode* node) { return node && node == label; }

std::string UEButton::getText() { return text; }

void UEButton::setText(const std::string& t) {
    text = t;
    // Shown at once, even on a held button; release also goes back to this stored text.
    showLabelText(t);
}

// Alignment starts afresh from the anchor, so offsets do not add up: for a code in 0..8, two calls
// with dx 5 leave the label 5 units off, not 10.
void UEButton::offsetText(float dx, float dy) { alignText(textAnchor, dx, dy); }

// The given anchor is not stored, so a later offsetText returns to textAnchor.
void UEButton::alignText(int anchor, float dx, float dy) {
    if (!label) return;
    alignNodeByAnchor(anchor, label, this);
    const sg2d::SGPoint p = label->getPosition();
    label->setPosition(sg2d::SGPoint(p.x + dx, p.y + dy));
}

// Both texts share one anchor and offset, so this reports the same placement as getTextLayout.
// Null output pointers are skipped.
std::string UEButton::getTextDownLayout(int* anchor, int* offsetX, int* offsetY) {
    if (anchor) *anchor = reportedTextAnchor;
    if (offsetX) *offsetX = textOffsetX;
    if (offsetY) *offsetY = textOffsetY;
    return textDown;
}

void UEButton::setTextDown(const std::string& t) {
    textDown = t;
    // An empty text given while the button is held leaves the shown string alone until release.
    if (pressed && !t.empty()) showLabelText(t);
}

std::string UEButton::getTextLayout(int* anchor, int* offsetX, int* offsetY) {
    if (anchor) *anchor = reportedTextAnchor;
    if (offsetX) *offsetX = textOffsetX;
    if (offsetY) *offsetY = textOffsetY;
    return text;
}

sg2d::SGLabelTTF* UEButton::getLabel() { return label; }

qv::UILayerImage* UEButton::getImageDown(int* anchor, int* offsetX, int* offsetY) {
    if (anchor) *anchor = imageAnchor;
    if (offsetX) *offsetX = imageOffsetX;
    if (offsetY) *offsetY = imageOffsetY;
    return imageDown;
}

void UEButton::copyPropertiesTo(sg2d::SGNode* target) {
    auto* b = dynamic_cast<UEButton*>(target);
    // Copying onto itself would delete the pictures before cloning them.
    if (b && b != this) {
        b->imageAnchor = imageAnchor;
        b->imageOffsetX = imageOffsetX;
        b->imageOffsetY = imageOffsetY;
        // The target's own picture is freed first and a clone put in its place, so that no two
        // buttons delete the same object.
        delete b->imageDown;
        b->imageDown = imageDown ? imageDown->clone() : nullptr;
        delete b->imageUp;
        b->imageUp = imageUp ? imageUp->clone() : nullptr;
        b->textBorderColor = textBorderColor;
        b->font = font;
        b->focusTextColor = focusTextColor;
        b->unfocusTextColor = unfocusTextColor;
        b->text = text;
        b->reportedTextAnchor = reportedTextAnchor;
        b->textOffsetX = textOffsetX;
        b->textOffsetY = textOffsetY;
        delete b->layerDown;
        b->layerDown = layerDown ? layerDown->clone() : nullptr;
        // Takes the old label out of the tree before the pointer to it is overwritten; otherwise
        // both labels would be drawn.
        if (b->label) b->label->removeFromParentAndCleanup(true);
        b->label = sg2d::SGLabelTTF::createWithStringAndStyle(
            text.c_str(), sg2d::SGSize(static_cast<float>(getWidth()), static_cast<float>(getHeight())), 1,
            font.name.c_str(), static_cast<float>(font.size), 8, packArgb(unfocusTextColor),
            packArgb(textBorderColor));
        if (b->label) {
            // Without a uiEdit the new texture's filter is left as it was created.
            if (uiEdit) uiEdit->setTextureFilter(b->label->getTexture(), smoothing ? 1 : 0);
            b->label->setScaleY(-1);
            b->label->setPosition(
                sg2d::SGPoint(static_cast<float>(getWidth() / 2), static_cast<float>(getHeight() / 2)));
            b->label->setColor(rgbOf(unfocusTextColor));
            b->addChild(b->label);
        }
    }
    // Outside the branch, so a target that is not a UEButton still receives the common properties.
    UEComponent::copyPropertiesTo(target);
}

}  // namespace qv_uiedit
