// The coin exchange's list (0xd045; 0xd044 carries one byte before the same
// body and is kept as 0xd045): two values and the entries.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/Response.h"
#include "game/world/UnitId.h"

namespace quorvel {

class ExchangeListResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0xd045;
    static constexpr uint16_t kLeadByteType = 0xd044;
    static constexpr uint32_t kLeastEntry = 8 + 4 + 4 + 4 + 1;

    struct Entry {
        UnitId id;
        uint32_t value1 = 0;
        uint32_t value2 = 0;
        uint32_t value3 = 0;
        uint8_t value4 = 0;
    };

    ExchangeListResponse() : Response(kTypeField) {}
    void read(NetPackage* packet) override;

    uint8_t leadByte = 0;  // 0xd044 only
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    std::vector<Entry> entries;
};

}  // namespace quorvel
