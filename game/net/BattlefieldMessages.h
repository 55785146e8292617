// The battlefield list (0x5c0c), the battlefield's score board when it ends
// (0x5c04) and the reward tiers of a ranking (0x5c37, asked with 0x5c36);
// the queue's answers (0x5c01 the wait, 0x5c0e the queue left) and the
// HUD panel's pushes (0x5c05 the phase, 0x5c06 a side's score, 0x5c07 the
// target, 0x5c08 the time left, 0x3706 a countdown message).
// The screens decode these only for a zero header flag.
//
//   quorvel::ReplyHolder<quorvel::AwardsArticlesResponse> tiers =
//       quorvel::decodeReply<quorvel::AwardsArticlesResponse>(packet, quorvel::AwardsArticlesResponse::kTypeField);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArenaMessages.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::battlefield {
inline constexpr uint16_t kResult = 0x5c04;
inline constexpr uint16_t kList = 0x5c0b, kListReply = 0x5c0c;
inline constexpr uint16_t kAwards = 0x5c36, kAwardsReply = 0x5c37;
inline constexpr uint16_t kJoin = 0x5c00, kJoinReply = 0x5c01;
inline constexpr uint16_t kHelp = 0x5c09, kHelpReply = 0x5c0a;
inline constexpr uint16_t kQueueLeave = 0x5c0d, kQueueLeaveReply = 0x5c0e;
inline constexpr uint16_t kLeave = 0x5c0f;
inline constexpr uint16_t kState = 0x5c05, kScore = 0x5c06, kTarget = 0x5c07, kTimeLeft = 0x5c08;
inline constexpr uint16_t kCountdownMessage = 0x3706;
}  // namespace msg::battlefield

// 0x5c01: the expected wait in seconds (signed on the wire's u32), or the
// refusal's text when the flag is set.
struct BattlefieldJoinReply {
    bool refused = false;
    int32_t waitSeconds = 0;
    std::string text;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x5c05: the stored first byte, the phase (1 start countdown, 2 fight),
// its length and the player's side (1 or 2).
struct BattlefieldState {
    static constexpr uint8_t kStartCountdown = 1, kFighting = 2;
    uint8_t stateByte = 0;
    uint8_t phase = 0;
    uint32_t seconds = 0;
    uint8_t side = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x5c06: one side's (1 or 2) new score.
struct BattlefieldScore {
    uint8_t side = 0;
    uint16_t score = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x5c07 (the target score, u16), 0x5c08 and 0x3706 (seconds, u32).
struct BattlefieldNumber {
    uint32_t value = 0;
    [[nodiscard]] bool decode(NetPackage* packet, bool wide);
};

// The list shares the arena menu's record: title, entries, three values.
using BattlefieldEntry = PvpMenuEntry;
class BattlefieldListResponse : public PvpMenuRecord {
public:
    static constexpr uint16_t kTypeField = msg::battlefield::kListReply;
    BattlefieldListResponse() : PvpMenuRecord(kTypeField) {}
};

class BattlefieldResultResponse : public ReplyOf<msg::battlefield::kResult, BattlefieldResultResponse> {
public:
    struct BattlefieldResultRow {
        static constexpr uint32_t kLeastWireSize = 3 + 7 * 4;
        std::string name;
        uint32_t values[7] = {};
    };
    void read(NetPackage* packet) override;
    uint8_t outcome = 0;
    std::vector<BattlefieldResultRow> firstCamp;
    std::vector<BattlefieldResultRow> secondCamp;
};

class AwardsArticlesResponse : public ReplyOf<msg::battlefield::kAwardsReply, AwardsArticlesResponse> {
public:
    struct AwardsArticlesItem {
        static constexpr uint32_t kLeastWireSize = 4 + 4 + 4 + 1 + 3;
        uint32_t itemId = 0;
        uint32_t count = 0;
        uint32_t iconId = 0;
        uint32_t quality = 0;
        std::string name;
    };
    struct AwardsArticlesGroup {
        static constexpr uint32_t kLeastWireSize = 1 + 4 + 4 + 4;
        uint8_t kind = 0;  // 1: the second set of range wordings
        int32_t firstRank = 0;
        int32_t lastRank = 0;
        std::vector<AwardsArticlesItem> items;
    };
    void read(NetPackage* packet) override;
    std::vector<AwardsArticlesGroup> groups;
};

}  // namespace quorvel
