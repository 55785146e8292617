// The snow battle's messages (module 0x70): the panel's pushes (scores,
// match end and start moments, countdown messages, announcements, the
// skill choice's call) and the match result. The panel reads these only
// from a zero header flag; the requests are SendHandler's sendEvent7008
// (the chosen skill, one byte) and sendEvent7009 (leaving, empty).
//
//   quorvel::SnowBattleScores s;
//   if (s.decode(packet)) showScores(s.teamA, s.teamB);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::snow {
inline constexpr uint16_t kJoin = 0x7003;
inline constexpr uint16_t kResult = 0x7005;
inline constexpr uint16_t kCountdown = 0x7006;
inline constexpr uint16_t kSkillChoice = 0x7007;
inline constexpr uint16_t kChosenSkill = 0x7008;
inline constexpr uint16_t kLeave = 0x7009;
inline constexpr uint16_t kScores = 0x7011;
inline constexpr uint16_t kEnd = 0x7012;
inline constexpr uint16_t kStart = 0x7013;
inline constexpr uint16_t kAnnouncement = 0x7014;
}  // namespace msg::snow

// 0x7005: the outcome, the fighters' scores and the rewards.
class SBResultResponse : public ReplyOf<msg::snow::kResult, SBResultResponse> {
public:
    struct Fighter {
        static constexpr uint32_t kLeastWireSize = 3 + 4 + 1;
        std::string name;
        uint32_t score = 0;
        uint8_t mvp = 0;
    };
    struct Reward {
        static constexpr uint32_t kLeastWireSize = 4 * 4 + 3;
        uint32_t itemId = 0;
        uint32_t iconId = 0;
        uint32_t quality = 0;
        uint32_t count = 0;
        std::string name;
    };
    void read(NetPackage* packet) override;

    uint32_t matchValue = 0;
    uint8_t result = 0;
    std::vector<Fighter> fighters;
    std::vector<Reward> rewards;
};

// 0x7011: both teams' scores.
struct SnowBattleScores {
    int32_t teamA = 0;
    int32_t teamB = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x7007 (seconds to choose), 0x7012 (end moment), 0x7013 (start moment):
// one u32 each; the moments count seconds of the login clock.
struct SnowBattleValue {
    uint32_t value = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x7006 (seconds, text) and 0x7014 (text alone).
struct SnowBattleText {
    uint32_t seconds = 0;
    std::string text;
    [[nodiscard]] bool decode(NetPackage* packet, bool withSeconds);
};

}  // namespace quorvel
