// The avatar's entry on the notification strip and its countdown, heard
// through the message table.
#pragma once

namespace quorvel::avatarstrip {

// Registers the handlers (again harmlessly); called by registerAvatarFeature.
void registerMessages();

}  // namespace quorvel::avatarstrip
