#include "game/net/MissionRequests.h"

#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

void writeUnit(NetPackage* packet, const UnitId* id) {
    for (int i = 0; i < UnitId::kSize; ++i) packet->writeByte(id != nullptr ? id->getBytes()[i] : 0);
}

}  // namespace

void TakeMissionRequestTemplate::write(NetPackage* packet) { packet->writeInt(missionId); }

void MissionFinishRequest::write(NetPackage* packet) {
    packet->writeInt(missionId);
    writeUnit(packet, first);
    writeUnit(packet, second);
}

}  // namespace quorvel
