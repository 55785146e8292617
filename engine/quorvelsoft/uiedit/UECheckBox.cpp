/*
 * Toggles a flag whenever a touch begins and paints the picture for the current state over the
 * inherited background. readAttributes lets the label read its part first, then fills in the flag,
 * the placement and both pictures, which this object owns and deletes. Drawing picks the picture
 * from the flag each time, so nothing else has to be kept in step with it.
 */
#include "engine/quorvelsoft/uiedit/UECheckBox.h"

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

UECheckBox::UECheckBox() = default;

UECheckBox::~UECheckBox() {
    delete imageChecked;
    delete imageUnchecked;
}

void UECheckBox::copyPropertiesTo(sg2d::SGNode*) {}

// Flips as the touch begins, so moving or lifting the finger afterwards neither undoes nor repeats
// it.
void UECheckBox::onTouchBegan(const qv::TouchEvent*) { checked = !checked; }
void UECheckBox::onTouchMoved(const qv::TouchEvent*) {}
void UECheckBox::onTouchEnded(const qv::TouchEvent*) {}

void UECheckBox::drawBackground(qv::Graphics2D* g) {
    qv::UICompoment::drawBackground(g);
    qv::UILayerImage* picture = checked ? imageChecked : imageUnchecked;
    if (picture)
        picture->draw(g, static_cast<float>(imageOffsetX), static_cast<float>(imageOffsetY),
                      static_cast<float>(getWidth()), static_cast<float>(getHeight()), imageAnchor);
}

void UECheckBox::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UELabel::readAttributes(reader, element);
    checked = attrBool(element, "checked");
    imageAnchor = qv::anchorFromShortName(attrText(element, "imageAnchor"));
    imageOffsetX = attrInt(element, "imageOffsetX");
    imageOffsetY = attrInt(element, "imageOffsetY");
    // The atlas name is tried first; the path is used only when that yields no picture.
    imageChecked = reader->makeLayerImage(attrText(element, "imageAtlasChecked"));
    if (!imageChecked) imageChecked = reader->makeLayerImage(attrText(element, "imagePathChecked"));
    imageUnchecked = reader->makeLayerImage(attrText(element, "imageAtlasUnchecked"));
    if (!imageUnchecked) imageUnchecked = reader->makeLayerImage(attrText(element, "imagePathUnchecked"));
    // Must come after the label's reading, which turns touches off; otherwise no touch could
    // toggle the box.
    setTouchEnabled(true);
    setChildrenTouchEnabled(false);
}

bool UECheckBox::isChecked() { return checked; }

void UECheckBox::setChecked(bool c) { checked = c; }

}  // namespace qv_uiedit
