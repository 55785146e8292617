// One pending action of an animated unit, queued by the world and the path
// walker: a move, a stop, a turn or a skill step, with the skill record and
// an owned payload (skill steps carry the target's unit id).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/SGPoint.h"
#include "game/core/SkillDisplay.h"

namespace quorvel {

class UnitId;

class ActPack {
public:
    ActPack();
    virtual ~ActPack();

    // Takes ownership; the previous payload is deleted.
    void setPayload(UnitId* payload);
    const UnitId* getPayload() const { return payload.get(); }

    uint32_t kind = 0;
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
