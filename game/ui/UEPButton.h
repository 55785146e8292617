// The game's layout push button: reports its click to the decoder, then
// raises its click event; fades through the colour/opacity protocol.
#pragma once

#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPButton : public UEPRGBA<qv_uiedit::UEButton> {
public:
    UEPButton();
    ~UEPButton() override;
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

    // Owned; the previous image is deleted. Null allowed.
    void setImageUp(qv::UILayerImage* image);
    void setImageDown(qv::UILayerImage* image);
};

}  // namespace ui
