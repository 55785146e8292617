// The detail of a mission that can be accepted (0x2709): the same record as
// TaskListMissionDetailResponse, its state a u16, without the two last bytes.
#pragma once

#include "game/net/TaskListMissionDetailResponse.h"

namespace quorvel {

class TaskListMissionCanGetDetailResponse : public TaskListMissionDetailResponse {
public:
    static constexpr uint16_t kTypeField = 0x2709;

    TaskListMissionCanGetDetailResponse() : TaskListMissionDetailResponse(kTypeField) {}

    void read(NetPackage* packet) override;
};

}  // namespace quorvel
