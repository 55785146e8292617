/*
 * Paints one owned picture about the middle of the box, through a matrix that is pushed and popped
 * around the drawing. The rotation and scales come from the layout and are handed on, with a
 * separate copy of the picture, when properties are copied.
 */
#include "engine/quorvelsoft/uiedit/UEImageBox.h"

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

UEImageBox::UEImageBox() = default;

UEImageBox::~UEImageBox() { delete picture; }

void UEImageBox::drawBackground(qv::Graphics2D* g) {
    qv::UICompoment::drawBackground(g);
    if (!picture) return;
    g->pushMatrix();
    // The origin moves to the box centre before turning and scaling, so both act about that point.
    // A 40 by 20 region in a 100 by 60 box is then drawn from (-20, -10), which unrotated at scale
    // 1 spans x 30 to 70.
    g->translate(static_cast<float>(getWidth() / 2), static_cast<float>(getHeight() / 2));
    g->rotate(rotation);
    g->scale(scaleX, scaleY);
    const qv::Rectangle2D& r = picture->getRegion();
    picture->draw(g, -r.width / 2, -r.height / 2);
    g->popMatrix();
}

void UEImageBox::copyPropertiesTo(sg2d::SGNode* target) {
    if (auto* b = dynamic_cast<UEImageBox*>(target); b && b != this) {
        // Each box deletes its own picture, so the target gets a clone; sharing the pointer would
        // free it twice. A source without a picture leaves the target's in place.
        if (picture) {
            delete b->picture;
            b->picture = picture->clone();
        }
        b->rotation = rotation;
        b->scaleX = scaleX;
        b->scaleY = scaleY;
    }
    UEComponent::copyPropertiesTo(target);
}

void UEImageBox::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UEComponent::readAttributes(reader, element);
    picture = reader->makeLayerImage(attrText(element, "imageAtlas"));
    if (!picture) picture = reader->makeLayerImage(attrText(element, "imagePath"));
    rotation = attrFloat(element, "x_rotate");
    // A layout value of 150 becomes a factor of 1.5.
    scaleX = attrFloat(element, "x_scaleX") / 100.0f;
    scaleY = attrFloat(element, "x_scaleY") / 100.0f;
    setTouchEnabled(false);
}

}  // namespace qv_uiedit
