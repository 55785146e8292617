// A title obtained: a notice of the world's notice queue, whatever the
// obtained notices' switch says.
#pragma once

namespace quorvel::titlenotice {

// Registers the handler (again harmlessly); called by the feature's
// register function.
void registerMessages();

}  // namespace quorvel::titlenotice
