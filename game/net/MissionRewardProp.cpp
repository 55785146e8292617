/*
 * Decodes one mission reward from a packet, field by field in wire order.
 */
#include "game/net/MissionRewardProp.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"
#include "game/net/WireFields.h"

namespace quorvel {

MissionRewardProp::MissionRewardProp() = default;
MissionRewardProp::~MissionRewardProp() = default;

void MissionRewardProp::read(NetPackage* packet) {
    // readUnitId returns null when the eight id bytes cannot be read, so unitId may be empty
    // afterwards.
    unitId.reset(packet->readUnitId());
    wire::readFields(packet, templateNumber, firstByte, itemName);
    sg2d::SGLog("MissionRewardProp: Prop name:%s", itemName.c_str());
    wire::readFields(packet, count, secondByte, thirdByte);
}

}  // namespace quorvel
