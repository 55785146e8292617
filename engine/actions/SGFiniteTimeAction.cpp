/*
 * Supplies the defaults for timed actions: zero duration and no reverse unless overridden.
 */
#include "engine/actions/SGFiniteTimeAction.h"

namespace sg2d {

SGFiniteTimeAction::SGFiniteTimeAction() : m_fDuration(0.0f) {}

SGFiniteTimeAction::~SGFiniteTimeAction() = default;

SGFiniteTimeAction* SGFiniteTimeAction::reverse() { return nullptr; }

}  // namespace sg2d
