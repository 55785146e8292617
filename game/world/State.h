// A state (buff) icon over a unit, held in the unit's tag-18 container. Its
// own unit id tells it apart from the unit's other states; a permanent state
// never runs out. It shows a looped effect as its child.
//
//   State* s = State::create();
//   s->setUnitId(new UnitId(bytes));
//   s->secondsLeft = 12.5f;
//   unitSprite->addState(s);    // or refreshes the state with that id
#pragma once

#include <cstdint>
#include <string>

#include "game/world/Unit.h"

namespace quorvel {

class SkillElement;

class State : public Unit {
public:
    State();
    ~State() override;
    static State* create();

    int32_t stateType = 0;
    uint32_t value16 = 0;
    std::string name;
    int32_t extra = 0;
    float secondsLeft = 0.0f;
    uint8_t flag = 0;
    int32_t stack = 0;
    uint8_t permanent = 0;
    uint16_t effectSound = 0;
    uint16_t effectId = 0;
    // A child of the state; not retained beyond that.
    SkillElement* effect = nullptr;
};

}  // namespace quorvel
