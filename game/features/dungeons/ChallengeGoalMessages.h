// The challenge's goals, heard through the message table.
#pragma once

namespace quorvel::challengegoals {

// Registers the handler (again harmlessly); called by registerDungeonGoals.
void registerMessages();

}  // namespace quorvel::challengegoals
