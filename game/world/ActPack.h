// One pending action of an animated unit, queued by the world and the path
// walker: a move, a stop, a turn or a skill step (ActKind), with the skill
// record and an owned payload (skill steps carry the target's unit id).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/SGPoint.h"
#include "game/core/SkillDisplay.h"

namespace quorvel {

class UnitId;

class ActPack {
public:
    // What the pack asks of its unit. A player plays every kind; the path
    // walker writes kMove and kPathEnd; monsters and pets read the kinds
    // they know and let the rest end the step.
    enum ActKind : uint32_t {
        kStop = 0,
        kMove = 1,
        kPathEnd = 2,     // stops like kStop; the unit then faces the pack's direction
        kBlink = 3,       // turn and jump to the point, leaving after-images
        kSkillStep = 4,
        kReset = 5,       // drop the action and the cast
        kTurnedMove = 11, // a move whose direction was turned towards the next point
    };

    ActPack();
    virtual ~ActPack();

    // Takes ownership; the previous payload is deleted.
    void setPayload(UnitId* payload);
    const UnitId* getPayload() const { return payload.get(); }

    uint32_t kind = kStop;  // an ActKind
    sg2d::SGPoint point;
    uint16_t direction = 0;
    uint16_t speed = 0;
    int32_t value = 0;
    SkillDisplay skill;
    uint8_t moveFlag = 0;
    uint8_t moveStep = 0;
    int32_t angle = 0;

    ActPack(const ActPack&) = delete;
    ActPack& operator=(const ActPack&) = delete;

private:
    std::unique_ptr<UnitId> payload;
};

}  // namespace quorvel
