/*
 * Fills the avatar replies field by field in wire order. Values that are not kept are still read,
 * because each field is found only by consuming what precedes it. Lists are emptied before they
 * are filled, so an object can be read again.
 */
#include "game/net/AvatarMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void AvatarAttributeResponse::read(NetPackage* p) {
    for (uint32_t& v : firstSet) v = p->readInt();
    for (uint32_t& v : secondSet) v = p->readInt();
    wire::readFields(p, profession, hp, maxHp, mp, maxMp, power);
}

void AvatarProfChangeResponse::read(NetPackage* p) {
    entries.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastEntry, 0xFFFF, "AvatarProfChangeResponse");
    entries.resize(n);
    for (Entry& e : entries) {
        wire::readFields(p, e.code, e.owned);
    }
    price = p->readInt();
}

void AvatarEquipResponse::read(NetPackage* p) {
    items.clear();
    parts.clear();
    const uint32_t n = wire::readCount16(p, PropItemDisplay::kLeastWireSizeWithSlot, "AvatarEquipResponse");
    items.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        ReplyHolder<PropItemDisplay> item(new PropItemDisplay(true));
        item->read(p);
        items.push_back(std::move(item));
    }
    // An items-only reply ends here, so the look fields stay as they were.
    if (!hasLook()) return;
    wire::readFields(p, profession, gender);
    const uint32_t count = wire::readCount8(p, kLeastPart, "AvatarEquipResponse");
    parts.resize(count);
    for (Part& part : parts) {
        wire::readFields(p, part.part, part.weaponKind);
        // Two u16 after the part byte, then look and two more make the 11 bytes of kLeastPart.
        p->readShort();
        part.look = p->readShort();
        p->readShort();
        p->readShort();
    }
    wire::readFields(p, firstEffect, secondEffect);
}

void AvatarProfChangeResult::read(NetPackage* p) {
    notice = p->readString();
    refusedFlag = p->getFlag();
    // On a refusal nothing follows the notice, and result and code are left untouched.
    if (refusedFlag != 0) return;
    result = p->readByte();
    if (result != 0) code = p->readByte();
}

void AvatarProfBuyResult::read(NetPackage* p) {
    notice = p->readString();
    refusedFlag = p->getFlag();
    if (refusedFlag != 0) return;
    wire::readFields(p, diamonds, price);
}

}  // namespace quorvel
