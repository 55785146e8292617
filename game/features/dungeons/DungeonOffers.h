// The dungeons' questions on the map: a dungeon's invitation and its
// withdrawal, a friend's call into a dungeon and its withdrawal, the vote
// to put a member out and the sacrifice question; each a pop-up the world
// hears, with this feature's answers. A lapsed invitation is only told when
// it is accepted after all. The sacrifice question's OK carries a serial:
// the unit it names stays here, good for one answer, until the world goes.
#pragma once

#include <cstddef>

namespace quorvel::dungeonoffers {

// Registers the handlers, the answers, the lapse and the world's exit hook
// (again harmlessly); called by registerDungeonsFeature.
void registerMessages();
// Whether the last invitation's time ran out before it was answered.
bool isEntryTimedOut();
// The sacrifice questions still waiting for their answer.
size_t sacrificeOfferCount();

}  // namespace quorvel::dungeonoffers
