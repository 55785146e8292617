/*
 * Fills the replies of the rewards, activity points, sign-in and gift bag pages and writes the
 * body of the claim requests. Each list reader empties its vector, takes a count checked against
 * the least size of an entry, then reads the entries in wire order. The methods leave the final
 * validity check to decode(), so the fields count only once that has succeeded.
 */
#include "game/net/RewardHubMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void PKRewardResponse::read(NetPackage* p) {
    categories.clear();
    const uint32_t n = wire::readCount16(p, RewardCategoryInfo::kWireSize, "PKRewardResponse");
    wire::readEach(p, n, categories, [&](RewardCategoryInfo& c) {
        wire::readFields(p, c.id, c.picture, c.claimable, c.done, c.total);
    });
    pointsMax = p->readInt();
}

void SUBRewardResponse::read(NetPackage* p) {
    entries.clear();
    (void)p->readInt();
    // The unused u32 ahead of these has to be consumed, or every later field would be read four
    // bytes early.
    wire::readFields(p, claimable, done, total);
    const uint32_t n = wire::readCount16(p, RewardEntryInfo::kLeastWireSize, "SUBRewardResponse");
    wire::readEach(p, n, entries, [&](RewardEntryInfo& e) {
        wire::readFields(p, e.id, e.itemId, e.icon, e.quality, e.count, e.detailKind, e.title, e.description,
                         e.progress, e.goal, e.state, e.entryPoints);
    });
}

// The derived requests share this body, category first, and differ only in their message type.
void RewardEntryRequest::write(NetPackage* p) {
    p->writeInt(categoryId);
    p->writeInt(entryId);
}

void UpdateResResponse::read(NetPackage* p) {
    wire::readFields(p, text, packId);
}

void AchievementPointsReply::read(NetPackage* p) { points = p->readInt(); }

void ActivityPointsResponse::read(NetPackage* p) {
    boxes.clear();
    activities.clear();
    points = p->readInt();
    const uint32_t n = wire::readCount8(p, ActivityPointsBox::kWireSize, "ActivityPointsResponse");
    wire::readEach(p, n, boxes, [&](ActivityPointsBox& b) {
        wire::readFields(p, b.threshold, b.state, b.icon);
        (void)p->readByte();
        // Read apart from the other fields because a byte that is not kept precedes it; the 14
        // bytes of kWireSize include that byte.
        b.itemId = p->readInt();
    });
    // This count is a u32 with no limit but the bytes left: at 28 bytes for the smallest entry,
    // 280 bytes hold at most 10 activities.
    const uint32_t m = wire::checkCount(p, p->readInt(), ActivityPointsEntry::kLeastWireSize, 0xFFFFFFFFu,
                                        "ActivityPointsResponse");
    wire::readEach(p, m, activities, [&](ActivityPointsEntry& a) {
        wire::readFields(p, a.type, a.name, a.total, a.done, a.points, a.state, a.icon, a.quality, a.itemId, a.count,
                         a.extra);
    });
}

void SignInCalendarResponse::read(NetPackage* p) {
    wire::readFields(p, daysSigned, signedDays);
}

void SignInRewardResponse::read(NetPackage* p) {
    rewards.clear();
    const uint32_t n = wire::readSignedCount16(p, SignInReward::kLeastWireSize, "SignInRewardResponse");
    wire::readEach(p, n, rewards, [&](SignInReward& r) {
        // The string after these fields is read and dropped so that the next reward starts at its
        // own id.
        wire::readFields(p, r.id, r.text, r.state, r.itemId, r.icon, r.quality, r.count, r.detailKind);
        (void)p->readString();
    });
}

void OnLineBigRewardResponse::read(NetPackage* p) {
    gifts.clear();
    const uint32_t n = wire::readCount16(p, OnLineGiftInfo::kLeastWireSize, "OnLineBigRewardResponse");
    wire::readEach(p, n, gifts, [&](OnLineGiftInfo& g) {
        wire::readFields(p, g.itemId, g.icon, g.quality, g.count, g.detailKind, g.itemName, g.onlineTimeText,
                         g.giftState);
    });
}

}  // namespace quorvel
