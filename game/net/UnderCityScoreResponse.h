// A dungeon's or tower floor's score sheet (type field 0x4317, also for the
// tower's 0x4338). A tower score (set before reading) leaves out bonus3.
#pragma once

#include <cstdint>

#include "game/net/ReplyOf.h"

namespace quorvel {

class UnderCityScoreResponse : public ReplyOf<0x4317> {
public:
    // What the sheet stays on screen.
    static constexpr int kSeconds = 5;


    void read(NetPackage* packet) override;

    bool towerScore = false;
    uint32_t valueA = 0;
    uint32_t valueB = 0;
    int8_t gradeA = 0;  // 5 - the low byte sent, in 8 bits: 0 is the best
    int8_t gradeB = 0;
    // Each keeps the low 16 bits sent, signed.
    int16_t bonus1 = 0;
    int16_t bonus2 = 0;
    int16_t bonus3 = 0;  // not sent in a tower score
    int16_t bonus4 = 0;
    int16_t bonus5 = 0;
    int16_t bonus6 = 0;
    int16_t bonus7 = 0;
    int16_t bonus8 = 0;
    uint32_t valueC = 0;
    uint32_t valueD = 0;
    int seconds = 0;
};

}  // namespace quorvel
