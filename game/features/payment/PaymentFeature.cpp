// The payment feature's part of the start-up list: the top-up window of
// the player's channel, which every top-up button opens by name, the VIP
// window (on the page it was last closed on) and the first top-up offer;
// and who finishes the store transactions the world's receipt answers name.
#include "game/features/Features.h"
#include "game/features/payment/PurchaseOffers.h"
#include "game/features/payment/APPRecharge.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/payment/FirstRecharge.h"
#include "game/features/payment/QVVipMainScene.h"
#include "game/features/payment/platform/UCSdkBridge.h"
#include "game/features/payment/SdkCenterMenu.h"
#include "game/features/payment/FirstRechargeMessages.h"
#include "game/features/payment/VipMessages.h"
#include "game/core/RoleSelectScene.h"
#include "game/core/SdkChannel.h"
#include "game/ui/MenuOpeners.h"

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

MenuController* openSdkCenter(const MenuArgs& args) { return SdkCenterMenu::create(int(args.number(0))); }

// The role selection scene's "sdk": the menu as the scene's own child.
sg2d::SGNode* makeSceneCentre() { return SdkCenterMenu::create(1); }

}  // namespace

void registerPaymentFeature() {
    MenuOpeners::add(MenuOpeners::kTopUp, &openTopUp);
    MenuOpeners::add(MenuOpeners::kVip, &openVip);
    MenuOpeners::add(MenuOpeners::kFirstRecharge, &openFirstRecharge);

    // The outside platform's bridge behind the facade's platform channels.
    registerPlatformBridge();
    MenuOpeners::add(SdkChannel::kCenterMenuOpener, &openSdkCenter);
    RoleSelectScene::setCentreMenuFactory(&makeSceneCentre);
    purchaseoffers::registerMessages();
    firstrecharge::registerMessages();
    vipmessages::registerMessages();
}

}  // namespace quorvel
