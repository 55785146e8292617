// The VIP screen's data and the VIP level, heard through the message table.
#pragma once

namespace quorvel::vipmessages {

// Registers the handlers (again harmlessly); called by registerPaymentFeature.
void registerMessages();

}  // namespace quorvel::vipmessages
