/*
 * Adds no behaviour of its own; construction and destruction are the defaults.
 */
#include "game/ui/UEPTextBox.h"

namespace ui {

UEPTextBox::UEPTextBox() = default;
UEPTextBox::~UEPTextBox() = default;

}  // namespace ui
