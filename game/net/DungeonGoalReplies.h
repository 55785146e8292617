// The dungeon settings and the share-for-reward messages: a dungeon's goals
// in its normal and its challenge mode (0x4370 asks, 0x4371 answers) and
// the list of share rewards (0x4372 asks, 0x4373 answers; 0x4374 claims,
// unanswered). Each reply is decoded whole through decode(): a body that
// ends early, or a count its bytes cannot hold, fails, and the window takes
// it as a refusal.
//
//   quorvel::ReplyHolder<quorvel::UnderCitySettingResponse> s =
//       quorvel::decodeReply<quorvel::UnderCitySettingResponse>(packet, quorvel::msg::dungeons::kSettingReply);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"
#include "game/net/RewardItemRecord.h"

namespace quorvel {

namespace msg::dungeons {
inline constexpr uint16_t kSetting = 0x4370, kSettingReply = 0x4371;
inline constexpr uint16_t kShareList = 0x4372, kShareListReply = 0x4373, kShareClaim = 0x4374;
}  // namespace msg::dungeons

// One goal of the settings: its picture, text, whether it was reached and
// its rewards.
struct SettingGoalRecord {
    // u32 picture, empty string, u8 completed, u8 reward count.
    static constexpr uint32_t kLeastWire = 4 + 3 + 1 + 1;
    int32_t pictureId = 0;
    std::string description;
    uint8_t completed = 0;
    std::vector<RewardItemRecord> rewards;
};

// 0x4371: the challenge value (0: the challenge mode is closed), the
// normal goals, the challenge goals and the name shown.
class UnderCitySettingResponse : public ReplyOf<msg::dungeons::kSettingReply, UnderCitySettingResponse> {
public:
    void read(NetPackage* packet) override;

    uint32_t challengeValue = 0;
    std::vector<SettingGoalRecord> normalGoals;
    std::vector<SettingGoalRecord> challengeGoals;
    std::string name;
};

// One share reward: a title, a text and the reward items.
struct ShareRewardEntry {
    // Two empty strings and the u8 reward count.
    static constexpr uint32_t kLeastWire = 3 + 3 + 1;
    std::string title;
    std::string text;
    std::vector<RewardItemRecord> rewards;
};

// 0x4373: the share rewards in order.
class ShareRewardListResponse : public ReplyOf<msg::dungeons::kShareListReply, ShareRewardListResponse> {
public:
    void read(NetPackage* packet) override;

    std::vector<ShareRewardEntry> entries;
};

}  // namespace quorvel
