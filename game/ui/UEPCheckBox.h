// The game's layout check box: flips and reports its click as the finger
// goes down.
#pragma once

#include "engine/quorvelsoft/uiedit/UECheckBox.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPCheckBox : public UEPRGBA<qv_uiedit::UECheckBox> {
public:
    UEPCheckBox();
    ~UEPCheckBox() override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
};

}  // namespace ui
