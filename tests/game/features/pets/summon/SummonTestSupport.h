// The summoning windows' test bed: the pet-card bed with the summon, ten-
// result and multi-wish layouts, the card pictures and the effects written
// here, the bodies of the summon replies, and the card's camera angle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/features/pets/PetCardObtain.h"
#include "game/features/pets/PetCardObtainOne.h"
#include "game/features/pets/PetCardObtatinTen.h"
#include "game/features/pets/WishTen.h"
#include "tests/game/features/pets/PetCardChoiceSupport.h"

namespace summontest {

using petstest::Body;

struct Counters {
    uint32_t costOne = 120;
    uint16_t drawCount = 12;
    uint32_t costTen = 1000;
    uint32_t stock = 7;
    uint32_t expNow = 40;
    uint32_t expNeed = 100;
};
Body info(const Counters& c);

struct Brief {
    uint64_t id = 0x5301;
    uint8_t level = 1;
    uint8_t grade = 1;
    uint16_t icon = 1;
    std::string name = "Pebble";
    std::string tag = "Rock";
    uint8_t tagColor = 1;
    uint32_t score = 100;
};
// 0x660d with the briefs; `grades` gives n briefs of those grades.
Body ten(const std::vector<Brief>& cards);
std::vector<Brief> briefsOf(const std::vector<uint8_t>& grades);

std::string summonLayout();
std::string tenLayout();
// The multi-wish layout: four slots, "btxy" hidden and no "bt".
std::string wishLayout();

// The camera's turn of a picture in degrees, 0 to 360 (its orbit's zenith).
float turnOf(sg2d::SGNode* node);

class SummonTest : public petstest::ChoiceTest {
protected:
    void SetUp() override;

    // The summon window opened from the hub's button, its counters given.
    quorvel::PetCardObtain* openSummon(const Counters& c);
    quorvel::PetCardObtain* openSummon() { return openSummon(Counters{}); }
    // The ten-result window on top, or null.
    quorvel::PetCardObtatinTen* tenWindow() { return quorvel::PetCardObtatinTen::getInstance(); }
    // Steps of the ten-result window's timer (half a second each).
    void steps(int n);
    // The bodies sent of one type since the last forget, in hex.
    std::vector<std::string> bodiesOf(uint16_t type, size_t atLeast);
    // Nothing of `type` arrives within a short wait.
    bool nothingSent(uint16_t type);
};

}  // namespace summontest
