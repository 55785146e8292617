// The market's and supply station's order item list (0x400b): two paging
// values and the items, held by value.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/Response.h"

namespace quorvel {

class OrderListResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x400b;

    OrderListResponse() : Response(kTypeField) {}
    void read(NetPackage* packet) override;

    uint32_t pageValue1 = 0;
    uint32_t pageValue2 = 0;
    std::vector<ReplyHolder<PropItemDisplay>> items;

protected:
    void clearDecoded() override;
};

}  // namespace quorvel
