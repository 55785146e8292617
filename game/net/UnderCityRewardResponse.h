// The reward offer at a dungeon's end (0x430a): the cards the player may
// turn, each a kind and an amount.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

class UnderCityRewardResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x430a;
    static constexpr uint32_t kCardSize = 1 + 4;

    UnderCityRewardResponse() : Response(kTypeField) {}

    void read(NetPackage* packet) override;

    uint32_t firstValue = 0;   // sent second
    uint32_t secondValue = 0;  // sent first
    uint32_t thirdValue = 0;
    std::vector<uint8_t> cardKinds;
    std::vector<uint32_t> cardAmounts;
    uint8_t lastValue = 0;
};

}  // namespace quorvel
