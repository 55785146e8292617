// The game's layout text input: the editor text input, fadeable
// through the colour/opacity protocol. It reports no taps.
#pragma once

#include "engine/quorvelsoft/uiedit/UETextInput.h"
#include "game/ui/UEPRGBA.h"

namespace ui {

class UEPTextInput : public UEPRGBA<qv_uiedit::UETextInput> {
public:
    UEPTextInput();
    ~UEPTextInput() override;
};

}  // namespace ui
