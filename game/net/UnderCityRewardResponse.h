// The card-flip offer at a dungeon's end (0x430a): the two phases' lengths,
// the extra seconds of the leave question, the price list of the player's
// flips (a kind and a cost a slot) and the most flips allowed.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class UnderCityRewardResponse : public ReplyOf<0x430a> {
public:
    static constexpr uint32_t kCardSize = 1 + 4;
    // Slot kinds.
    static constexpr uint8_t kFree = 0;
    static constexpr uint8_t kGold = 1;
    static constexpr uint8_t kDiamonds = 2;


    void read(NetPackage* packet) override;

    int slotCount() const { return int(slotKinds.size()); }

    uint32_t firstPhaseSeconds = 0;   // first on the wire
    uint32_t secondPhaseSeconds = 0;  // the free-flip phase
    uint32_t exitDelay = 0;
    std::vector<uint8_t> slotKinds;
    std::vector<uint32_t> slotCosts;
    uint8_t maxFlips = 0;  // 0: no limit
};

}  // namespace quorvel
