#include "game/net/TaskListMissionCon.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel {

void TaskListMissionCon::read(NetPackage* packet) {
    text = packet->readString();
    state = packet->readByte();
    sg2d::SGLogDebug("TaskListMissionCon: condition \"%s\", state %d", text.c_str(), int(state));
}

}  // namespace quorvel
