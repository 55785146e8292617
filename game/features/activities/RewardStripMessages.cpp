// The activities' strip rows: what the message says is stored first (where
// the store keeps it), then the strip is told when there is one. A short
// body applies nothing.
#include "game/features/activities/RewardStripMessages.h"

#include <cstdint>

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

constexpr const char* kOwner = "ActivitiesFeature";
// The trading run's notice kind in the store's notice switches.
constexpr int kNoticeRunBusiness = 2;

MailRepair* strip() { return MailRepair::getInstance(); }

// In a special scene the online gift's icon goes away instead.
void onOnlineGift(NetPackage* packet) {
    if (g_userData == nullptr) return;
    if (g_userData->isInSpecialScene()) {
        if (MailRepair* s = strip()) s->clearTimedEvent();
        return;
    }
    const uint8_t phase = packet->readByte();
    const uint32_t seconds = packet->readInt();
    const uint32_t third = packet->readInt();
    if (worldmessages::isShort(packet)) return;
    MailRepair::setTimedEventActive(false);
    if (MailRepair* s = strip()) s->setOnlineGiftState(phase, static_cast<int32_t>(seconds), static_cast<int32_t>(third));
}

void onGiftIcon(NetPackage*) {
    if (g_userData == nullptr) return;
    if (MailRepair* s = strip()) {
        s->setGxylEnabled(true);
        s->setGxylVisible(true);
    }
}

void onLoginReward(NetPackage*) {
    if (g_userData == nullptr) return;
    if (MailRepair* s = strip()) s->showLoginReward();
}

// The count is the store's; the icon shows it unless the run is forbidden
// here or the player turned the notice off.
void onTradingRunNotice(NetPackage* packet) {
    const UserData* store = g_userData;
    if (store == nullptr || packet->getFlag() != 0) return;
    // The store took the count (and the reset) when the body was whole.
    (void)packet->readByte();
    (void)packet->readInt();
    if (!packet->isValid()) return;
    MailRepair* s = strip();
    if (s == nullptr) return;
    if (store->getForbiddenReason(false, false, false, false, false, false) != 0) return;
    if (store->isNoticeSuppressed(kNoticeRunBusiness)) return;
    s->setRunBusinessVisible(int(store->getBadgeCount(packet->getType())));
}

}  // namespace

namespace rewardstrip {

void registerMessages() {
    MessageHandlers::add(msg::kTimedEventIcon, &onOnlineGift, kOwner);
    MessageHandlers::add(msg::kStripGiftIcon, &onGiftIcon, kOwner);
    MessageHandlers::add(msg::kLoginRewardReady, &onLoginReward, kOwner);
    MessageHandlers::add(msg::kBadgeD087, &onTradingRunNotice, kOwner);
}

}  // namespace rewardstrip
}  // namespace quorvel
