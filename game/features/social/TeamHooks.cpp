/*
 * Holds one unowned pointer; installing null makes get return null again.
 */
#include "game/features/social/TeamHooks.h"

namespace quorvel {

namespace {

TeamHooks* s_hooks = nullptr;

}  // namespace

TeamHooks* TeamHooks::get() { return s_hooks; }

void TeamHooks::install(TeamHooks* hooks) { s_hooks = hooks; }

}  // namespace quorvel
