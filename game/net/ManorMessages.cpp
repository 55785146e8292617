#include "game/net/ManorMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void ManorProgress::read(NetPackage* p) {
    level = p->readShort();
    exp = p->readInt();
    expMax = p->readInt();
    incomeBonus = p->readShort();
}

void ManorFriendPageReply::read(NetPackage* p) {
    entries.clear();
    message.clear();
    pages = p->readByte();
    page = p->readByte();
    const uint32_t n = wire::readCount8(p, Entry::kLeastWireSize, "ManorFriendPageReply");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Entry e;
        e.friendId = p->readInt();
        e.name = p->readString();
        e.flag = p->readByte();
        entries.push_back(std::move(e));
    }
    if (n == 0) message = p->readString();
}

void ManorFieldOpenedReply::read(NetPackage* p) { fieldIndex = p->readByte(); }

void ManorHarvestReply::read(NetPackage* p) {
    entries.clear();
    exp = p->readInt();
    const uint32_t n = wire::readCount8(p, Entry::kLeastWireSize, "ManorHarvestReply");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Entry e;
        e.fieldIndex = p->readByte();
        e.unused = p->readByte();
        e.expGained = p->readInt();
        e.itemText = p->readString();
        entries.push_back(std::move(e));
    }
}

void ManorProgressReply::read(NetPackage* p) { progress.read(p); }

void ManorFieldUpdateReply::read(NetPackage* p) {
    fieldIndex = p->readByte();
    kind = p->readByte();
    plantLook = p->readInt();
    auxValue = p->readInt();
}

void ManorWateringReply::read(NetPackage* p) {
    entries.clear();
    friendId = p->readInt();
    expPerField = p->readInt();
    message = p->readString();
    const uint32_t n = wire::readCount8(p, Entry::kLeastWireSize, "ManorWateringReply");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Entry e;
        e.fieldIndex = p->readByte();
        e.secondsOff = p->readInt();
        e.plantLook = p->readInt();
        e.earned = p->readByte() == 1;
        entries.push_back(e);
    }
    progress.read(p);
    more = p->readByte();
}

void ManorPriceReply::read(NetPackage* p) {
    fieldIndex = p->readByte();
    text = p->readString();
}

void ManorFriendRefreshReply::read(NetPackage* p) {
    cooldown = p->readByte();
    failed = p->getFlag() != 0;
    message = failed ? p->readString() : std::string();
}

void ManorFriendPageReply::clearDecoded() {
    pages = 0;
    page = 0;
    entries.clear();
    message.clear();
}

void ManorHarvestReply::clearDecoded() {
    exp = 0;
    entries.clear();
}

void ManorWateringReply::clearDecoded() {
    friendId = 0;
    expPerField = 0;
    message.clear();
    entries.clear();
    progress = ManorProgress();
    more = 0;
}

}  // namespace quorvel
