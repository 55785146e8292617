#include "game/net/RewardMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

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
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        LoginDayReward day;
        day.claimKey = p->readInt();
        // The whole count is checked: one the bytes cannot hold is a damaged list.
        const uint32_t items = readCount32(p, LoginRewardItem::kWireSize, "LoginRewardInfo");
        day.items.resize(items);
        for (LoginRewardItem& item : day.items) {
            item.itemId = p->readInt();
            item.count = p->readShort();
            item.iconId = p->readInt();
            item.quality = p->readByte();
            item.detailKind = p->readByte();
        }
        day.claimable = p->readByte();
        entries.push_back(std::move(day));
    }
}

void SlicedRewardInfo::read(NetPackage* p) {
    items.clear();
    state = p->readByte();
    const uint32_t n = wire::readCount16(p, SlicedRewardItem::kLeastWireSize, "SlicedRewardInfo");
    items.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        SlicedRewardItem item;
        item.itemId = p->readInt();
        item.iconId = p->readInt();
        item.quality = p->readByte();
        item.count = p->readShort();
        item.detailKind = p->readByte();
        item.name = p->readString();
        items.push_back(std::move(item));
    }
}

void RewardClaimResponse::read(NetPackage* p) {
    success = p->getFlag() == 0;
    if (!success) errorText = p->readString();
}

void RecruitResponse::read(NetPackage* p) {
    entries.clear();
    success = p->getFlag() == 0;
    if (!success) {
        errorText = p->readString();
        return;
    }
    recruitText = p->readString();
    firstFigure = p->readShort();
    secondFigure = p->readShort();
    const uint32_t n = wire::readCount16(p, RecruitRewardEntry::kLeastWireSize, "RecruitResponse");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        RecruitRewardEntry e;
        e.id = p->readShort();
        e.iconId = p->readInt();
        e.quality = p->readByte();
        e.goodsId = p->readInt();
        e.name = p->readString();
        e.count = p->readShort();
        e.state = p->readByte();
        entries.push_back(std::move(e));
    }
}

void SlicedRewardInfo::clearDecoded() {
    state = 0;
    items.clear();
}

void RecruitResponse::clearDecoded() {
    success = false;
    errorText.clear();
    recruitText.clear();
    firstFigure = 0;
    secondFigure = 0;
    entries.clear();
}

}  // namespace quorvel
