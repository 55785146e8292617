// The guide-tag bits the client has seen (0x3410): one u32, every bit held
// so far OR the new one. The server answers 0x3411 with the set it keeps;
// only that answer changes the store's bits.
//
//   GuideTagRequest r(held | bit);
//   SendHandler::sendRequest(&r);
#pragma once

#include <cstdint>

#include "game/net/Request.h"

namespace quorvel {

class GuideTagRequest : public Request {
public:
    static constexpr uint16_t kTypeField = 0x3410;

    explicit GuideTagRequest(uint32_t bits_) : Request(kTypeField), bits(bits_) {}
    void write(NetPackage* packet) override;

    uint32_t bits;
};

}  // namespace quorvel
