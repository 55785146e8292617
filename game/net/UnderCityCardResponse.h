// The content of one turned card (0x430c). The reward screen reads the
// string that starts the body itself; read() takes the rest.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ReplyOf.h"

namespace quorvel {

class UnderCityCardResponse : public ReplyOf<0x430c> {
public:
    static constexpr int kCards = 12;


    void read(NetPackage* packet) override;

    std::string caption;
    uint8_t cardNumber = 0;  // from 0; the wire counts from 1 (0 reads as 255)
    int8_t quality = 0;
    uint16_t icon = 0;
    uint32_t unused = 0;
    uint16_t count = 0;
    std::string itemName;
    uint32_t ownerId = 0;  // the role that flipped it
};

}  // namespace quorvel
