// A layout button whose name begins with "ditu": an irregular map region
// that takes a touch only where its hit mask is not transparent.
#pragma once

#include "game/ui/MaskedControl.h"
#include "game/ui/UEPButton.h"

namespace ui {

class UEPPixelButton : public MaskedControl<UEPButton> {};

}  // namespace ui
