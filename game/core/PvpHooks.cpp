/*
 * Keeps the one hook table for the whole run and releases both battlefield panels through it,
 * skipping empty hooks.
 */
#include "game/core/PvpHooks.h"

namespace quorvel {

PvpHooks& PvpHooks::get() {
    static PvpHooks hooks;
    return hooks;
}

void PvpHooks::purgeBattlefield() {
    const PvpHooks& h = get();
    if (h.purgeBattlefieldInfo != nullptr) h.purgeBattlefieldInfo();
    if (h.purgeBattlefieldResult != nullptr) h.purgeBattlefieldResult();
}

}  // namespace quorvel
