#include "game/net/DungeonGoalReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

// A u8 count of rewards and the rewards; stops at the first short one (the
// packet is then invalid and the decode fails).
void readRewards(NetPackage* packet, std::vector<RewardItemRecord>& out, const char* who) {
    out.clear();
    const uint32_t n = wire::readCount8(packet, RewardItemRecord::kMinWireSize, who);
    out.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        RewardItemRecord r;
        if (!r.read(packet)) return;
        out.push_back(std::move(r));
    }
}

void readGoals(NetPackage* packet, std::vector<SettingGoalRecord>& out) {
    out.clear();
    const uint32_t n = wire::readCount8(packet, SettingGoalRecord::kLeastWire, "UnderCitySettingResponse");
    out.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        SettingGoalRecord g;
        g.pictureId = int32_t(packet->readInt());
        g.description = packet->readString();
        g.completed = packet->readByte();
        readRewards(packet, g.rewards, "UnderCitySettingResponse");
        out.push_back(std::move(g));
    }
}

}  // namespace

void UnderCitySettingResponse::read(NetPackage* packet) {
    challengeValue = packet->readInt();
    readGoals(packet, normalGoals);
    readGoals(packet, challengeGoals);
    name = packet->readString();
}

void ShareRewardListResponse::read(NetPackage* packet) {
    entries.clear();
    const uint32_t n = wire::readCount8(packet, ShareRewardEntry::kLeastWire, "ShareRewardListResponse");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        ShareRewardEntry e;
        e.title = packet->readString();
        e.text = packet->readString();
        readRewards(packet, e.rewards, "ShareRewardListResponse");
        entries.push_back(std::move(e));
    }
}

void ShareRewardListResponse::clearDecoded() { entries.clear(); }

void UnderCitySettingResponse::clearDecoded() {
    challengeValue = 0;
    normalGoals.clear();
    challengeGoals.clear();
    name.clear();
}

}  // namespace quorvel
