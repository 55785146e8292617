// The manor mini-game's replies: the plays left (0xd071, to the panel's
// plays query), the game itself (0xd072, to the enter request: its rules,
// insects and formations) and the growth time the reported score takes off
// the own fields (0xd073).
//
//   std::string text;
//   quorvel::ReplyHolder<quorvel::ManorGameReply> game =
//       quorvel::decodeReply<quorvel::ManorGameReply>(packet, quorvel::ManorGameReply::kTypeField, &text);
//   if (game) start(game->rules, game->insects, game->formations);
//
// The wire's tenths (intervals, lifetimes), hundredths (chances) and
// thousandths (the reward exponent) are stored as their float values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::manor {
inline constexpr uint16_t kPlaysReply = 0xd071, kGameReply = 0xd072, kTimeReductionReply = 0xd073;
// The flag of a game reply that asks to pay for the play.
inline constexpr uint8_t kGamePaidPlay = 0x25;
}  // namespace msg::manor

// One spawning rule: u16 interval x 10, u32 count, u16 lifetime x 10.
struct ManorGameRule {
    static constexpr uint32_t kLeastWireSize = 2 + 4 + 2;
    float interval = 0;
    uint32_t count = 0;
    float lifetime = 0;
};

// One insect kind: u8 kind, u32 picture, u8 chance x 100, u16 score.
struct ManorGameSprite {
    static constexpr uint32_t kLeastWireSize = 1 + 4 + 1 + 2;
    // Kinds the game gives a meaning: the formations' insect and the bonus.
    static constexpr uint8_t kFormationKind = 1, kBonusKind = 2;
    uint8_t kind = 0;
    uint32_t imageId = 0;
    float chance = 0;
    uint16_t score = 0;
};

// One formation: u16 score threshold, u16 field mask, u16 lifetime x 10.
struct ManorGameFormation {
    static constexpr uint32_t kLeastWireSize = 2 + 2 + 2;
    uint16_t threshold = 0;
    uint16_t fieldMask = 0;
    float lifetime = 0;
};

// 0xd071 with flag 0: u8 plays left, u32 seconds to the next play.
class ManorPlaysReply : public ReplyOf<msg::manor::kPlaysReply> {
public:
    void read(NetPackage* packet) override;

    uint8_t playsLeft = 0;
    float restoreSeconds = 0;
};

// 0xd072 with flag 0.
class ManorGameReply : public ReplyOf<msg::manor::kGameReply> {
public:
    void read(NetPackage* packet) override;

    uint8_t playsLeft = 0;
    float restoreSeconds = 0;
    uint32_t plantLook = 0;
    bool showRules = false;  // the wire's 1: the rules pop-up comes first
    std::string ruleText;    // the server's rich-text markup
    std::vector<ManorGameRule> rules;
    std::vector<ManorGameSprite> insects;
    uint8_t forcedThreshold = 0;
    std::vector<ManorGameFormation> formations;
    float rewardExponent = 0;
    float rewardCap = 0;
};

// 0xd073 with flag 0: u8 n, n x {u8 field, u32 seconds}.
class ManorTimeReductionReply : public ReplyOf<msg::manor::kTimeReductionReply, ManorTimeReductionReply> {
public:
    void read(NetPackage* packet) override;

    struct Entry {
        static constexpr uint32_t kLeastWireSize = 1 + 4;
        uint8_t fieldIndex = 0;
        uint32_t seconds = 0;
    };
    std::vector<Entry> entries;
};

}  // namespace quorvel
