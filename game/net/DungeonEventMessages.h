// What the server puts on screen during and after a dungeon run: the star
// count at a run's end (0x4379), the sacrifice quiz's verdict (0x790e; the
// question itself is LegoinUnderCitySacrificeRespose), the endless trial's
// join offer (0x6c60, answered with SendHandler::sendEndlessTrial6C61) and,
// on a world-boss map, the ranking list (0x6906). The world boss's
// countdown notice (0x6904) is a TimedText (EndlessTrialMessages.h).
//
//   quorvel::DungeonStars stars;
//   if (packet->getFlag() == 0 && stars.decode(packet)) open(stars.count);
//   quorvel::ReplyHolder<quorvel::SacrificeVerdict> v =
//       quorvel::decodeReply<quorvel::SacrificeVerdict>(packet, quorvel::SacrificeVerdict::kTypeField, &text);
//
// A body that ends early, or a count its bytes cannot hold, fails whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::dungeonevents {
inline constexpr uint16_t kSacrificeVerdict = 0x790e;
inline constexpr uint16_t kBossCountdown = 0x6904;
inline constexpr uint16_t kBossRanking = 0x6906;
}  // namespace msg::dungeonevents

// 0x4379: the stars a run earned.
struct DungeonStars {
    uint8_t count = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x6c60: the three numbers of the endless trial's join offer.
struct EndlessJoinOffer {
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t third = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x790e with flag 0: wrong (0 a correct answer) and the questions left (0:
// the series is over). A refusal carries only the server's text.
class SacrificeVerdict : public ReplyOf<msg::dungeonevents::kSacrificeVerdict> {
public:
    void read(NetPackage* packet) override;

    uint8_t wrong = 0;
    uint32_t remaining = 0;
};

// One row of the world boss's ranking: the name, two numbers and the text
// colour 0xRRGGBB (the high byte is not read).
struct BossRankRecord {
    // An empty name and three u32.
    static constexpr uint32_t kLeastWire = 3 + 4 + 4 + 4;
    std::string name;
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t colour = 0;
};

// 0x6906: the ranking rows in the order sent.
struct WorldBossRanking {
    std::vector<BossRankRecord> records;
    [[nodiscard]] bool decode(NetPackage* packet);
};

}  // namespace quorvel
