/*
 * Decodes the manor window's replies field by field in wire order. Those with a list clear it
 * first, read the count against the least entry size and then fill it. ManorProgress is a shared
 * block that other replies embed and read in place.
 */
#include "game/net/ManorMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void ManorProgress::read(NetPackage* p) {
    wire::readFields(p, level, exp, expMax, incomeBonus);
}

void ManorFriendPageReply::read(NetPackage* p) {
    entries.clear();
    message.clear();
    wire::readFields(p, pages, page);
    const uint32_t n = wire::readCount8(p, Entry::kLeastWireSize, "ManorFriendPageReply");
    wire::readEach(p, n, entries, [&](Entry& e) {
        wire::readFields(p, e.friendId, e.name, e.flag);
    });
    // The text is on the wire only for an empty page; with entries, message stays empty from the
    // clear above.
    if (n == 0) message = p->readString();
}

void ManorFieldOpenedReply::read(NetPackage* p) { fieldIndex = p->readByte(); }

void ManorHarvestReply::read(NetPackage* p) {
    entries.clear();
    exp = p->readInt();
    const uint32_t n = wire::readCount8(p, Entry::kLeastWireSize, "ManorHarvestReply");
    wire::readEach(p, n, entries, [&](Entry& e) {
        // The unused byte still has to be read, or expGained would start one byte early.
        wire::readFields(p, e.fieldIndex, e.unused, e.expGained, e.itemText);
    });
}

void ManorProgressReply::read(NetPackage* p) { progress.read(p); }

void ManorFieldUpdateReply::read(NetPackage* p) {
    wire::readFields(p, fieldIndex, kind, plantLook, auxValue);
}

void ManorWateringReply::read(NetPackage* p) {
    entries.clear();
    wire::readFields(p, friendId, expPerField, message);
    const uint32_t n = wire::readCount8(p, Entry::kLeastWireSize, "ManorWateringReply");
    wire::readEach(p, n, entries, [&](Entry& e) {
        wire::readFields(p, e.fieldIndex, e.secondsOff, e.plantLook);
        e.earned = p->readByte() == 1;
    });
    // The progress follows the last entry, so it is found only after the whole list has been read.
    progress.read(p);
    more = p->readByte();
}

void ManorPriceReply::read(NetPackage* p) {
    wire::readFields(p, fieldIndex, text);
}

void ManorFriendRefreshReply::read(NetPackage* p) {
    cooldown = p->readByte();
    // The flag is not part of the body; it decides whether a text follows the cooldown. On success
    // message is emptied.
    failed = p->getFlag() != 0;
    message = failed ? p->readString() : std::string();
}

}  // namespace quorvel
