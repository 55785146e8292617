// The payment feature's part of the start-up list: the top-up window of
// the player's channel, which every top-up button opens by name.
#include "game/features/Features.h"
#include "game/features/payment/CardRecharge.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

MenuController* openTopUp(const MenuArgs&) { return CardRecharge::createForChannel(nullptr); }

}  // namespace

void registerPaymentFeature() { MenuOpeners::add(MenuOpeners::kTopUp, &openTopUp); }

}  // namespace quorvel
