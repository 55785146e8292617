// The mystery shop's notice on the strip, heard through the message table.
#pragma once

namespace quorvel::mysteryshop {

// Registers the handler (again harmlessly); called by registerNpcShopFeature.
void registerMessages();

}  // namespace quorvel::mysteryshop
