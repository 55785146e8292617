// The content of one turned card (0x430c). The reward screen reads the
// string that starts the body itself; read() takes the rest.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/Response.h"

namespace quorvel {

class UnderCityCardResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x430c;

    UnderCityCardResponse() : Response(kTypeField) {}

    void read(NetPackage* packet) override;

    std::string text;
    uint8_t cardIndex = 0;  // from 0; the wire counts from 1
    uint8_t firstByte = 0;
    uint16_t firstShort = 0;
    uint32_t firstNumber = 0;
    uint16_t secondShort = 0;
    std::string secondText;
    uint32_t secondNumber = 0;
};

}  // namespace quorvel
