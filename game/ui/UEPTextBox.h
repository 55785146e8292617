// The game's layout text box: the editor text box, fadeable
// through the colour/opacity protocol. It reports no taps.
#pragma once

#include "engine/quorvelsoft/uiedit/UETextBox.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPTextBox : public UEPRGBA<qv_uiedit::UETextBox> {
public:
    UEPTextBox();
    ~UEPTextBox() override;
};

}  // namespace ui
