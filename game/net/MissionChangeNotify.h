// A batch of task list changes (0x271c), applied in order by
// TaskListNotifify::applyChanges and then dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class MissionChangeNotifyData;

class MissionChangeNotify : public ReplyOf<0x271c> {
public:
    ~MissionChangeNotify() override;

    void read(NetPackage* packet) override;

    const std::vector<MissionChangeNotifyData*>& getChanges() const { return m_changes; }

    MissionChangeNotify() = default;
    MissionChangeNotify(const MissionChangeNotify&) = delete;
    MissionChangeNotify& operator=(const MissionChangeNotify&) = delete;

private:
    void clear();

    std::vector<MissionChangeNotifyData*> m_changes;  // owned
};

}  // namespace quorvel
