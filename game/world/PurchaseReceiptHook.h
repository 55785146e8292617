// The store editions' answer to a purchase receipt (0x4c1e) names the
// store transaction to finish. The world's dispatcher reads it; the payment
// feature sets who finishes it (its open window finishes its own answers).
//
//   quorvel::setPurchaseReceiptHook(&APPRecharge::onReceiptAnswered);
#pragma once

#include <string>

namespace quorvel {

using PurchaseReceiptHook = void (*)(const std::string& transactionId);
// Null: the answers are read and nothing is finished.
void setPurchaseReceiptHook(PurchaseReceiptHook hook);

}  // namespace quorvel
