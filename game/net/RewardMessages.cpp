/*
 * Decodes the login day, update and recruiting rewards and the answers to their claims. List
 * counts are checked against the bytes left before entries are read. The claim and recruit replies
 * also handle a non-zero flag themselves, storing the server's text in errorText, while the other
 * two expect a body with flag 0.
 */
#include "game/net/RewardMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// A u32 count of the wire: no more entries than the bytes left can hold.
uint32_t readCount32(NetPackage* p, uint32_t leastEntrySize, const char* who) {
    return wire::checkCount(p, p->readInt(), leastEntrySize, 0xFFFFFFFFu, who);
}

}  // namespace

void LoginRewardInfo::read(NetPackage* p) {
    entries.clear();
    loginDay = p->readInt();
    const uint32_t n = readCount32(p, LoginDayReward::kLeastWireSize, "LoginRewardInfo");
    wire::readEach(p, n, entries, [&](LoginDayReward& day) {
        day.claimKey = p->readInt();
        // The whole count is checked: one the bytes cannot hold is a damaged list.
        const uint32_t items = readCount32(p, LoginRewardItem::kWireSize, "LoginRewardInfo");
        // Sized only after the check: at 12 bytes an item, 60 bytes left allow at most 5, so a
        // damaged count cannot cause a huge allocation.
        day.items.resize(items);
        for (LoginRewardItem& item : day.items) {
            wire::readFields(p, item.itemId, item.count, item.iconId, item.quality, item.detailKind);
        }
        // Follows the items on the wire, so it can be read only once all of them have been
        // consumed.
        day.claimable = p->readByte();
    });
}

void SlicedRewardInfo::read(NetPackage* p) {
    items.clear();
    state = p->readByte();
    const uint32_t n = wire::readCount16(p, SlicedRewardItem::kLeastWireSize, "SlicedRewardInfo");
    wire::readEach(p, n, items, [&](SlicedRewardItem& item) {
        wire::readFields(p, item.itemId, item.iconId, item.quality, item.count, item.detailKind, item.name);
    });
}

void RewardClaimResponse::read(NetPackage* p) {
    // decodeReply() gives no object for a non-zero flag, so the failure branch is reached only
    // when the reply is decoded directly.
    success = p->getFlag() == 0;
    if (!success) errorText = p->readString();
}

void RecruitResponse::read(NetPackage* p) {
    entries.clear();
    success = p->getFlag() == 0;
    if (!success) {
        errorText = p->readString();
        // An error body holds nothing after its text, so the recruit fields are not read.
        return;
    }
    wire::readFields(p, recruitText, firstFigure, secondFigure);
    const uint32_t n = wire::readCount16(p, RecruitRewardEntry::kLeastWireSize, "RecruitResponse");
    wire::readEach(p, n, entries, [&](RecruitRewardEntry& e) {
        wire::readFields(p, e.id, e.iconId, e.quality, e.goodsId, e.name, e.count, e.state);
    });
}

}  // namespace quorvel
