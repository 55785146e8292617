// Base of the actions that run over a duration.
//
// Each step adds the frame's time to the elapsed time and calls `update` with
// the progress elapsed / duration clamped to [0, 1]. The first step after a
// start always reports progress 0 (its time step is not counted), so an
// action of duration d receives t = 1 in the step in which elapsed reaches d.
// A duration of 0 is stored as FLT_EPSILON so the division stays finite.
#pragma once

#include "engine/actions/SGFiniteTimeAction.h"

namespace sg2d {

class SGActionInterval : public SGFiniteTimeAction {
public:
    SGActionInterval();
    ~SGActionInterval() override;

    bool initWithDuration(float d);

    SGObject* copyWithZone(SGZone* zone) override;
    bool isDone() override;
    void startWithTarget(SGNode* target) override;
    void step(float dt) override;
    SGFiniteTimeAction* reverse() override;

    float getElapsed() const { return m_elapsed; }

protected:
    float m_elapsed;
    bool m_bFirstTick;
};

}  // namespace sg2d
