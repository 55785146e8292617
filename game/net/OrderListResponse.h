// The market's and supply station's order item list (0x400b): two paging
// values and the items, held by value.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class OrderListResponse : public ReplyOf<0x400b, OrderListResponse> {
public:
    void read(NetPackage* packet) override;

    uint32_t pageValue1 = 0;
    uint32_t pageValue2 = 0;
    std::vector<ReplyHolder<PropItemDisplay>> items;
};

}  // namespace quorvel
