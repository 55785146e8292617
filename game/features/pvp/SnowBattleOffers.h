// The snow battle's invitations: the event's own (timed, it waits while the
// player is busy), a team's and a team leader's, each a pop-up the world
// hears; the answers and the event's lapse are this feature's.
#pragma once

namespace quorvel::snowbattleoffers {

// Registers the handlers, the answers and the lapse (again harmlessly);
// called by registerSnowBattleFeature.
void registerMessages();

}  // namespace quorvel::snowbattleoffers
