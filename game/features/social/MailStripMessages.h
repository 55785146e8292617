// The unread mail count, heard through the message table: the store keeps
// the count and the strip shows its mail icon while there is one.
#pragma once

namespace quorvel::mailstrip {

// Registers the handler (again harmlessly); called by registerMailFeature.
void registerMessages();

}  // namespace quorvel::mailstrip
