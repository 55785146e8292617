// The automatic fight's messages, heard through the message table: the
// protection settings and prices, the fight's start and stop, the potion
// answer and the automatic revive.
#pragma once

namespace quorvel::autofight {

// Registers the handlers (again harmlessly); called by registerAutoFightFeature.
void registerMessages();

}  // namespace quorvel::autofight
