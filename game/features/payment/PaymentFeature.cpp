// The payment feature's part of the start-up list: the top-up window of
// the player's channel, which every top-up button opens by name, the VIP
// window (on the page it was last closed on) and the first top-up offer;
// and who finishes the store transactions the world's receipt answers name.
#include "game/features/Features.h"
#include "game/features/payment/APPRecharge.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/payment/FirstRecharge.h"
#include "game/features/payment/QVVipMainScene.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/PurchaseReceiptHook.h"

namespace quorvel {

namespace {

MenuController* openTopUp(const MenuArgs&) { return CardRecharge::createForChannel(nullptr); }

MenuController* openVip(const MenuArgs&) {
    // One VIP window: an open one is not added twice.
    if (QVVipMainScene::getInstance(0) != nullptr) return nullptr;
    QVVipMainScene* vip = QVVipMainScene::getInstance(1);
    if (vip != nullptr && vip->getSurface() == nullptr) return nullptr;
    if (vip != nullptr && !QVVipMainScene::getOpenOnMainPage()) vip->showPrivilegePage();
    return vip;
}

MenuController* openFirstRecharge(const MenuArgs&) {
    // The open offer stays where it is.
    if (FirstRecharge::getCurrent() != nullptr) return nullptr;
    return FirstRecharge::create();
}

}  // namespace

void registerPaymentFeature() {
    MenuOpeners::add(MenuOpeners::kTopUp, &openTopUp);
    MenuOpeners::add(MenuOpeners::kVip, &openVip);
    MenuOpeners::add(MenuOpeners::kFirstRecharge, &openFirstRecharge);
    setPurchaseReceiptHook(&APPRecharge::onReceiptAnswered);
}

}  // namespace quorvel
