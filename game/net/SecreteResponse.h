// The echo of a private chat line the player sent (0x8001, result code 0):
// who it went to and what it said.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ReplyOf.h"

namespace quorvel {

class SecreteResponse : public ReplyOf<0x8001> {
public:
    void read(NetPackage* packet) override;

    uint32_t partnerId = 0;
    int8_t nation = 0;
    std::string name;
    std::string text;
    uint8_t extra = 0;
};

}  // namespace quorvel
