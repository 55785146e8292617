// One order of the market's order lists: the purchase orders a player
// published (0xd040 of the auction side, 0xd041 and 0xd04f of the supply
// station). A value record with its own reader; the item record is owned
// (counted).
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ResponseDecoding.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"

namespace quorvel {

class NetPackage;

struct SupplyOrder {
    // Id, item record, time left, text, three u32 and two bytes.
    static constexpr uint32_t kLeastWireSize = 8 + PropItemDisplay::kLeastWireSize + 4 + 3 + 12 + 2;

    UnitId orderId;
    ReplyHolder<PropItemDisplay> item;
    uint32_t timeLeft = 0;
    std::string text;
    uint32_t value4 = 0;
    uint32_t wantedCount = 0;
    uint32_t unitPrice = 0;
    uint8_t value7 = 0;
    uint8_t shownByte = 0;

    // Reads one order; the enclosing reply checks the packet at its end.
    void read(NetPackage* packet);
};

}  // namespace quorvel
