// One mission of the player's task list, shared by reference count between
// the list and the change records that carry it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGObject.h"
#include "game/net/MissionFindNextPos.h"

namespace quorvel {

class NetPackage;
class TaskListMissionCon;

class TaskListNotifyMission : public sg2d::SGObject {
public:
    // Least bytes on the wire: every string empty, no conditions, no target.
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 3 + 1 + 1 + 1 + MissionFindNextPos::kLeastWireSize + 2;

    TaskListNotifyMission() = default;
    ~TaskListNotifyMission() override;

    virtual void read(NetPackage* packet);
    // Every value of other: id, states, name, both condition lists (shared
    // records), target, closing number and firstConditionDone.
    void copyFrom(const TaskListNotifyMission& other);

    const std::vector<TaskListMissionCon*>& getFirstConditions() const { return m_firstConditions; }
    const std::vector<TaskListMissionCon*>& getSecondConditions() const { return m_secondConditions; }

    uint32_t missionId = 0;
    uint8_t firstState = 0;
    uint8_t secondState = 0;
    uint8_t thirdState = 0;
    uint8_t fourthState = 0;
    std::string name;
    uint8_t fifthState = 0;
    MissionFindNextPos target;
    uint16_t closingNumber = 0;
    bool firstConditionDone = false;

    TaskListNotifyMission(const TaskListNotifyMission&) = delete;
    TaskListNotifyMission& operator=(const TaskListNotifyMission&) = delete;

private:
    static bool readConditions(NetPackage* packet, std::vector<TaskListMissionCon*>& list);

    std::vector<TaskListMissionCon*> m_firstConditions;   // each retained
    std::vector<TaskListMissionCon*> m_secondConditions;  // each retained
};

}  // namespace quorvel
