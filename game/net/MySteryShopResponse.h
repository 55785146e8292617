// The mystery shop's goods (0x7b01): three values for the screen and the
// goods, each with its own item record.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/Response.h"

namespace quorvel {

class MySteryShopResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x7b01;
    static constexpr uint32_t kLeastGoods = 1 + 4 + 1 + PropItemDisplay::kLeastWireSize;

    struct Goods {
        uint8_t value1 = 0;
        uint32_t value2 = 0;
        uint8_t value3 = 0;
        ReplyHolder<PropItemDisplay> item;
    };

    MySteryShopResponse() : Response(kTypeField) {}
    void read(NetPackage* packet) override;

    uint8_t value1 = 0;
    uint32_t value2 = 0;
    uint32_t value3 = 0;
    std::vector<Goods> goods;
};

}  // namespace quorvel
