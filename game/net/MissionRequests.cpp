/*
 * Writes the bodies of the mission requests, each starting with the mission id.
 */
#include "game/net/MissionRequests.h"

#include "game/net/FieldsRequest.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

void TakeMissionRequestTemplate::write(NetPackage* packet) { packet->writeInt(missionId); }

void MissionFinishRequest::write(NetPackage* packet) {
    packet->writeInt(missionId);
    // A null id still fills its eight bytes, so `second` keeps its place; with both null the body
    // is 4 + 8 + 8 = 20 bytes.
    fields::write(packet, first);
    fields::write(packet, second);
}

}  // namespace quorvel
