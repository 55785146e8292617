// The task list (0x271b) and its change batches (0x271c), heard through the
// message table after the store took them: the tracker and the list are
// told, the due mission pop-up opens and the guide hears what changed.
#pragma once

namespace quorvel::missionmessages {

// Registers the handlers (again harmlessly); called by registerMissionsFeature.
void registerMessages();

}  // namespace quorvel::missionmessages
