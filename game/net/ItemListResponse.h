// The gift-pack contents push (0x2512): the items a gift pack put into the
// bag, one entry each. The world's dispatcher reads it and opens the
// gift-pack window with it.
//
//   quorvel::ReplyHolder<ItemListResponse> list =
//       quorvel::decodeReply<ItemListResponse>(packet, ItemListResponse::kTypeField);
//
// The window is opened by name, whose arguments are numbers: toNumbers and
// fromNumbers carry the entries there and back, five numbers each.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class ItemListResponse : public ReplyOf<0x2512> {
public:
    // Unit id, quality, count, icon, slot.
    static constexpr uint32_t kLeastEntry = 8 + 1 + 2 + 2 + 2;
    static constexpr size_t kNumbersPerEntry = 5;

    struct Entry {
        uint64_t uid = 0;  // the unit id's bytes, little-endian
        uint8_t quality = 0;
        uint16_t count = 0;
        uint16_t iconId = 0;
        int16_t slot = 0;  // negative: not in the bag
    };

    void read(NetPackage* packet) override;

    std::vector<int64_t> toNumbers() const;
    // False (and nothing kept) when the numbers are not whole entries.
    [[nodiscard]] bool fromNumbers(const std::vector<int64_t>& numbers);

    std::vector<Entry> entries;
};

}  // namespace quorvel
