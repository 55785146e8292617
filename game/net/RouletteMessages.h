// The lottery wheel's replies (0x6d01 open, 0x6d03 spin): the ring of
// prizes, the drawn slot, the second prize list and three counters.
//
//   quorvel::ReplyHolder<quorvel::RouletteSpinReply> spin =
//       quorvel::decodeReply<quorvel::RouletteSpinReply>(packet, quorvel::RouletteSpinReply::kTypeField, &text);
//   if (spin) run(spin->target);
//
// A second list of more than ten prizes is not read, and neither are the
// counters after it (`hasRecent` false); that is no failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::roulette {
inline constexpr uint16_t kOpen = 0x6d00, kOpenReply = 0x6d01;
inline constexpr uint16_t kSpin = 0x6d02, kSpinReply = 0x6d03;
}  // namespace msg::roulette

// One prize of the wheel.
struct RouletteReward {
    static constexpr uint32_t kLeastWireSize = 4 + 2 + 1 + 2 + 3;
    uint32_t id = 0;
    int icon = 0;
    uint8_t quality = 0;
    uint8_t count = 0;  // the low byte of the wire's u16
    std::string name;
};

// The second list and the counters both replies end with.
struct RouletteTail {
    static constexpr uint32_t kMostRecent = 10;
    bool hasRecent = false;
    std::vector<RouletteReward> recent;
    int counterA = 0;
    int counterB = 0;
    uint32_t counterC = 0;

    void read(NetPackage* p, const char* who);
};

// 0x6d01 with flag 0: u8 n, n prizes (the ring), then the tail.
class RouletteOpenReply : public ReplyOf<msg::roulette::kOpenReply, RouletteOpenReply> {
public:
    void read(NetPackage* packet) override;

    std::vector<RouletteReward> ring;
    RouletteTail tail;
};

// 0x6d03 with flag 0: u8 target slot, then the tail.
class RouletteSpinReply : public ReplyOf<msg::roulette::kSpinReply> {
public:
    void read(NetPackage* packet) override;

    int target = -1;
    RouletteTail tail;
};

}  // namespace quorvel
