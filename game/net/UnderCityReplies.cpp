#include "game/net/UnderCityReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

// A signed u32 count: 0 or below reads no entries.
uint32_t signedCount32(NetPackage* packet, uint32_t leastEntry, uint64_t most, const char* who) {
    const int32_t n = int32_t(packet->readInt());
    return n <= 0 ? 0 : wire::checkCount(packet, uint64_t(n), leastEntry, most, who);
}

constexpr uint32_t kUnbounded = 0xFFFFFFFFu;

}  // namespace

void UnderCitiesResponse::read(NetPackage* packet) {
    entries.clear();
    const uint32_t n = wire::checkCount(packet, packet->readInt(), kLeastEntry, kUnbounded, "UnderCitiesResponse");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        UnderCityEntry e;
        e.id = packet->readShort();
        e.name = packet->readString();
        e.pictureId = packet->readInt();
        e.requiredPower = packet->readInt();
        e.minLevel = packet->readInt();
        e.openHour = packet->readInt();
        e.closeHour = packet->readInt();
        e.usedCount = packet->readInt();
        e.totalCount = packet->readInt();
        e.extraCount = packet->readInt();
        e.detailValue = packet->readInt();
        e.stars = packet->readInt();
        e.levelLow = packet->readInt();
        e.levelHigh = packet->readInt();
        e.highlighted = packet->readByte() == 1;
        e.cleared = packet->readByte() == 1;
        e.resourcePackId = packet->readInt();
        e.extraRewardText = packet->readString();
        entries.push_back(std::move(e));
    }
    activeId = int32_t(packet->readInt());
    energy = packet->readInt();
    energyMax = packet->readInt();
    combatPower = packet->readInt();
    canBuyEnergy = packet->readByte() == 1;
    canQuickClear = packet->readByte() == 1;
    activeName = packet->readString();
    countMode = packet->readInt();
    giftShown = 0;
    if (countMode == 1) {
        modeByte = packet->readByte();
        sharedUsed = packet->readByte();
        sharedTotal = packet->readByte();
        sharedExtra = packet->readByte();
        (void)packet->readByte();
        for (UnderCityEntry& e : entries) {
            e.challengeShown = packet->readByte();
            e.challengesDone = packet->readByte();
        }
        giftShown = packet->readByte();
    }
    limit = kLimit;
    step = kStep;
}

bool UnderCitiesRecoverPowerResponse::decode(NetPackage* packet) {
    if (packet == nullptr) return false;
    UnderCitiesRecoverPowerResponse next;
    next.energy = packet->readInt();
    next.energyMax = packet->readInt();
    next.secondsToNext = float(packet->readInt());
    next.pointsPerRecovery = packet->readInt();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("UnderCitiesRecoverPowerResponse: a short energy record dropped");
        return false;
    }
    *this = next;
    return true;
}

void UnderCitiesQueryResponse::read(NetPackage* packet) {
    drops.clear();
    skills.clear();
    const uint32_t n = signedCount32(packet, 4 + wire::kLeastString + 1 + 4, kMaxEntries, "UnderCitiesQueryResponse");
    drops.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Drop d;
        d.itemId = packet->readInt();
        d.name = packet->readString();
        d.quality = int8_t(packet->readByte());
        d.icon = packet->readInt();
        drops.push_back(std::move(d));
    }
    const uint32_t m =
        signedCount32(packet, 4 + 2 + 2 + 4 + 2 * wire::kLeastString, kMaxEntries, "UnderCitiesQueryResponse");
    skills.reserve(m);
    for (uint32_t i = 0; i < m && packet->isValid(); ++i) {
        Skill s;
        s.skillId = packet->readInt();
        s.skillIcon = packet->readShort();
        s.skillLevel = packet->readShort();
        s.skillValue = packet->readInt();
        s.skillText1 = packet->readString();
        s.skillText2 = packet->readString();
        skills.push_back(std::move(s));
    }
}

void LegionUnderCityResponse::read(NetPackage* packet) {
    entries.clear();
    barValue = packet->readInt();
    barMax = packet->readInt();
    const uint32_t n = signedCount32(packet, kLeastEntry, kUnbounded, "LegionUnderCityResponse");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        LegionUnderCityEntry e;
        e.id = packet->readInt();
        e.name = packet->readString();
        e.dropId = packet->readInt();
        e.minLevel = packet->readInt();
        e.openHour = packet->readInt();
        e.openMinute = packet->readInt();
        e.stars = packet->readInt();
        e.levelLow = packet->readInt();
        e.levelHigh = packet->readInt();
        e.usedCount = packet->readInt();
        e.totalCount = packet->readInt();
        e.detailValue = packet->readInt();
        e.settable = packet->readByte();
        e.description = packet->readString();
        e.pictureId = packet->readInt();
        entries.push_back(std::move(e));
    }
}

void LegionUndercitySetInfoRespose::read(NetPackage* packet) {
    entries.clear();
    for (uint32_t& v : values) v = packet->readInt();
    const uint32_t n = signedCount32(packet, 4 + 4 + wire::kLeastString, kUnbounded, "LegionUndercitySetInfoRespose");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Entry e;
        e.first = packet->readInt();
        e.second = packet->readInt();
        e.text = packet->readString();
        entries.push_back(std::move(e));
    }
}

void LegionUndercityRankResponse::read(NetPackage* packet) {
    entries.clear();
    const uint32_t n =
        signedCount32(packet, 4 + 4 + wire::kLeastString + 3 * 4, kUnbounded, "LegionUndercityRankResponse");
    entries.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Entry e;
        e.first = packet->readInt();
        e.second = packet->readInt();
        e.text = packet->readString();
        e.third = packet->readInt();
        e.fourth = packet->readInt();
        e.fifth = packet->readInt();
        entries.push_back(std::move(e));
    }
}

void UnderCitiesResponse::clearDecoded() {
    entries.clear();
    activeId = -1;
    activeName.clear();
    energy = 0;
    energyMax = 1;
    combatPower = 0;
    canBuyEnergy = false;
    canQuickClear = false;
    countMode = 0;
    modeByte = 0;
    sharedUsed = 0;
    sharedTotal = 0;
    sharedExtra = 0;
    giftShown = 0;
    limit = 0;
    step = 0;
}

void UnderCitiesQueryResponse::clearDecoded() {
    drops.clear();
    skills.clear();
}

void LegionUnderCityResponse::clearDecoded() {
    barValue = 0;
    barMax = 0;
    entries.clear();
}

void LegionUndercitySetInfoRespose::clearDecoded() {
    for (uint32_t& v : values) v = 0;
    entries.clear();
}

void LegionUndercityRankResponse::clearDecoded() { entries.clear(); }

}  // namespace quorvel
