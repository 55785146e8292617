// The game's layout label: reports a click wherever the finger is lifted.
#pragma once

#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPLabel : public UEPRGBA<qv_uiedit::UELabel> {
public:
    UEPLabel();
    ~UEPLabel() override;
    void onTouchEnded(const qv::TouchEvent* event) override;
};

}  // namespace ui
