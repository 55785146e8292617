#include "game/net/TaskListMissionCon.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel {

void TaskListMissionCon::read(NetPackage* packet) {
    text = packet->readString();
    state = packet->readByte();
    sg2d::SGLog("Condition: %s", text.c_str());
}

}  // namespace quorvel
