// The detail of an accepted mission (0x2710). TaskListMissionCanGetDetailResponse
// fills the same record from the other wire order. Condition and reward
// arrays exist only when their count is not zero.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/Response.h"

namespace sg2d {
class SGArray;
}

namespace quorvel {

class TaskListMissionDetailResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x2710;

    TaskListMissionDetailResponse() : Response(kTypeField) {}
    ~TaskListMissionDetailResponse() override;

    void read(NetPackage* packet) override;

    uint32_t missionId = 0;
    std::string name;
    uint16_t state = 0;
    std::string text;
    std::string description;
    sg2d::SGArray* firstConditions = nullptr;   // of TaskListMissionCon
    sg2d::SGArray* secondConditions = nullptr;  // of TaskListMissionCon
    uint32_t numbers[6] = {};
    sg2d::SGArray* firstRewards = nullptr;   // of MissionRewardProp
    sg2d::SGArray* secondRewards = nullptr;  // of MissionRewardProp
    uint8_t firstByte = 0;
    uint8_t secondByte = 0;

    TaskListMissionDetailResponse(const TaskListMissionDetailResponse&) = delete;
    TaskListMissionDetailResponse& operator=(const TaskListMissionDetailResponse&) = delete;

protected:
    explicit TaskListMissionDetailResponse(uint16_t type) : Response(type) {}

    void clear();
    void readName(NetPackage* packet);
    void readText(NetPackage* packet);
    void readDescription(NetPackage* packet);
    static sg2d::SGArray* readConditions(NetPackage* packet);
    static sg2d::SGArray* readRewards(NetPackage* packet);
    void readNumbers(NetPackage* packet);
};

}  // namespace quorvel
