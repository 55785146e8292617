/*
 * Adds nothing to its base beyond default construction and destruction.
 */
#include "game/ui/UEPTextInput.h"

namespace ui {

UEPTextInput::UEPTextInput() = default;
UEPTextInput::~UEPTextInput() = default;

}  // namespace ui
