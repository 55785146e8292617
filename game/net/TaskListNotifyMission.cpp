/*
 * Reads one mission from the wire and copies one mission over another. The two condition lists
 * hold retained pointers, so each path that replaces them releases the old records, and the
 * destructor releases the last ones. firstConditionDone is not on the wire: it is worked out while
 * reading and copied along with the rest.
 */
#include "game/net/TaskListNotifyMission.h"

#include "game/net/NetPackage.h"
#include "game/net/TaskListMissionCon.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

TaskListNotifyMission::~TaskListNotifyMission() {
    wire::releaseEach(m_firstConditions);
    wire::releaseEach(m_secondConditions);
}

bool TaskListNotifyMission::readConditions(NetPackage* packet, std::vector<TaskListMissionCon*>& list) {
    uint32_t n = wire::readCount8(packet, TaskListMissionCon::kLeastWireSize, "TaskListNotifyMission");
    wire::readEachNew(packet, n, list);
    return packet->isValid();
}

void TaskListNotifyMission::read(NetPackage* packet) {
    // Old conditions go first, so the same object can be read again without keeping earlier ones.
    wire::releaseEach(m_firstConditions);
    wire::releaseEach(m_secondConditions);
    firstConditionDone = false;
    wire::readFields(packet, missionId, firstState, secondState, thirdState, fourthState, name);
    readConditions(packet, m_firstConditions);
    // Only the front condition of the first list counts: states 1, 0 give true, 0, 1 give false,
    // and an empty list gives false.
    firstConditionDone = !m_firstConditions.empty() && m_firstConditions.front()->state == 1;
    readConditions(packet, m_secondConditions);
    fifthState = packet->readByte();
    target.read(packet);
    closingNumber = packet->readShort();
}

void TaskListNotifyMission::copyFrom(const TaskListNotifyMission& other) {
    // A self-copy has nothing to change.
    if (&other == this) {
        return;
    }
    missionId = other.missionId;
    firstState = other.firstState;
    secondState = other.secondState;
    thirdState = other.thirdState;
    fourthState = other.fourthState;
    fifthState = other.fifthState;
    name = other.name;
    // retain the new ones before the old go, in case they are the same records
    for (TaskListMissionCon* c : other.m_firstConditions) {
        c->retain();
    }
    for (TaskListMissionCon* c : other.m_secondConditions) {
        c->retain();
    }
    wire::releaseEach(m_firstConditions);
    wire::releaseEach(m_secondConditions);
    // Copies pointers only; the references taken above now belong to this mission, and both
    // missions share the condition records.
    m_firstConditions = other.m_firstConditions;
    m_secondConditions = other.m_secondConditions;
    target = other.target;
    closingNumber = other.closingNumber;
    firstConditionDone = other.firstConditionDone;
}

}  // namespace quorvel
