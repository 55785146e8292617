/*
 * Shows a left and a centred text on a canvas as tagged child labels, and sends the canvas's
 * touches through UEPReport. The labels are not kept in fields: each setter looks its label up by
 * tag, then either gives it new text or removes it and builds another.
 */
#include "game/ui/UEPCanvas.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/textures/SGTexture2D.h"
#include "game/ui/UEPReport.h"

namespace ui {

namespace {
const char* kDefaultFont = "song";
constexpr float kDefaultSize = 16;

void smooth(sg2d::SGLabelTTF* label) {
    if (label && label->getTexture()) label->getTexture()->setAntiAliasTexParameters();
}

// The label there takes the new text; false without one.
bool retext(sg2d::SGLabelTTF* label, const std::string& text) {
    if (label == nullptr) return false;
    label->setString(text.c_str());
    // A changed text can give the label a new texture, so the filtering is set again after
    // setString.
    smooth(label);
    return true;
}
}  // namespace

UEPCanvas::UEPCanvas() = default;
UEPCanvas::~UEPCanvas() = default;

void UEPCanvas::copyPropertiesTo(sg2d::SGNode* target) { qv_uiedit::UECanvas::copyPropertiesTo(target); }

void UEPCanvas::readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) {
    qv_uiedit::UECanvas::readAttributes(reader, element);
}

void UEPCanvas::onTouchMoved(const qv::TouchEvent* event) { UEPReport::movedWithin(this, event); }

void UEPCanvas::onTouchEnded(const qv::TouchEvent* event) {
    qv_uiedit::UECanvas::onTouchEnded(event);
    UEPReport::click(this);
}

sg2d::SGLabelTTF* UEPCanvas::getLeftLabel() { return dynamic_cast<sg2d::SGLabelTTF*>(getChildByTag(kLeftTextTag)); }

sg2d::SGLabelTTF* UEPCanvas::getCenterLabel() {
    return dynamic_cast<sg2d::SGLabelTTF*>(getChildByTag(kCenterTextTag));
}

void UEPCanvas::setLeftText(bool recreate, const std::string& text, const sg2d::sgColor3B& colour, bool outlined,
                            int horizontalAlignment) {
    sg2d::SGLabelTTF* label = getLeftLabel();
    // Reusing the label changes its text only: the colour, outline and alignment passed in are
    // ignored, and the label keeps the box it was built with. Pass recreate to apply them.
    if (!recreate && retext(label, text)) return;
    // The old label leaves first, so that a later lookup by tag cannot find it in place of the new
    // one.
    if (label) removeChild(label, true);
    const sg2d::SGSize box = getContentSize();
    if (outlined) {
        label = sg2d::SGLabelTTF::createWithStringAndStyle(text.c_str(), box, horizontalAlignment, kDefaultFont,
                                                           kDefaultSize, 8, 0xFFFFFFFFu, 0xFF000000u);
    } else {
        label = sg2d::SGLabelTTF::create(text.c_str(), kDefaultFont, kDefaultSize, box, horizontalAlignment);
    }
    if (!label) return;
    label->setColor(colour);
    smooth(label);
    label->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    // The height is halved in whole numbers: a canvas 25 high puts the label at y 12, not 12.5.
    label->setPosition(sg2d::SGPoint(3, static_cast<float>(static_cast<int>(box.height) / 2)));
    // Layout coordinates grow downward: labels are drawn flipped upright.
    label->setScaleY(-1);
    addChild(label, 0, kLeftTextTag);
}

void UEPCanvas::setCenterText(bool recreate, const std::string& text, const sg2d::sgColor3B& colour, int,
                              unsigned size, const char* font) {
    sg2d::SGLabelTTF* label = getCenterLabel();
    if (!recreate && retext(label, text)) return;
    if (label) removeChild(label, true);
    // Unlike the left text, this label gets no box: it takes the size of its text and is centred
    // by its position alone, so a long text can run past the canvas.
    label = sg2d::SGLabelTTF::create(text.c_str(), font ? font : kDefaultFont, static_cast<float>(size));
    if (!label) return;
    label->setScaleY(-1);
    label->setColor(colour);
    smooth(label);
    const sg2d::SGSize box = getContentSize();
    label->setPosition(sg2d::SGPoint(static_cast<float>(static_cast<int>(box.width) / 2),
                                     static_cast<float>(static_cast<int>(box.height) / 2)));
    addChild(label, 1, kCenterTextTag);
}

void UEPCanvas::setCenterString(const std::string& text) {
    // A label already there keeps its font, size and colour; the defaults below serve only when
    // the first one is built.
    if (retext(getCenterLabel(), text)) return;
    setCenterText(true, text, sg2d::sgColor3B{255, 255, 255}, 0, static_cast<unsigned>(kDefaultSize), kDefaultFont);
}

}  // namespace ui
