#include "game/net/MissionRewardProp.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

MissionRewardProp::MissionRewardProp() = default;
MissionRewardProp::~MissionRewardProp() = default;

void MissionRewardProp::read(NetPackage* packet) {
    unitId.reset(packet->readUnitId());
    templateNumber = packet->readShort();
    firstByte = packet->readByte();
    itemName = packet->readString();
    sg2d::SGLog("MissionRewardProp: Prop name:%s", itemName.c_str());
    count = packet->readShort();
    secondByte = packet->readByte();
    thirdByte = packet->readByte();
}

}  // namespace quorvel
