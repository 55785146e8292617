/*
 * Fills the inherited mission record by calling the base class's field readers in a different
 * order.
 */
#include "game/net/TaskListMissionCanGetDetailResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void TaskListMissionCanGetDetailResponse::read(NetPackage* packet) {
    clear();
    missionId = packet->readInt();
    readName(packet);
    state = packet->readShort();
    // The description comes before the text and conditions here; the base reply has it after both.
    readDescription(packet);
    readText(packet);
    firstConditions = readConditions(packet);
    secondConditions = readConditions(packet);
    readNumbers(packet);
    firstRewards = readRewards(packet);
    secondRewards = readRewards(packet);
    if (!packet->isValid()) {
        clear();
    }
}

}  // namespace quorvel
