// The NPC dialog's message types, and its small replies that carry data:
// the question topics (0x3605), the ranking panel (0x5c43) and the
// forced-divorce notice (0x7222). Each is a value record read aside and
// kept only when the whole body was there, so a short or damaged reply
// changes nothing.
//
//   quorvel::NpcTopics next;
//   if (next.read(packet)) topics = std::move(next);
//
// Main thread only; no window is known here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;

namespace msg::npc {
inline constexpr uint16_t kAnswerReply = 0x3603, kTopics = 0x3605, kTalkReply = 0x3607;
inline constexpr uint16_t kWorshipped = 0x5c41, kRankingInfo = 0x5c43;
inline constexpr uint16_t kDivorceAsked = 0x7218, kDivorced = 0x7220;
inline constexpr uint16_t kForcedDivorceAsked = 0x7222, kForcedDivorced = 0x7224;
}  // namespace msg::npc

struct NpcTopics {
    static constexpr uint16_t kType = msg::npc::kTopics;
    struct Topic {
        uint32_t id = 0;
        std::string text;
    };
    // Least bytes a topic takes: its id and an empty text.
    static constexpr uint32_t kLeastTopic = 4 + 3;

    [[nodiscard]] bool read(NetPackage* packet);
    std::vector<Topic> topics;
};

struct NpcRankingInfo {
    static constexpr uint16_t kType = msg::npc::kRankingInfo;

    [[nodiscard]] bool read(NetPackage* packet);
    uint8_t valid = 0;
    uint32_t shownValue = 0;
    uint8_t shownCount = 0;
    uint32_t extra1 = 0;
    uint32_t extra2 = 0;
};

struct ForcedDivorceInfo {
    static constexpr uint16_t kType = msg::npc::kForcedDivorceAsked;
    // Kind 1 names the partner and a number; 2 and 3 carry nothing more.
    static constexpr uint8_t kKindNamed = 1;

    [[nodiscard]] bool read(NetPackage* packet);
    uint8_t kind = 0;
    uint32_t number = 0;
    std::string name;
};

}  // namespace quorvel
