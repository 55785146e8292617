// The game's layout image box: reports moves and, while the finger stays on
// it, a click; sliding off cancels the touch. Its picture can be swapped.
#pragma once

#include "engine/quorvelsoft/uiedit/UEImageBox.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPImageBox : public UEPRGBA<qv_uiedit::UEImageBox> {
public:
    UEPImageBox();
    ~UEPImageBox() override;
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

    // Owned; the previous picture is deleted. Null allowed.
    void setImage(qv::UILayerImage* image);
};

}  // namespace ui
