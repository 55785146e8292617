// The dungeon's sacrifice question (0x790c): two units, four values, the
// question and its four answers, for the dungeon's sacrifice window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/net/ReplyOf.h"
#include "game/net/UnitId.h"

namespace quorvel {

class LegoinUnderCitySacrificeRespose : public ReplyOf<0x790c> {
public:
    static constexpr int kAnswerCount = 4;


    void read(NetPackage* packet) override;

    const UnitId& getFirstUnitId() const { return firstUnitId; }
    const UnitId& getSecondUnitId() const { return secondUnitId; }
    uint32_t getFirstValue() const { return values[0]; }
    uint32_t getSecondValue() const { return values[1]; }
    uint32_t getThirdValue() const { return values[2]; }
    uint32_t getFourthValue() const { return values[3]; }
    const std::string& getQuestionText() const { return question; }
    const std::array<std::string, kAnswerCount>& getAnswers() const { return answers; }

private:
    UnitId firstUnitId;
    UnitId secondUnitId;
    uint32_t values[4] = {};
    std::string question;
    std::array<std::string, kAnswerCount> answers;
};

}  // namespace quorvel
