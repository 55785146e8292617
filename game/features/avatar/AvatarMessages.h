// The avatar's messages, heard through the message table: the professions
// offered for the avatar, the avatar's opening and its notice.
#pragma once

namespace quorvel::avatar {

// Registers the handlers (again harmlessly); called by registerAvatarFeature.
void registerMessages();

}  // namespace quorvel::avatar
