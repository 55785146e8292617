#include "game/net/TowerOfFateMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

// A protocol string is at least its u16 length and the trailer byte.
constexpr uint32_t kLeastString = 3;
constexpr uint32_t kLeastFloor = 4 + kLeastString + 4 + 1 + kLeastString;
constexpr uint32_t kLeastGroup = 1 + kLeastString + 1;
constexpr uint32_t kLeastReward = 4 + kLeastString + 1 + 4;

}  // namespace

void TOFResponseToGlobalInfo::read(NetPackage* packet) {
    groups.clear();
    entriesLeft = packet->readShort();
    entriesTotal = packet->readShort();
    tipFlag = packet->readByte() == 1;
    const uint32_t groupCount = wire::readCount8(packet, kLeastGroup, "TOFResponseToGlobalInfo");
    for (uint32_t g = 0; g < groupCount && packet->isValid(); ++g) {
        TOFGroup group;
        group.groupKind = packet->readByte();
        group.groupName = packet->readString();
        const uint32_t floorCount = wire::readCount8(packet, kLeastFloor, "TOFResponseToGlobalInfo");
        for (uint32_t f = 0; f < floorCount && packet->isValid(); ++f) {
            TOFFloor floor;
            floor.id = packet->readInt();
            floor.name = packet->readString();
            floor.pictureNo = packet->readInt();
            floor.state = packet->readByte();
            floor.statusText = packet->readString();
            group.floors.push_back(std::move(floor));
        }
        groups.push_back(std::move(group));
    }
    if (!packet->isValid()) groups.clear();
}

void TOFResponseToUnitFBDetail::read(NetPackage* packet) {
    rewards.clear();
    floorId = packet->readInt();
    floorName = packet->readString();
    figure1 = packet->readShort();
    figure2 = packet->readInt();
    extraText = packet->readString();
    noteText = packet->readString();
    extraEntryCost = packet->readInt();
    const uint32_t n = wire::readCount8(packet, kLeastReward, "TOFResponseToUnitFBDetail");
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        TOFFloorReward r;
        r.templateId = packet->readInt();
        r.name = packet->readString();
        r.kept1 = packet->readByte();
        r.kept2 = packet->readInt();
        rewards.push_back(std::move(r));
    }
    if (!packet->isValid()) rewards.clear();
}

void TOFResponseToOtherReward::read(NetPackage* packet) {
    rewardText1 = packet->readString();
    rewardText2 = packet->readString();
    rewardText3 = packet->readString();
}

bool readTofFailure(NetPackage* packet, bool withKind, TOFFailure& out) {
    out.message = packet->readString();
    out.kind = withKind ? packet->readByte() : 0;
    return packet->isValid();
}

}  // namespace quorvel
