// The team's messages, heard through the message table: the player's team
// (created, a mate in or out, the leader, the mates' life) and the robot
// mates' team, applied through the installed team model.
#pragma once

namespace quorvel::team {

// Registers the handlers (again harmlessly); called by registerSocialFeature.
void registerMessages();

}  // namespace quorvel::team
