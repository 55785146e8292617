// The world's rows that feed the notification strip, those of the player's
// own values: the level reached, and the worn equipment's tip and wear. Each
// stores what the message says in the data store first, then tells the
// strip when there is one; the under-city's countdown is started by the
// store and shown by the strip's own tick. A short body is logged and
// applies nothing. The features' rows (mail, manor, rewards, shop, avatar,
// recharge, dungeon attempts) are heard by their own handlers.
#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/EquipChangeNotify.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/Notices.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

constexpr int kWearSlots = MailRepair::kWearSlots;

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
        case msg::kLevelUp:
            onLevelUp(packet);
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
        case msg::kTickCountdownStart:
            // The store's writer started the under-city's countdown; the
            // strip's own tick shows it. A refusal says why, when it says.
            notice::stopWaiting();
            if (packet->getFlag() != 0) worldmessages::showServerText(packet, worldmessages::TextRule::NotEmpty);
            return true;
        default:
            return false;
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
    if (g_userData != nullptr) {
        g_userData->keepLevelProgress(level, values[4], values[5]);
        g_userData->setSkillArrowVisible(1);
    }
    if (MailRepair* s = strip()) s->setSkillArrowVisible(true);
    sg2d::SGLogDebug("WorldStripMessages: DT_NT_LEVELUP:%d", int(level));
    NewPlayerHelper::onLevelUp(level);
}

}  // namespace quorvel
