// The callbacks through which a platform's payment layer reports back to
// the top-up window that started a payment: a receipt to pass to the game
// server, a Mobage payment result and a store purchase (token and store
// user id). One process-wide slot holds the object answering them: each
// top-up object takes it when it is built and gives it back when it dies
// (only when the slot still names it), so a late platform call never
// reaches a destroyed window.
//
//   if (quorvel::Sdk2GameBridge_Recharge* r = quorvel::Sdk2GameBridge_Recharge::getBridge()) r->onPayReceipt(receipt);
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/NewestLiving.h"

namespace quorvel {

class Sdk2GameBridge_Recharge : public ui::NewestLiving<Sdk2GameBridge_Recharge> {
public:
    virtual ~Sdk2GameBridge_Recharge() = default;
    virtual void onPayReceipt(const std::string& receipt) = 0;
    virtual void onMobagePayResult(const std::string& result) = 0;
    virtual void onStorePurchase(const std::string& purchaseToken, const std::string& userId) = 0;

    // The registered answerer, or null.
    static Sdk2GameBridge_Recharge* getBridge() { return newest(); }

protected:
    Sdk2GameBridge_Recharge() = default;
};

}  // namespace quorvel
