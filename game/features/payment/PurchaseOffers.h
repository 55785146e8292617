// The payment feature's questions on the map: the recharge notice, the
// server's purchase offer and its second confirmation, each a pop-up the
// world hears, and the store editions' receipt answer. The offer waits here
// for its answer ("p_ok" sends it back, "p_cancel" drops it); it goes with
// the world.
#pragma once

namespace quorvel {

struct PurchaseOffer;

namespace purchaseoffers {

// Registers the handlers, the answers and the world's exit hook (again
// harmlessly); called by registerPaymentFeature.
void registerMessages();
// The offer the answers will confirm or drop, or null.
const PurchaseOffer* pending();

}  // namespace purchaseoffers
}  // namespace quorvel
