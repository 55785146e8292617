/*
 * Keeps one process-wide function pointer: a later registration replaces the earlier one, and null
 * clears it.
 */
#include "game/ui/MicroblogHook.h"

namespace quorvel {

namespace {
MicroblogHook::Confirmed s_confirmed = nullptr;
}

void MicroblogHook::setConfirmed(Confirmed hook) { s_confirmed = hook; }

void MicroblogHook::confirmed() {
    if (s_confirmed != nullptr) s_confirmed();
}

}  // namespace quorvel
