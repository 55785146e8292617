// The social feature's questions on the map: a friend request, a team
// invitation, a marriage proposal and a divorce, each a pop-up the world
// hears; their answers and lapses are this feature's commands. The
// marriage's countdown is its notice.
#pragma once

#include <cstdint>

namespace quorvel::socialoffers {

// Registers the handlers, the answers and the lapses (again harmlessly);
// called by registerSocialFeature.
void registerMessages();
// The kind of marriage the last proposal asked, which its lapse refuses.
uint32_t marriageKind();

}  // namespace quorvel::socialoffers
