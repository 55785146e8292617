// A layout component drawing one picture centred in its box, rotated and
// scaled about the centre (the editor writes the scales in percent).
#pragma once

#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace qv {
class UILayerImage;
}

namespace qv_uiedit {

class UEImageBox : public UEComponent {
public:
    UEImageBox();
    ~UEImageBox() override;

    void drawBackground(qv::Graphics2D* g) override;
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;

    qv::UILayerImage* getPicture() const { return picture; }
    float getImageRotation() const { return rotation; }
    float getPictureScaleX() const { return scaleX; }
    float getPictureScaleY() const { return scaleY; }

protected:
    qv::UILayerImage* picture = nullptr;
    float rotation = 0;
    float scaleX = 0;
    float scaleY = 0;
};

}  // namespace qv_uiedit
