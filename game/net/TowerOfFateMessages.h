// The tower of fate's messages (module 0x43): the whole tower (entry counts
// and every group of floors, one page each), one floor's detail, the entry
// into a floor, and the recall-reward texts. A reply's header flag 0 means
// its body as read here; any other flag a failure whose body starts with
// the server's text (for 0x4331 followed by a display kind), which the
// windows read themselves (readFailure).
//
//   quorvel::ReplyHolder<quorvel::TOFResponseToGlobalInfo> tower =
//       quorvel::decodeReply<quorvel::TOFResponseToGlobalInfo>(packet, msg::tof::kGlobalInfoReply);
//   if (tower) show(tower->groups);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::tof {
inline constexpr uint16_t kGlobalInfo = 0x4330, kGlobalInfoReply = 0x4331;
inline constexpr uint16_t kFloorDetail = 0x4332, kFloorDetailReply = 0x4333;
inline constexpr uint16_t kEnter = 0x4336, kEnterReply = 0x4337;
inline constexpr uint16_t kOtherReward = 0x4364;
// 0x4331's failure display kind that asks for a pop-up.
inline constexpr uint8_t kFailureInPopUp = 1;
}  // namespace msg::tof

using TOFRequestToGlobalInfo = FieldsRequest<msg::tof::kGlobalInfo>;

// A floor's detail, by floor id.
using TOFRequestToUnitFBDetail = FieldsRequest<msg::tof::kFloorDetail, uint32_t>;

// Enters a floor, by floor id.
using TOFRequstToEnterFB = FieldsRequest<msg::tof::kEnter, uint32_t>;

// Floor states.
inline constexpr uint8_t kTofLocked = 0;
inline constexpr uint8_t kTofOpen = 1;
inline constexpr uint8_t kTofOpenCyan = 2;

struct TOFFloor {
    uint32_t id = 0;
    std::string name;
    std::string statusText;
    uint32_t pictureNo = 0;
    uint8_t state = kTofLocked;
};

struct TOFGroup {
    uint8_t groupKind = 0;
    std::string groupName;
    std::vector<TOFFloor> floors;
};

class TOFResponseToGlobalInfo : public ReplyOf<msg::tof::kGlobalInfoReply> {
public:
    void read(NetPackage* packet) override;

    uint16_t entriesLeft = 0;
    uint16_t entriesTotal = 0;
    bool tipFlag = false;  // true hides the main window's tips
    std::vector<TOFGroup> groups;
};

// One reward of a floor's detail.
struct TOFFloorReward {
    uint32_t templateId = 0;
    std::string name;
    uint8_t kept1 = 0;
    uint32_t kept2 = 0;
};

class TOFResponseToUnitFBDetail : public ReplyOf<msg::tof::kFloorDetailReply> {
public:
    void read(NetPackage* packet) override;

    uint32_t floorId = 0;
    std::string floorName;
    uint16_t figure1 = 0;
    uint32_t figure2 = 0;
    std::string extraText;
    std::string noteText;
    uint32_t extraEntryCost = 0;
    std::vector<TOFFloorReward> rewards;
};

class TOFResponseToOtherReward : public ReplyOf<msg::tof::kOtherReward> {
public:
    void read(NetPackage* packet) override;

    std::string rewardText1;
    std::string rewardText2;
    std::string rewardText3;
};

// A failure body: the server's text and, for 0x4331, the display kind
// (withKind). False when the body is damaged.
struct TOFFailure {
    std::string message;
    uint8_t kind = 0;
};
[[nodiscard]] bool readTofFailure(NetPackage* packet, bool withKind, TOFFailure& out);

}  // namespace quorvel
