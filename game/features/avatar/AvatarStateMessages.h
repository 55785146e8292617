// The avatar's state, heard through the message table.
#pragma once

namespace quorvel::avatarstate {

// Registers the handler (again harmlessly); called by registerAvatarFeature.
void registerMessages();

}  // namespace quorvel::avatarstate
