/*
 * Reads one mission condition and logs it, leaving a short packet for the caller to notice.
 */
#include "game/net/TaskListMissionCon.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void TaskListMissionCon::read(NetPackage* packet) {
    wire::readFields(packet, text, state);
    sg2d::SGLogDebug("TaskListMissionCon: condition \"%s\", state %d", text.c_str(), int(state));
}

}  // namespace quorvel
