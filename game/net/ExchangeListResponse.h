// The coin exchange's messages: the list (0xd045; 0xd044 carries one byte
// before the same body and is kept as 0xd045) with two values and the
// entries, the limits reply, and the results that carry only the server's
// text.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"
#include "game/net/UnitId.h"

namespace quorvel {

class NetPackage;

namespace msg::exchange {
inline constexpr uint16_t kPublished = 0x4031, kWithdrawn = 0x4033, kBought = 0x4038, kLimits = 0x403a;
}  // namespace msg::exchange

// The limits reply (msg::exchange::kLimits): a byte not used, then the most
// own offers; false (most untouched) unless it reads whole.
[[nodiscard]] bool readExchangeLimits(NetPackage* packet, uint8_t* most);

class ExchangeListResponse : public ReplyOf<0xd045, ExchangeListResponse> {
public:
    static constexpr uint16_t kLeadByteType = 0xd044;
    static constexpr uint32_t kLeastEntry = 8 + 4 + 4 + 4 + 1;

    struct Entry {
        UnitId id;
        uint32_t value1 = 0;
        uint32_t value2 = 0;
        uint32_t value3 = 0;
        uint8_t value4 = 0;
    };

    void read(NetPackage* packet) override;

    uint8_t leadByte = 0;  // 0xd044 only
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    std::vector<Entry> entries;
};

}  // namespace quorvel
