/*
 * Decodes the two replies by clearing their lists and refilling them in wire order. Nothing but
 * the counts separates one part of a body from the next, so a read moved out of order would shift
 * everything after it. Both replies share readRewards(), which runs within the reading of each
 * goal or entry, since reward lists lie nested inside the outer list.
 */
#include "game/net/DungeonGoalReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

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
    wire::readEach(packet, n, out, [&](SettingGoalRecord& g) {
        wire::readFields(packet, g.pictureId, g.description, g.completed);
        // The rewards belong to the goal just read and must be consumed before the next goal's
        // picture id.
        readRewards(packet, g.rewards, "UnderCitySettingResponse");
    });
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
    wire::readEach(packet, n, entries, [&](ShareRewardEntry& e) {
        wire::readFields(packet, e.title, e.text);
        readRewards(packet, e.rewards, "ShareRewardListResponse");
    });
}

}  // namespace quorvel
