// The player's published purchase orders (0xd040), one page of them. The
// auction window only stops its wait on it; the purchase-order market
// shows it.
//
//   quorvel::ReplyHolder<MyPublishResponse> page =
//       quorvel::decodeReply<MyPublishResponse>(packet, MyPublishResponse::kTypeField, &message);
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"
#include "game/net/SupplyOrder.h"

namespace quorvel {

class MyPublishResponse : public ReplyOf<0xd040, MyPublishResponse> {
public:
    void read(NetPackage* packet) override;

    uint8_t leadByte = 0;
    uint32_t pageCount = 0;
    uint32_t pageNo = 0;
    std::vector<SupplyOrder> orders;
};

}  // namespace quorvel
