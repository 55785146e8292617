// The own legion's level, heard through the message table.
#pragma once

namespace quorvel::legionlevel {

// Registers the handler (again harmlessly); called by registerLegionFeature.
void registerMessages();

}  // namespace quorvel::legionlevel
