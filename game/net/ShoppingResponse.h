// One goods entry of the cash shop's list (0x4e01): its goods id; the three
// texts that follow it are read past. The list packet holds two lists of
// them, read by ShoppingLists. Beside it the shop's other types and the
// filter lists of the filtered category (msg::cashshop::kFilterLists).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ResponseDecoding.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::cashshop {
inline constexpr uint16_t kGiftResult = 0x4e09, kSetBought = 0x4e0b, kFilterLists = 0x4e0d, kSetChecked = 0x4e11;
}  // namespace msg::cashshop

class ShoppingResponse : public ReplyOf<0x4e01> {
public:
    static constexpr uint32_t kLeastWireSize = 2 + 3 * 3;

    void read(NetPackage* packet) override;
    uint16_t getGoodsId() const { return goodsId; }

private:
    uint16_t goodsId = 0;
};

// The two lists of the 0x4e01 packet, each a u16 count and its entries; a
// count the rest of the packet cannot hold is refused.
struct ShoppingLists {
    std::vector<ReplyHolder<ShoppingResponse>> first;
    std::vector<ReplyHolder<ShoppingResponse>> second;

    [[nodiscard]] bool read(NetPackage* packet);
};

// One filter of the filter lists: its options' values and labels, and the
// value chosen now.
struct ShoppingFilter {
    std::vector<uint8_t> values;
    std::vector<std::string> labels;
    uint8_t current = 0;
};

// The filter lists of msg::cashshop::kFilterLists (after the header flag);
// false (out untouched) for a damaged body.
[[nodiscard]] bool readShoppingFilters(NetPackage* packet, std::vector<ShoppingFilter>& out);

}  // namespace quorvel
