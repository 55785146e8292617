// The game's layout scroll pan as screens see it: the editor scroll pan,
// fadeable through the colour/opacity protocol, with switches for its
// slider and its elastic edges. Every layout scroll pan is built as the
// table control (UEPTableControl), whose inner view is a UIScrollViewExt.
#pragma once

#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPScrollPan : public UEPRGBA<qv_uiedit::UEScrollPan> {
public:
    ~UEPScrollPan() override;

    void setShowSlider(bool show);
    void setElasticity(bool elastic);

protected:
    UEPScrollPan();
};

}  // namespace ui
