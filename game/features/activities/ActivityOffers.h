// The activities' questions on the map: the quiz's invitation (timed, it
// waits while the player is busy) and its totals once its window has gone,
// the request to rate the game and the comment offer with its rewards;
// each a pop-up the world hears. The rating's and the comment's answers are
// this feature's commands; the quiz's answers stay the world's, since the
// refusal ends the store's quiz flag.
#pragma once

namespace quorvel::activityoffers {

// Registers the handlers and the answers (again harmlessly); called by
// registerActivitiesFeature.
void registerMessages();

}  // namespace quorvel::activityoffers
