// The player's missions (0x271b): the whole list once, then change batches
// (MissionChangeNotify) applied in place and re-sorted. Holds one reference
// per mission record.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class MissionChangeNotify;
class TaskListNotifyMission;

class TaskListNotifify : public ReplyOf<0x271b> {
public:
    ~TaskListNotifify() override;

    // Replaces the held missions; on a damaged body the list is left empty.
    void read(NetPackage* packet) override;

    void applyChanges(const MissionChangeNotify* changes);
    void sort();

    TaskListNotifyMission* findMission(uint32_t id) const;
    std::vector<TaskListNotifyMission*>::const_iterator findMissionPosition(uint32_t id) const;
    TaskListNotifyMission* findPreferredMission() const;
    TaskListNotifyMission* findOpenMission() const;
    int contains(const TaskListNotifyMission* mission) const;

    const std::vector<TaskListNotifyMission*>& getMissions() const { return m_missions; }
    std::vector<TaskListNotifyMission*>::const_iterator end() const { return m_missions.end(); }

    uint16_t count = 0;

    TaskListNotifify() = default;
    TaskListNotifify(const TaskListNotifify&) = delete;
    TaskListNotifify& operator=(const TaskListNotifify&) = delete;

private:
    void clear();
    // The held mission a change of id applies to, or end.
    std::vector<TaskListNotifyMission*>::iterator findForChange(uint32_t id);

    std::vector<TaskListNotifyMission*> m_missions;
};

}  // namespace quorvel
