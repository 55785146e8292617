/*
 * Writes part of the settings record in a fixed order, with no field names or lengths to guide the
 * reader, so moving one line shifts the meaning of what follows.
 */
#include "game/net/OnHookSetRequest.h"

#include "game/net/NetPackage.h"
#include "game/net/OnHookSetResponse.h"

namespace quorvel {

void OnHookSetRequest::write(NetPackage* packet) {
    // Without a record the body stays empty.
    if (settings == nullptr) return;
    const OnHookSettings& s = *settings;
    packet->writeByte(s.autoRevive);
    packet->writeByte(s.autoAnswerInvites);
    packet->writeByte(s.autoReply);
    packet->writeString(s.autoReplyText);
    packet->writeByte(s.noPickupWhite);
    packet->writeByte(s.noPickupBlue);
    packet->writeByte(s.pickupFlagC);
    packet->writeByte(s.pickupFlagD);
    for (const OnHookProtectEntry& e : s.potions) {
        packet->writeByte(e.enabled);
        packet->writeByte(uint8_t(e.threshold));
        packet->writeInt(e.itemId);
    }
    packet->writeByte(s.autoBuy);
    packet->writeByte(s.keptFlagA);
    packet->writeByte(s.useSpecialSkill);
    packet->writeByte(s.vipWhite);
    packet->writeByte(s.vipBlue);
    // Inverts the switch to mirror the load: wire 0 loads as 1 and goes back as 0.
    packet->writeByte(uint8_t(1 - s.optionFour));
    packet->writeByte(uint8_t(1 - s.optionNine));
}

}  // namespace quorvel
