// The dungeon's attempts left, its clock's start and its refusal, heard
// through the message table.
#pragma once

namespace quorvel::dungeonattempts {

// Registers the handler (again harmlessly); called by registerDungeonsFeature.
void registerMessages();

}  // namespace quorvel::dungeonattempts
