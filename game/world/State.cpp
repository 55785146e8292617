/*
 * Makes autoreleased states that can run out; a caller keeping one must retain it.
 */
#include "game/world/State.h"

namespace quorvel {

State::State() = default;
State::~State() = default;

State* State::create() {
    auto* s = new State();
    s->permanent = 0;
    s->autorelease();
    return s;
}

}  // namespace quorvel
