// The VIP rows go to the VIP level cache, which keeps them for the VIP
// window and the other readers of the level.
#include "game/features/payment/VipMessages.h"

#include "game/core/MainController.h"
#include "game/core/UserData.h"
#include "game/core/VipLevelCache.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"

namespace quorvel {

namespace {

void onScreenData(NetPackage* packet) {
    if (g_userData != nullptr) VipLevelCache::onVipLevelReply(packet);
}

void onLevel(NetPackage* packet) {
    if (g_userData != nullptr) VipLevelCache::onVipStatus(packet);
}

}  // namespace

namespace vipmessages {

void registerMessages() {
    MessageHandlers::add(msg::kVipScreenData, &onScreenData, "PaymentFeature");
    MessageHandlers::add(msg::kVipLevel, &onLevel, "PaymentFeature");
    // Another account's level unlocks nothing before this login's answer.
    MainController::addClearHook(&VipLevelCache::reset);
}

}  // namespace vipmessages
}  // namespace quorvel
