/*
 * Copies the command at construction; the value stays 0 until setValue.
 */
#include "game/ui/Action.h"

namespace ui {

Action::Action(const std::string& c) : command(c) {}

Action::~Action() = default;

}  // namespace ui
