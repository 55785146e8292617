// The supply station's category tree (0x4022): the fee, the most own orders
// a player may keep, and the main categories with their level entries and
// sub-categories. Read aside and kept only when whole: a short body or bytes
// left over fail the read.
//
//   quorvel::SupplyCategories next;
//   if (next.read(packet)) categories = std::move(next);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;

struct SupplyCategories {
    static constexpr uint16_t kTypeField = 0x4022;

    struct Sub {
        uint8_t id = 0;
        std::string name;
    };
    struct Main {
        uint8_t id = 0;
        std::string name;
        std::vector<std::string> levels;
        std::vector<Sub> subs;
    };
    uint8_t feePercent = 0;
    uint8_t maxOwnOrders = 0;
    std::vector<Main> mains;

    [[nodiscard]] bool read(NetPackage* packet);
};

}  // namespace quorvel
