/*
 * Decodes the settings body into a copy of the current record and commits it only if the packet is
 * still valid at the end. The price message follows the same rule with a local array. Both write
 * into the same two potion entries, so whichever arrives later sets price and cooldown.
 */
#include "game/net/OnHookSetResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel {

namespace {

// Only a byte of exactly 1 counts as on; a 2 loads as 0.
uint8_t flagOf(NetPackage* packet) { return packet->readByte() == 1 ? 1 : 0; }

void readEntry(NetPackage* packet, OnHookProtectEntry& e) {
    e.enabled = flagOf(packet);
    // The byte is signed here: 0xFF becomes -1, which leaves the entry off.
    e.threshold = int8_t(packet->readByte());
    e.itemName = packet->readString();
    e.iconId = packet->readInt();
    e.quality = packet->readByte();
    e.cooldown = float(packet->readInt());
    e.price = packet->readInt();
    e.itemId = packet->readInt();
}

}  // namespace

void OnHookSetResponse::read(NetPackage* packet) {
    // Read into a copy: the entries keep their timers and the record stays
    // whole when the body is short.
    OnHookSettings next = *this;
    next.autoRevive = flagOf(packet);
    next.autoAnswerInvites = flagOf(packet);
    next.autoReply = flagOf(packet);
    next.autoReplyText = packet->readString();
    next.noPickupWhite = flagOf(packet);
    next.noPickupBlue = flagOf(packet);
    next.pickupFlagC = flagOf(packet);
    next.pickupFlagD = flagOf(packet);
    for (OnHookProtectEntry& e : next.potions) readEntry(packet, e);
    next.autoBuy = flagOf(packet);
    next.keptFlagA = flagOf(packet);
    next.useSpecialSkill = flagOf(packet);
    next.autoBuyAllowed = flagOf(packet);
    next.keptFlagB = flagOf(packet);
    next.offerExchange = flagOf(packet);
    next.specialSkillAllowed = flagOf(packet);
    next.vipWhite = flagOf(packet);
    next.vipBlue = flagOf(packet);
    // Both last bytes are on when 0, so a save sends back what was loaded.
    next.optionFour = packet->readByte() == 0 ? 1 : 0;
    next.optionNine = packet->readByte() == 0 ? 1 : 0;
    if (!packet->isValid()) {
        return;
    }
    // Assigns just the settings base, so the Response part of this object, with its message state,
    // is left alone.
    static_cast<OnHookSettings&>(*this) = next;
}

bool OnHookSetResponse::readPrices(NetPackage* packet) {
    uint32_t values[kEntryCount * 2];
    for (uint32_t& v : values) v = packet->readInt();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("OnHookSetResponse: potion prices are short, ignored");
        return false;
    }
    // Values come in pairs per entry: for i = 1 the price is values[2] and the cooldown values[3].
    for (int i = 0; i < kEntryCount; ++i) {
        potions[size_t(i)].price = values[i * 2];
        potions[size_t(i)].cooldown = float(values[i * 2 + 1]);
    }
    return true;
}

}  // namespace quorvel
