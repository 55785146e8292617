// The depot's answer, heard through the message table.
#pragma once

namespace quorvel::depotmessages {

// Registers the handler (again harmlessly); called by registerNpcShopFeature.
void registerMessages();

}  // namespace quorvel::depotmessages
