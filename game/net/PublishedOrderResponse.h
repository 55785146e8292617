// Published purchase orders of the market and supply station (0xd041; the
// supply station's 0xd04f has the same body and is kept as 0xd041). A first
// paging value of 0 is the whole body: an empty list.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"
#include "game/net/SupplyOrder.h"

namespace quorvel {

class PublishedOrderResponse : public ReplyOf<0xd041, PublishedOrderResponse> {
public:
    static constexpr uint16_t kSupplyStationType = 0xd04f;

    void read(NetPackage* packet) override;

    uint32_t pageValue1 = 0;
    uint32_t pageValue2 = 0;
    std::vector<SupplyOrder> orders;
};

// The orders of one item (kSupplyStationType): a u32 the window drops, then
// the order list's body, checked at its end. Empty when it does not read
// whole.
ReplyHolder<PublishedOrderResponse> readSupplyItemOrders(NetPackage* packet);

}  // namespace quorvel
