// The mission requests: accept, give up, the two detail queries and publish
// carry the mission id; hand-in carries it and two unit ids (eight zero
// bytes each when not given).
//
//   quorvel::TakeMissionRequestTemplate r(quorvel::kMissionAccept, id);
//   quorvel::SendHandler::sendRequest(&r);
#pragma once

#include <cstdint>

#include "game/net/MessageTypes.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListMissionCanGetDetailResponse.h"
#include "game/net/Request.h"

namespace quorvel {

class UnitId;

inline constexpr uint16_t kMissionAccept = 0x2702;
inline constexpr uint16_t kMissionAcceptReply = 0x2703;
inline constexpr uint16_t kMissionGiveUp = 0x2704;
inline constexpr uint16_t kMissionGiveUpReply = 0x2705;
inline constexpr uint16_t kMissionHandIn = 0x2706;
inline constexpr uint16_t kMissionHandInReply = 0x2707;
inline constexpr uint16_t kMissionOfferedDetail = 0x2708;
inline constexpr uint16_t kMissionOfferedDetailReply = TaskListMissionCanGetDetailResponse::kTypeField;
inline constexpr uint16_t kMissionTakenDetail = 0x270f;
inline constexpr uint16_t kMissionTakenDetailReply = TaskListMissionDetailResponse::kTypeField;
inline constexpr uint16_t kMissionPublishReply = 0x3838;
inline constexpr uint16_t kGuideTagReply = msg::kGuideTags;

class TakeMissionRequestTemplate : public Request {
public:
    TakeMissionRequestTemplate(uint16_t type, uint32_t missionId) : Request(type), missionId(missionId) {}
    void write(NetPackage* packet) override;

    uint32_t missionId;
};

class MissionFinishRequest : public Request {
public:
    // The unit ids are not owned; null writes eight zero bytes.
    MissionFinishRequest(uint32_t missionId, const UnitId* first, const UnitId* second)
        : Request(kMissionHandIn), missionId(missionId), first(first), second(second) {}
    void write(NetPackage* packet) override;

    uint32_t missionId;
    const UnitId* first;
    const UnitId* second;
};

}  // namespace quorvel
