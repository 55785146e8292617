/*
 * Decodes the bag screen's replies in wire order. The sorted bag is built as a separate counted
 * model, which the reply holds until it is read again, taken or destroyed.
 */
#include "game/net/BagReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/PacksackResponse.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

BagSortReply::~BagSortReply() {
    if (model != nullptr) model->release();
}

void BagSortReply::read(NetPackage* packet) {
    if (model != nullptr) model->release();
    model = new PacksackResponse();
    model->ok = true;
    model->readPack(packet, kind);
    cooldown = packet->readInt();
}

PacksackResponse* BagSortReply::takeModel() {
    // Clearing the pointer passes the reference to the caller, so the destructor does not release
    // it too; a second call returns null.
    PacksackResponse* out = model;
    model = nullptr;
    return out;
}

void BagNumbersReply::read(NetPackage* packet) {
    numbers.clear();
    for (int i = 0; i < count && packet->isValid(); ++i) numbers.push_back(packet->readInt());
    if (textOnRefusal && packet->getFlag() != 0) text = packet->readString();
}

void BagUnlockReply::read(NetPackage* packet) { cells = packet->readByte(); }

void OwnLookReply::read(NetPackage* packet) {
    wire::readFields(packet, profession, gender);
    // part, value, a u16, look id, two u16s
    const uint32_t n = wire::readCount8(packet, 11, "OwnLookReply");
    parts.clear();
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Part p;
        wire::readFields(packet, p.part, p.partValue);
        packet->readShort();
        p.lookId = packet->readShort();
        packet->readShort();
        packet->readShort();
        // Tested only after all 11 bytes are consumed, so a skipped part does not shift the next
        // one: part 17 is kept, part 18 is not.
        if (p.part < kLookParts) parts.push_back(p);
    }
    effect1 = packet->readInt();
    effect2 = packet->readInt();
}

// Has to reset every field that read fills.
void OwnLookReply::clearDecoded() {
    profession = 0;
    gender = 0;
    parts.clear();
    effect1 = 0;
    effect2 = 0;
}

}  // namespace quorvel
