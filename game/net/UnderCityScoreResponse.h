// A dungeon's or tower floor's score sheet (type field 0x4317). The short
// form (set before reading) leaves out the seventh value.
#pragma once

#include <cstdint>

#include "game/net/Response.h"

namespace quorvel {

class UnderCityScoreResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x4317;

    UnderCityScoreResponse() : Response(kTypeField) {}

    void read(NetPackage* packet) override;

    bool shortForm = false;
    uint32_t firstCounter = 0;
    uint32_t secondCounter = 0;
    uint8_t firstGrade = 0;   // 5 - the value sent, in 8 bits
    uint8_t secondGrade = 0;  // likewise
    uint16_t scores[3] = {};  // the third only in the long form
    uint16_t furtherScores[5] = {};
    uint32_t firstValue = 0;
    uint32_t secondValue = 0;
    int entryCount = 0;
};

}  // namespace quorvel
