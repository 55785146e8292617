// A layout label with a checked flag, flipped when a touch begins on it,
// and a picture per state drawn over the background.
#pragma once

#include "engine/quorvelsoft/uiedit/UELabel.h"

namespace qv {
class UILayerImage;
}

namespace qv_uiedit {

class UECheckBox : public UELabel {
public:
    UECheckBox();
    ~UECheckBox() override;

    // Clones of check boxes carry nothing over.
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void drawBackground(qv::Graphics2D* g) override;
    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;

    virtual bool isChecked();
    virtual void setChecked(bool c);

protected:
    bool checked = false;
    int imageAnchor = 3;
    int imageOffsetX = 6, imageOffsetY = 0;
    qv::UILayerImage* imageChecked = nullptr;
    qv::UILayerImage* imageUnchecked = nullptr;
};

}  // namespace qv_uiedit
