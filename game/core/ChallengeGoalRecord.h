// One goal of a dungeon's challenge list (message 0x4377), as the player
// data store keeps it: its position in the list, name and text, whether it
// was reached, four numbers the goal window shows and the reward items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/RewardItemRecord.h"

namespace quorvel {

class NetPackage;

class ChallengeGoalRecord {
public:
    // Smallest wire form: two empty strings, u8, four u32 and the u8 count.
    static constexpr uint32_t kMinWireSize = 3 + 3 + 1 + 16 + 1;

    // name, description, u8 completed, four u32 values, u8 reward count and
    // the rewards. False on a short or inconsistent body.
    [[nodiscard]] bool read(NetPackage* packet);
    // The whole message body: a u8 count, then that many goals, each with
    // its place as id. False on a short or broken body; `out` is then
    // unspecified. brokenAt is the first goal that failed, -1 the count.
    [[nodiscard]] static bool readList(NetPackage* packet, std::vector<ChallengeGoalRecord>& out,
                                       int* brokenAt = nullptr);

    int32_t id = 0;
    std::string name;
    std::string description;
    uint8_t completed = 0;
    int32_t values[4] = {};
    std::vector<RewardItemRecord> rewards;
};

}  // namespace quorvel
