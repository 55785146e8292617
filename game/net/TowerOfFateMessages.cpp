/*
 * Decodes the tower's replies: groups with their floors, one floor's detail with its rewards, the
 * reward texts, and the failure body. Lists are emptied before reading and again if the packet
 * turns out damaged, so a partly read list is never left behind. The single fields keep whatever
 * was read.
 */
#include "game/net/TowerOfFateMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// A protocol string is at least its u16 length and the trailer byte.
constexpr uint32_t kLeastString = 3;
// 4 + 3 + 4 + 1 + 3 = 15 bytes, so ten floors need at least 150 bytes. Adding a field to the
// floor's wire form means changing this sum too.
constexpr uint32_t kLeastFloor = 4 + kLeastString + 4 + 1 + kLeastString;
// The last byte is the group's own floor count, which may be 0.
constexpr uint32_t kLeastGroup = 1 + kLeastString + 1;
constexpr uint32_t kLeastReward = 4 + kLeastString + 1 + 4;

}  // namespace

void TOFResponseToGlobalInfo::read(NetPackage* packet) {
    groups.clear();
    wire::readFields(packet, entriesLeft, entriesTotal);
    // Only the value 1 sets the flag; other values count as false.
    tipFlag = packet->readByte() == 1;
    const uint32_t groupCount = wire::readCount8(packet, kLeastGroup, "TOFResponseToGlobalInfo");
    for (uint32_t g = 0; g < groupCount && packet->isValid(); ++g) {
        TOFGroup group;
        wire::readFields(packet, group.groupKind, group.groupName);
        const uint32_t floorCount = wire::readCount8(packet, kLeastFloor, "TOFResponseToGlobalInfo");
        for (uint32_t f = 0; f < floorCount && packet->isValid(); ++f) {
            TOFFloor floor;
            wire::readFields(packet, floor.id, floor.name, floor.pictureNo, floor.state, floor.statusText);
            group.floors.push_back(std::move(floor));
        }
        // A group cut short is still added here; the validity test after the loop then drops all
        // groups.
        groups.push_back(std::move(group));
    }
    if (!packet->isValid()) groups.clear();
}

void TOFResponseToUnitFBDetail::read(NetPackage* packet) {
    rewards.clear();
    wire::readFields(packet, floorId, floorName, figure1, figure2, extraText, noteText, extraEntryCost);
    const uint32_t n = wire::readCount8(packet, kLeastReward, "TOFResponseToUnitFBDetail");
    wire::readEach(packet, n, rewards, [&](TOFFloorReward& r) {
        wire::readFields(packet, r.templateId, r.name, r.kept1, r.kept2);
    });
    if (!packet->isValid()) rewards.clear();
}

void TOFResponseToOtherReward::read(NetPackage* packet) {
    wire::readFields(packet, rewardText1, rewardText2, rewardText3);
}

// The kind byte is read only when withKind is set; otherwise kind is 0 and the byte is left
// unread.
bool readTofFailure(NetPackage* packet, bool withKind, TOFFailure& out) {
    out.message = packet->readString();
    out.kind = withKind ? packet->readByte() : 0;
    return packet->isValid();
}

}  // namespace quorvel
