/*
 * Stores both pointers as given, without retaining or checking them.
 */
#include "game/ui/ActionEvent.h"

namespace ui {

ActionEvent::ActionEvent(UIComponent* s, Action* a) : source(s), action(a) {}

ActionEvent::~ActionEvent() = default;

}  // namespace ui
