// The mystery shop's goods (0x7b01): three values for the screen and the
// goods, each with its own item record. Beside it the shop's results,
// which carry the server's text only.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::mystery {
inline constexpr uint16_t kBought = 0x7b03, kRenewed = 0x7b05;
}  // namespace msg::mystery

class MySteryShopResponse : public ReplyOf<0x7b01, MySteryShopResponse> {
public:
    static constexpr uint32_t kLeastGoods = 1 + 4 + 1 + PropItemDisplay::kLeastWireSize;

    struct Goods {
        uint8_t value1 = 0;
        uint32_t value2 = 0;
        uint8_t value3 = 0;
        ReplyHolder<PropItemDisplay> item;
    };

    void read(NetPackage* packet) override;

    uint8_t value1 = 0;
    uint32_t value2 = 0;
    uint32_t value3 = 0;
    std::vector<Goods> goods;
};

}  // namespace quorvel
