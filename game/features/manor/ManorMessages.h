// The manor's harvest notice, heard through the message table.
#pragma once

namespace quorvel::manor {

// Registers the handler (again harmlessly); called by registerManorFeature.
void registerMessages();

}  // namespace quorvel::manor
