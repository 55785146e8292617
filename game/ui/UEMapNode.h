// A layout image box whose name begins with "dalu": a map region that takes
// a touch only where its hit mask is not transparent.
#pragma once

#include "game/ui/MaskedControl.h"
#include "game/ui/UEPImageBox.h"

namespace ui {

class UEMapNode : public MaskedControl<UEPImageBox> {};

}  // namespace ui
