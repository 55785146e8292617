#include "game/net/RewardHubMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void PKRewardResponse::read(NetPackage* p) {
    categories.clear();
    const uint32_t n = wire::readCount16(p, RewardCategoryInfo::kWireSize, "PKRewardResponse");
    categories.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        RewardCategoryInfo c;
        c.id = p->readInt();
        c.picture = p->readInt();
        c.claimable = p->readByte();
        c.done = p->readByte();
        c.total = p->readByte();
        categories.push_back(c);
    }
    pointsMax = p->readInt();
}

void SUBRewardResponse::read(NetPackage* p) {
    entries.clear();
    (void)p->readInt();
    claimable = p->readByte();
    done = p->readByte();
    total = p->readByte();
    const uint32_t n = wire::readCount16(p, RewardEntryInfo::kLeastWireSize, "SUBRewardResponse");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        RewardEntryInfo e;
        e.id = p->readInt();
        e.itemId = p->readInt();
        e.icon = p->readInt();
        e.quality = p->readByte();
        e.count = p->readShort();
        e.detailKind = p->readByte();
        e.title = p->readString();
        e.description = p->readString();
        e.progress = p->readInt();
        e.goal = p->readInt();
        e.state = p->readByte();
        e.entryPoints = p->readInt();
        entries.push_back(std::move(e));
    }
}

void RewardEntryRequest::write(NetPackage* p) {
    p->writeInt(categoryId);
    p->writeInt(entryId);
}

void UpdateResResponse::read(NetPackage* p) {
    text = p->readString();
    packId = int32_t(p->readInt());
}

void AchievementPointsReply::read(NetPackage* p) { points = p->readInt(); }

void ActivityPointsResponse::read(NetPackage* p) {
    boxes.clear();
    activities.clear();
    points = p->readInt();
    const uint32_t n = wire::readCount8(p, ActivityPointsBox::kWireSize, "ActivityPointsResponse");
    boxes.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        ActivityPointsBox b;
        b.threshold = p->readInt();
        b.state = p->readByte();
        b.icon = p->readInt();
        (void)p->readByte();
        b.itemId = p->readInt();
        boxes.push_back(b);
    }
    const uint32_t m = wire::checkCount(p, p->readInt(), ActivityPointsEntry::kLeastWireSize, 0xFFFFFFFFu,
                                        "ActivityPointsResponse");
    activities.reserve(m);
    for (uint32_t i = 0; i < m && p->isValid(); ++i) {
        ActivityPointsEntry a;
        a.type = p->readInt();
        a.name = p->readString();
        a.total = p->readByte();
        a.done = p->readByte();
        a.points = p->readInt();
        a.state = p->readByte();
        a.icon = p->readInt();
        a.quality = p->readByte();
        a.itemId = p->readInt();
        a.count = p->readByte();
        a.extra = p->readInt();
        activities.push_back(std::move(a));
    }
}

void SignInCalendarResponse::read(NetPackage* p) {
    daysSigned = p->readShort();
    signedDays = p->readInt();
}

void SignInRewardResponse::read(NetPackage* p) {
    rewards.clear();
    const uint32_t n = wire::readSignedCount16(p, SignInReward::kLeastWireSize, "SignInRewardResponse");
    rewards.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        SignInReward r;
        r.id = p->readInt();
        r.text = p->readString();
        r.state = p->readByte();
        r.itemId = p->readInt();
        r.icon = p->readInt();
        r.quality = p->readByte();
        r.count = p->readShort();
        r.detailKind = p->readByte();
        (void)p->readString();
        rewards.push_back(std::move(r));
    }
}

void OnLineBigRewardResponse::read(NetPackage* p) {
    gifts.clear();
    const uint32_t n = wire::readCount16(p, OnLineGiftInfo::kLeastWireSize, "OnLineBigRewardResponse");
    gifts.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        OnLineGiftInfo g;
        g.itemId = p->readInt();
        g.icon = p->readInt();
        g.quality = int8_t(p->readByte());
        g.count = p->readShort();
        g.detailKind = p->readByte();
        g.itemName = p->readString();
        g.onlineTimeText = p->readString();
        g.giftState = p->readByte();
        gifts.push_back(std::move(g));
    }
}

void PKRewardResponse::clearDecoded() {
    categories.clear();
    pointsMax = 0;
}

void SUBRewardResponse::clearDecoded() {
    claimable = 0;
    done = 0;
    total = 0;
    entries.clear();
}

void ActivityPointsResponse::clearDecoded() {
    points = 0;
    boxes.clear();
    activities.clear();
}

void SignInRewardResponse::clearDecoded() { rewards.clear(); }

void OnLineBigRewardResponse::clearDecoded() { gifts.clear(); }

}  // namespace quorvel
