#include "game/net/ActivityMessages.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void ActivityRecord::read(NetPackage* p) {
    id = p->readInt();
    iconId = p->readShort();
    name = p->readString();
    description = p->readString();
    extraText = p->readString();
    levelText = p->readString();
    joinKind = p->readByte();
    timeText = p->readString();
    spare = p->readByte();
    timesMax = p->readByte();
    timesCount = p->readByte();
    joinButtonStyle = p->readShort();
    rewardText = p->readString();
    rewards.valueA = p->readInt();
    rewards.valueB = p->readInt();
    const uint32_t n = wire::readCount8(p, ActivityRewardItem::kWireSize, "ActivityRecord");
    rewards.items.resize(n);
    for (ActivityRewardItem& item : rewards.items) {
        item.itemId = p->readInt();
        item.iconId = p->readInt();
        item.count = p->readShort();
        item.quality = p->readByte();
    }
    badge = p->readByte();
    timeMode = p->readByte();
    secondsLeft = p->readInt();
    timeThreshold = p->readInt();
}

void ActivityListResponse::read(NetPackage* p) {
    records.clear();
    const uint32_t n = wire::readCount16(p, ActivityRecord::kLeastWireSize, "ActivityListResponse");
    records.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        records.emplace_back();
        records.back().read(p);
    }
}

bool ActivityJoinReply::decode(NetPackage* p, uint8_t joinKind) {
    if (p == nullptr) return false;
    flag = p->getFlag();
    kind = joinKind;
    switch (joinKind) {
        case kJoinWalk:
            if (flag == 0) {
                mapId = p->readByte();
                x = p->readShort();
                y = p->readShort();
            } else {
                text = p->readString();
            }
            break;
        case kJoinWindow:
            if (flag == 0) {
                windowCode = p->readByte();
                windowPage = p->readByte();
            } else {
                text = p->readString();
            }
            break;
        case kJoinText: case kJoinTextToo:
            text = p->readString();
            asPopUp = p->readByte();
            break;
        case kJoinEvent6500: case kJoinWorldBoss: case kJoinEndlessTrial: case kJoinEvent7000:
        case kJoinWishingWell:
            if (flag != 0) text = p->readString();
            break;
        default:
            if (flag != 0) text = p->readString();
            break;
    }
    if (!p->isValid()) {
        sg2d::SGLogWarning("ActivityJoinReply: a kind-%d reply is damaged", int(joinKind));
        return false;
    }
    return true;
}

void ActivityListResponse::clearDecoded() { records.clear(); }

}  // namespace quorvel
