// The arena's entry question, heard through the message table, and its answers.
#pragma once

namespace quorvel::arenaentry {

// Registers the handler (again harmlessly); called by registerPvpFeature.
void registerMessages();

}  // namespace quorvel::arenaentry
