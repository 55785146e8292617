// Builds a sequence or spawn from a null-terminated argument list by pairing
// left to right: ((a, b), c) ... A single action is paired with a no-op so the
// result is always of the composite type.
#pragma once

#include <cstdarg>

#include "engine/actions/ExtraAction.h"
#include "engine/actions/SGFiniteTimeAction.h"

namespace sg2d {

template <class Pair>
Pair* sgChainActionPairs(SGFiniteTimeAction* first, va_list args) {
    if (!first) return nullptr;
    SGFiniteTimeAction* previous = first;
    bool onlyOne = true;
    while (SGFiniteTimeAction* next = va_arg(args, SGFiniteTimeAction*)) {
        previous = Pair::createWithTwoActions(previous, next);
        onlyOne = false;
    }
    if (onlyOne) previous = Pair::createWithTwoActions(first, ExtraAction::create());
    return static_cast<Pair*>(previous);
}

}  // namespace sg2d
