// The decomposition's answer, heard through the message table.
#pragma once

namespace quorvel::decomposition {

// Registers the handler (again harmlessly); called by registerItemsFeature.
void registerMessages();

}  // namespace quorvel::decomposition
