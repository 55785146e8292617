// The supply station's category tree (0x4022): the fee, the most own orders
// a player may keep, and the main categories with their level entries and
// sub-categories. Read aside and kept only when whole: a short body or bytes
// left over fail the read.
//
//   quorvel::SupplyCategories next;
//   if (next.read(packet)) categories = std::move(next);
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/MarketCategories.h"

namespace quorvel {

class NetPackage;

struct SupplyCategories {
    static constexpr uint16_t kTypeField = 0x4022;

    // The auction's tree, read the same way (MarketCategories.h).
    using Sub = AuctionNamed;
    using Main = AuctionCategory;
    uint8_t feePercent = 0;
    uint8_t maxOwnOrders = 0;
    std::vector<Main> mains;

    [[nodiscard]] bool read(NetPackage* packet);
};

}  // namespace quorvel
