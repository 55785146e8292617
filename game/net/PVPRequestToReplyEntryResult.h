// The answer to the arena's entry question (0x5c24): 1 the player goes in,
// 0 the question lapsed. Made on the stack and sent at once:
//
//   PVPRequestToReplyEntryResult answer(1);
//   SendHandler::sendRequest(&answer);
#pragma once

#include <cstdint>

#include "game/net/Request.h"

namespace quorvel {

class PVPRequestToReplyEntryResult : public Request {
public:
    static constexpr uint16_t kTypeField = 0x5c24;

    explicit PVPRequestToReplyEntryResult(uint8_t answer = 0) : Request(kTypeField), answer(answer) {}

    void write(NetPackage* packet) override;

    uint8_t answer = 0;
};

}  // namespace quorvel
