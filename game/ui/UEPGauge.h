// The game's layout gauge: the editor gauge, fadeable
// through the colour/opacity protocol. It reports no taps.
#pragma once

#include "engine/quorvelsoft/uiedit/UEGauge.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPGauge : public UEPRGBA<qv_uiedit::UEGauge> {
public:
    UEPGauge();
    ~UEPGauge() override;
};

}  // namespace ui
