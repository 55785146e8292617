#include "engine/actions/ExtraAction.h"

namespace sg2d {

ExtraAction::ExtraAction() = default;

ExtraAction::~ExtraAction() = default;

ExtraAction* ExtraAction::create() {
    ExtraAction* action = new ExtraAction();
    action->autorelease();
    return action;
}

SGObject* ExtraAction::copyWithZone(SGZone*) {
    // Nothing to carry over: a fresh padding action is an exact copy.
    return new ExtraAction();
}

void ExtraAction::update(float) {}

void ExtraAction::step(float) {}

bool ExtraAction::isDone() { return true; }

SGFiniteTimeAction* ExtraAction::reverse() { return ExtraAction::create(); }

}  // namespace sg2d
