/*
 * Decodes the wish replies from one shared item layout: readCommon takes the fields all items
 * have, and the card, milestone and result readers add their own tails. The open reply and the
 * wish reply each read two counted lists and then the counters.
 */
#include "game/net/WishMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

void readCommon(NetPackage* p, WishItem& w) {
    w.recordId = p->readInt();
    w.itemId = p->readInt();
    w.icon = p->readShort();
    w.quality = p->readByte();
    w.count = p->readShort();
    w.name = p->readString();
}

// Read is the item reader, fixed at compile time; leastSize must be the least size of what that
// reader consumes, or the count check would not fit the entries. Entries are appended, so callers
// clear the list first.
template <WishItem (*Read)(NetPackage*)>
void readList(NetPackage* p, uint32_t leastSize, const char* who, std::vector<WishItem>& into) {
    const uint32_t n = wire::readCount8(p, leastSize, who);
    into.reserve(into.size() + n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) into.push_back(Read(p));
}

// A card adds one byte to the common fields; a milestone adds a byte and a two-byte threshold.
constexpr uint32_t kCardSize = WishItem::kLeastWireSize + 1;
constexpr uint32_t kMilestoneSize = WishItem::kLeastWireSize + 1 + 2;

}  // namespace

WishItem WishItem::readCard(NetPackage* p) {
    WishItem w;
    readCommon(p, w);
    w.special = p->readByte();
    return w;
}

WishItem WishItem::readMilestone(NetPackage* p) {
    WishItem w;
    readCommon(p, w);
    // Only 1 counts as reached; any other value reads as false.
    w.reached = p->readByte() == 1;
    w.threshold = p->readShort();
    return w;
}

WishItem WishItem::readResult(NetPackage* p) {
    WishItem w;
    readCommon(p, w);
    return w;
}

void WishCounts::read(NetPackage* p) {
    // Each width comes from the member's declared type, so changing a type changes what is read
    // from the wire.
    wire::readFields(p, infoText, infoA, infoB, currentCount, maxCount);
}

void WishOpenReply::read(NetPackage* p) {
    cards.clear();
    milestones.clear();
    readList<&WishItem::readCard>(p, kCardSize, "WishOpenReply", cards);
    readList<&WishItem::readMilestone>(p, kMilestoneSize, "WishOpenReply", milestones);
    counts.read(p);
}

void WishReply::read(NetPackage* p) {
    results.clear();
    milestones.clear();
    // Results carry the common fields alone, hence the bare least size.
    readList<&WishItem::readResult>(p, WishItem::kLeastWireSize, "WishReply", results);
    readList<&WishItem::readMilestone>(p, kMilestoneSize, "WishReply", milestones);
    counts.read(p);
}

void WishBroadcast::read(NetPackage* p) { text = p->readString(); }

}  // namespace quorvel
