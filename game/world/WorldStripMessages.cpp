// The world's rows that feed the notification strip: each stores what the
// message says in the data store first, then tells the strip when there is
// one. A short body is logged and applies nothing.
#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/EquipChangeNotify.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr int kWearSlots = MailRepair::kWearSlots;
constexpr int kNoticeMysteryShop = 1;
constexpr int kNoticeRunBusiness = 2;

bool complete(NetPackage* packet) {
    if (packet->isValid()) return true;
    sg2d::SGLogWarning("GameWorld: message 0x%x is short, ignored", unsigned(packet->getType()));
    return false;
}

MailRepair* strip() { return MailRepair::getInstance(); }

}  // namespace

bool GameWorld::onStripMessage(NetPackage* packet) {
    UserData* store = g_userData;
    if (store == nullptr) return false;
    const uint16_t type = packet->getType();
    switch (type) {
        case msg::kUnreadMailCount: {
            const uint16_t count = packet->readShort();
            if (!complete(packet)) return true;
            store->setUnreadMailCount(count);
            if (MailRepair* s = strip()) s->setMailVisible(static_cast<int16_t>(count) > 0);
            return true;
        }
        case msg::kLevelUp:
            onLevelUp(packet);
            return true;
        case msg::kManorHarvestReady:
            store->setManorRipe(1);
            if (MailRepair* s = strip()) s->setManorRipeVisible(true);
            return true;
        case EquipChangeNotify::kTypeField:
            if (packet->getFlag() != 0) return true;
            if (!store->readEquipChange(packet)) return true;
            store->setRewardNotice(1);
            if (MailRepair* s = strip()) s->setEquipTipVisible(true);
            return true;
        case msg::kEquipmentWear: {
            const int8_t slot = static_cast<int8_t>(packet->readByte());
            const uint8_t state = packet->readByte();
            if (!complete(packet)) return true;
            // The slot indexes the wear table: one outside it is dropped.
            if (slot < 1 || slot > kWearSlots) {
                sg2d::SGLogWarning("GameWorld: wear of slot %d ignored", int(slot));
                return true;
            }
            store->setEquipWearState(slot - 1, state);
            if (MailRepair* s = strip()) s->refreshDurability();
            return true;
        }
        case msg::kTimedEventIcon: {
            if (store->isInSpecialScene()) {
                if (MailRepair* s = strip()) s->clearTimedEvent();
                return true;
            }
            const uint8_t phase = packet->readByte();
            const uint32_t seconds = packet->readInt();
            const uint32_t third = packet->readInt();
            if (!complete(packet)) return true;
            MailRepair::setTimedEventActive(false);
            if (MailRepair* s = strip()) {
                s->setOnlineGiftState(phase, static_cast<int32_t>(seconds), static_cast<int32_t>(third));
            }
            return true;
        }
        case msg::kStripGiftIcon:
            if (MailRepair* s = strip()) {
                s->setGxylEnabled(true);
                s->setGxylVisible(true);
            }
            return true;
        case msg::kLoginRewardReady:
            store->setStripFlagB(1);
            if (MailRepair* s = strip()) s->showLoginReward();
            return true;
        case msg::kStripIconFlag: {
            if (packet->getFlag() != 0) return true;
            const uint8_t on = packet->readByte();
            if (!complete(packet)) return true;
            store->setStripFlagA(on == 1 ? 1 : 0);
            if (MailRepair* s = strip()) s->setAvatarEntryVisible(on == 1);
            return true;
        }
        case msg::kStripTimer: {
            const uint32_t seconds = packet->readInt();
            if (!complete(packet)) return true;
            if (MailRepair* s = strip()) s->setAvatarCountdown(static_cast<int32_t>(seconds));
            return true;
        }
        case msg::kStripTimedIcon: {
            const uint64_t seconds = packet->readLong();
            if (!complete(packet)) return true;
            store->setFirstRechargeSeconds(seconds);
            if (MailRepair* s = strip()) s->setFirstRechargeVisible(true, store->notices().stripHintVisible != 0);
            return true;
        }
        case msg::kStripTimedIconCleared:
            if (MailRepair* s = strip()) {
                s->clearFirstRecharge();
            } else {
                store->setFirstRechargeSeconds(0);
            }
            return true;
        case msg::kDungeonAttempts: {
            if (packet->getFlag() != 0) return true;
            const uint8_t left = packet->readByte();
            const uint8_t total = packet->readByte();
            if (!complete(packet)) return true;
            store->setUndercityCountLeft(left);
            store->setUndercityCountTotal(total);
            store->setGroupFlag(0x43, 1);
            if (MailRepair* s = strip()) s->showUndercityCount(left, total);
            return true;
        }
        case msg::kBadge7b08:
        case msg::kBadgeD087:
            onStripNotice(packet);
            return true;
        default:
            return false;
    }
}

// The mystery shop (kind 1) and the trading run (kind 2): the count is the
// store's; the icon shows it unless the player turned the notice off.
void GameWorld::onStripNotice(NetPackage* packet) {
    UserData* store = g_userData;
    const uint16_t type = packet->getType();
    if (!store->readBadgeCount(packet) || packet->getFlag() != 0) return;
    MailRepair* s = strip();
    if (s == nullptr) return;
    const bool shop = type == msg::kBadge7b08;
    const int kind = shop ? kNoticeMysteryShop : kNoticeRunBusiness;
    if (!shop && store->getForbiddenReason(false, false, false, false, false, false) != 0) return;
    if (store->getLastNoticeReset() == 1) store->setNoticeState(kind, 0);
    if (store->isNoticeSuppressed(kind)) return;
    const int count = shop ? int(store->getBadgeByteCount(type)) : int(store->getBadgeCount(type));
    if (shop) {
        s->setMysteryShopVisible(count);
    } else {
        s->setRunBusinessVisible(count);
    }
}

void GameWorld::onLevelUp(NetPackage* packet) {
    const uint8_t level = packet->readByte();
    uint32_t values[6];
    for (uint32_t& v : values) v = packet->readInt();
    if (!complete(packet)) return;
    if (user != nullptr) {
        user->setLevel(level);
        user->setHp(static_cast<int32_t>(values[0]));
        user->setMaxHp(static_cast<int32_t>(values[1]));
        user->setMp(static_cast<int32_t>(values[2]));
        user->setMaxMp(static_cast<int32_t>(values[3]));
        user->setExp(values[4]);
        user->setExpMax(values[5]);
    }
    if (g_userData != nullptr) g_userData->setSkillArrowVisible(1);
    if (MailRepair* s = strip()) s->setSkillArrowVisible(true);
    sg2d::SGLogDebug("WorldStripMessages: DT_NT_LEVELUP:%d", int(level));
    NewPlayerHelper::onLevelUp(level);
}

}  // namespace quorvel
