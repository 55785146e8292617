/*
 * Decodes the dungeon window's replies, mostly as some leading numbers and a counted list of
 * entries. The read() methods empty their lists first but do not test the packet at the end, so a
 * result counts only when decode() around them succeeds. The energy record is the exception: it
 * has its own decode() and changes only on success. Field order in each readFields call is the
 * wire order.
 */
#include "game/net/UnderCityReplies.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// A signed u32 count: 0 or below reads no entries.
uint32_t signedCount32(NetPackage* packet, uint32_t leastEntry, uint64_t most, const char* who) {
    // The sign is tested before widening: 0xFFFFFFFF is -1 and gives no entries, not a huge count.
    const int32_t n = int32_t(packet->readInt());
    return n <= 0 ? 0 : wire::checkCount(packet, uint64_t(n), leastEntry, most, who);
}

// For lists with no limit of their own; the bytes left in the packet still bound the count.
constexpr uint32_t kUnbounded = 0xFFFFFFFFu;

}  // namespace

void UnderCitiesResponse::read(NetPackage* packet) {
    entries.clear();
    // This count is unsigned, unlike those read by signedCount32(). An entry takes at least 2 + 3
    // + 48 + 2 + 4 + 3 = 62 bytes, so ten dungeons need 620.
    const uint32_t n = wire::checkCount(packet, packet->readInt(), kLeastEntry, kUnbounded, "UnderCitiesResponse");
    wire::readEach(packet, n, entries, [&](UnderCityEntry& e) {
        wire::readFields(packet, e.id, e.name, e.pictureId, e.requiredPower, e.minLevel, e.openHour, e.closeHour,
                         e.usedCount, e.totalCount, e.extraCount, e.detailValue, e.stars, e.levelLow, e.levelHigh);
        e.highlighted = packet->readByte() == 1;
        e.cleared = packet->readByte() == 1;
        wire::readFields(packet, e.resourcePackId, e.extraRewardText);
    });
    wire::readFields(packet, activeId, energy, energyMax, combatPower);
    canBuyEnergy = packet->readByte() == 1;
    canQuickClear = packet->readByte() == 1;
    wire::readFields(packet, activeName, countMode);
    // Only mode 1 carries this byte, so it is reset for the other modes.
    giftShown = 0;
    if (countMode == 1) {
        wire::readFields(packet, modeByte, sharedUsed, sharedTotal, sharedExtra);
        (void)packet->readByte();
        // The two challenge bytes are not inside the entries: they follow as one pair per dungeon,
        // in list order. Entries must not be sorted or dropped before this loop.
        for (UnderCityEntry& e : entries) {
            wire::readFields(packet, e.challengeShown, e.challengesDone);
        }
        giftShown = packet->readByte();
    }
    // These two are fixed values, not read from the packet.
    limit = kLimit;
    step = kStep;
}

bool UnderCitiesRecoverPowerResponse::decode(NetPackage* packet) {
    if (packet == nullptr) return false;
    // Everything is read into a fresh record and assigned only when the packet is still valid, so
    // a short body leaves the energy shown so far.
    UnderCitiesRecoverPowerResponse next;
    wire::readFields(packet, next.energy, next.energyMax);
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
    // The least size covers only what is on the wire; Drop::count is not and stays 0.
    const uint32_t n = signedCount32(packet, 4 + wire::kLeastString + 1 + 4, kMaxEntries, "UnderCitiesQueryResponse");
    wire::readEach(packet, n, drops, [&](Drop& d) {
        wire::readFields(packet, d.itemId, d.name, d.quality, d.icon);
    });
    // The skills' own count follows the last drop, so the drops must be read first even if only
    // skills are wanted.
    const uint32_t m =
        signedCount32(packet, 4 + 2 + 2 + 4 + 2 * wire::kLeastString, kMaxEntries, "UnderCitiesQueryResponse");
    wire::readEach(packet, m, skills, [&](Skill& s) {
        wire::readFields(packet, s.skillId, s.skillIcon, s.skillLevel, s.skillValue, s.skillText1, s.skillText2);
    });
}

void LegionUnderCityResponse::read(NetPackage* packet) {
    entries.clear();
    wire::readFields(packet, barValue, barMax);
    // Unlike the tab's list, a negative count here means an empty list, not a damaged body.
    const uint32_t n = signedCount32(packet, kLeastEntry, kUnbounded, "LegionUnderCityResponse");
    wire::readEach(packet, n, entries, [&](LegionUnderCityEntry& e) {
        wire::readFields(packet, e.id, e.name, e.dropId, e.minLevel, e.openHour, e.openMinute, e.stars, e.levelLow,
                         e.levelHigh, e.usedCount, e.totalCount, e.detailValue, e.settable, e.description, e.pictureId);
    });
}

void LegionUndercitySetInfoRespose::read(NetPackage* packet) {
    entries.clear();
    // The four settings come before the count and have no count of their own.
    for (uint32_t& v : values) v = packet->readInt();
    const uint32_t n = signedCount32(packet, 4 + 4 + wire::kLeastString, kUnbounded, "LegionUndercitySetInfoRespose");
    wire::readEach(packet, n, entries, [&](Entry& e) {
        wire::readFields(packet, e.first, e.second, e.text);
    });
}

void LegionUndercityRankResponse::read(NetPackage* packet) {
    entries.clear();
    // The 3 * 4 stands for the three numbers after the text; two more come before it.
    const uint32_t n =
        signedCount32(packet, 4 + 4 + wire::kLeastString + 3 * 4, kUnbounded, "LegionUndercityRankResponse");
    wire::readEach(packet, n, entries, [&](Entry& e) {
        wire::readFields(packet, e.first, e.second, e.text, e.third, e.fourth, e.fifth);
    });
}

// Puts both the four settings and the list back to their starting state.
void LegionUndercitySetInfoRespose::clearDecoded() {
    for (uint32_t& v : values) v = 0;
    entries.clear();
}

}  // namespace quorvel
