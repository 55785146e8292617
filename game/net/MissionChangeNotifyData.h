// One change of the task list: op 0 adds its mission, op 1 updates the held
// mission of the same id, op 2 removes it (only the id and one byte are
// sent). The mission record is always created and released with the change.
#pragma once

#include <cstdint>

namespace quorvel {

class NetPackage;
class TaskListNotifyMission;

class MissionChangeNotifyData {
public:
    static constexpr uint8_t kAdd = 0;
    static constexpr uint8_t kUpdate = 1;
    static constexpr uint8_t kRemove = 2;
    // Least bytes on the wire: a removal.
    static constexpr uint32_t kLeastWireSize = 1 + 4 + 1;

    MissionChangeNotifyData();
    virtual void read(NetPackage* packet);
    virtual ~MissionChangeNotifyData();

    TaskListNotifyMission* getMission() const { return m_mission; }

    uint8_t op = 0;
    uint8_t extra = 0;

    MissionChangeNotifyData(const MissionChangeNotifyData&) = delete;
    MissionChangeNotifyData& operator=(const MissionChangeNotifyData&) = delete;

private:
    TaskListNotifyMission* m_mission;
};

}  // namespace quorvel
