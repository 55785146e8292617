// One goods entry of the cash shop's list (0x4e01): its goods id; the three
// texts that follow it are read past. The list packet holds two lists of
// them, read by ShoppingLists.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ResponseDecoding.h"
#include "game/net/Response.h"

namespace quorvel {

class ShoppingResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x4e01;
    static constexpr uint32_t kLeastWireSize = 2 + 3 * 3;

    ShoppingResponse() : Response(kTypeField) {}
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

}  // namespace quorvel
