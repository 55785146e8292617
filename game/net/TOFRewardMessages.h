// The tower of fate's two reward windows' messages (module 0x43): the
// progress reward asked with 0x433b and answered by 0x433c (its text, one
// item and whether it can be claimed now), its claim 0x433d answered by
// 0x433e (nothing on success), and the recall reward asked with the
// bodiless 0x4363, answered by 0x4364 (TOFResponseToOtherReward). A reply
// with a non-zero header flag carries only the server's text.
//
//   quorvel::ReplyHolder<quorvel::TOFProgressRewardResponse> reward =
//       quorvel::decodeReply<quorvel::TOFProgressRewardResponse>(packet, msg::tof::kProgressRewardReply);
#pragma once

#include <cstdint>
#include <string>

#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"
#include "game/net/TowerOfFateMessages.h"

namespace quorvel {

class NetPackage;

namespace msg::tof {
inline constexpr uint16_t kProgressRewardReply = 0x433c, kProgressClaimReply = 0x433e;
inline constexpr uint16_t kOtherRewardQuery = 0x4363;
}  // namespace msg::tof

class TOFProgressRewardResponse : public ReplyOf<msg::tof::kProgressRewardReply> {
public:
    void read(NetPackage* packet) override;

    std::string text;
    uint8_t claimable = 0;
    uint32_t itemId = 0;
    uint32_t count = 0;
    uint16_t iconId = 0;
    uint32_t quality = 0;
};

using TOFRequestToOtherReward = FieldsRequest<msg::tof::kOtherRewardQuery>;

}  // namespace quorvel
