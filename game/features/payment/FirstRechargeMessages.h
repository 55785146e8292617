// The first recharge's offer on the notification strip, heard through the
// message table: its time left, and its end.
#pragma once

namespace quorvel::firstrecharge {

// Registers the handlers (again harmlessly); called by registerPaymentFeature.
void registerMessages();

}  // namespace quorvel::firstrecharge
