#include "game/net/AvatarMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void AvatarAttributeResponse::read(NetPackage* p) {
    for (uint32_t& v : firstSet) v = p->readInt();
    for (uint32_t& v : secondSet) v = p->readInt();
    profession = p->readByte();
    hp = p->readInt();
    maxHp = p->readInt();
    mp = p->readInt();
    maxMp = p->readInt();
    power = p->readInt();
}

void AvatarProfChangeResponse::read(NetPackage* p) {
    entries.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastEntry, 0xFFFF, "AvatarProfChangeResponse");
    entries.resize(n);
    for (Entry& e : entries) {
        e.code = p->readInt();
        e.owned = p->readByte();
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
    if (!hasLook()) return;
    profession = p->readByte();
    gender = p->readByte();
    const uint32_t count = wire::readCount8(p, kLeastPart, "AvatarEquipResponse");
    parts.resize(count);
    for (Part& part : parts) {
        part.part = p->readByte();
        part.weaponKind = p->readShort();
        p->readShort();
        part.look = p->readShort();
        p->readShort();
        p->readShort();
    }
    firstEffect = p->readInt();
    secondEffect = p->readInt();
}

void AvatarProfChangeResult::read(NetPackage* p) {
    notice = p->readString();
    refusedFlag = p->getFlag();
    if (refusedFlag != 0) return;
    result = p->readByte();
    if (result != 0) code = p->readByte();
}

void AvatarProfBuyResult::read(NetPackage* p) {
    notice = p->readString();
    refusedFlag = p->getFlag();
    if (refusedFlag != 0) return;
    diamonds = p->readInt();
    price = p->readInt();
}

void AvatarProfChangeResponse::clearDecoded() {
    entries.clear();
    price = 0;
}

}  // namespace quorvel
