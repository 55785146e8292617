// The profession change's offer, heard through the message table.
#pragma once

namespace quorvel::professionchange {

// Registers the handler (again harmlessly); called by registerCharacterFeature.
void registerMessages();

}  // namespace quorvel::professionchange
