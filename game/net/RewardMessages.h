// The reward windows' messages: the seven login days (0x531f / 0x5320,
// claimed with 0x5321 / 0x5322), the reward for downloading the rest of the
// game (0x5318 / 0x5319, claimed with 0x531a / 0x531b) and the recruiting
// rewards (0x4c4a / 0x4c4b, claimed with 0x4c4c / 0x4c4d). Every decoder is
// bounded: a count the bytes left cannot hold fails the decode, and a
// failed decode is an error reply to its window.
//
//   quorvel::ReplyHolder<quorvel::LoginRewardInfo> days =
//       quorvel::decodeReply<quorvel::LoginRewardInfo>(packet, quorvel::LoginRewardInfo::kTypeField, &text);
//   quorvel::GetRecruitRewardRequset claim(entry.id);
//   quorvel::SendHandler::sendRequest(&claim);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ItemRequests.h"
#include "game/net/MessageTypes.h"
#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::rewards {
inline constexpr uint16_t kUpdateNotice = msg::kStripGiftIcon;
inline constexpr uint16_t kUpdateQuery = 0x5318, kUpdateList = 0x5319;
inline constexpr uint16_t kUpdateClaim = 0x531a, kUpdateClaimed = 0x531b;
inline constexpr uint16_t kLoginNotice = msg::kLoginRewardReady;
inline constexpr uint16_t kLoginQuery = 0x531f, kLoginList = 0x5320;
inline constexpr uint16_t kLoginClaim = 0x5321, kLoginClaimed = 0x5322;
inline constexpr uint16_t kRecruitQuery = 0x4c4a, kRecruitInfo = 0x4c4b;
inline constexpr uint16_t kRecruitClaim = 0x4c4c, kRecruitClaimed = 0x4c4d;
}  // namespace msg::rewards

// One reward of a login day.
struct LoginRewardItem {
    static constexpr uint32_t kWireSize = 4 + 2 + 4 + 1 + 1;
    uint32_t itemId = 0;
    uint16_t count = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    uint8_t detailKind = 0;
};

struct LoginDayReward {
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 1;
    static constexpr uint8_t kClaimable = 1;
    uint32_t claimKey = 0;
    std::vector<LoginRewardItem> items;
    uint8_t claimable = 0;
};

// 0x5320 with flag 0: u32 login day (from 1), u32 n, n days.
class LoginRewardInfo : public ReplyOf<msg::rewards::kLoginList> {
public:
    void read(NetPackage* packet) override;

    uint32_t loginDay = 0;
    std::vector<LoginDayReward> entries;
};

// One reward of the update.
struct SlicedRewardItem {
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 1 + 2 + 1 + 3;
    uint32_t itemId = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint8_t detailKind = 0;
    std::string name;
};

// 0x5319 with flag 0: u8 state, u16 n, n items.
class SlicedRewardInfo : public ReplyOf<msg::rewards::kUpdateList, SlicedRewardInfo> {
public:
    // The state: what the window offers.
    static constexpr uint8_t kToDownload = 0, kClaimable = 1;
    void read(NetPackage* packet) override;

    uint8_t state = 0;
    std::vector<SlicedRewardItem> items;
};

// A claim's answer (0x5322, 0x531b, 0x4c4d): nothing on success, the
// server's text otherwise.
class RewardClaimResponse : public Response {
public:
    explicit RewardClaimResponse(uint16_t type = msg::rewards::kLoginClaimed) : Response(type) {}
    void read(NetPackage* packet) override;

    bool success = false;
    std::string errorText;
};

struct RecruitRewardEntry {
    static constexpr uint32_t kLeastWireSize = 2 + 4 + 1 + 4 + 3 + 2 + 1;
    enum State : uint8_t { kLocked = 0, kClaimable = 1, kClaimed = 2 };
    uint16_t id = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    uint32_t goodsId = 0;
    std::string name;
    uint16_t count = 0;
    uint8_t state = 0;
};

// 0x4c4a: no body.
using RecruitRequest = FieldsRequest<msg::rewards::kRecruitQuery>;

// 0x4c4b: on success the recruit text, two figures, u16 n, n entries; the
// server's text otherwise.
class RecruitResponse : public ReplyOf<msg::rewards::kRecruitInfo, RecruitResponse> {
public:
    void read(NetPackage* packet) override;

    bool success = false;
    std::string errorText;
    std::string recruitText;
    uint16_t firstFigure = 0;
    uint16_t secondFigure = 0;
    std::vector<RecruitRewardEntry> entries;
};

// 0x4c4c: the entry's id, widened to u32.
class GetRecruitRewardRequset : public U32Request {
public:
    static constexpr uint16_t kType = msg::rewards::kRecruitClaim;
    explicit GetRecruitRewardRequset(uint32_t rewardId) : U32Request(kType, rewardId) {}
    uint32_t getRewardId() const { return value; }
    void setRewardId(uint32_t id) { value = id; }
};

class GetRecruitRewardResponse : public RewardClaimResponse {
public:
    static constexpr uint16_t kTypeField = msg::rewards::kRecruitClaimed;
    GetRecruitRewardResponse() : RewardClaimResponse(kTypeField) {}
};

}  // namespace quorvel
