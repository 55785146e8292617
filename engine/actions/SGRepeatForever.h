// Repeats an interval action until someone stops it.
//
// It is never done; when the inner action finishes a round, the inner is
// restarted and the time it overshot is carried into the next round.
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGRepeatForever : public SGActionInterval {
public:
    SGRepeatForever();
    ~SGRepeatForever() override;

    // Null for a null inner action.
    static SGRepeatForever* create(SGActionInterval* inner);

    bool initWithAction(SGActionInterval* inner);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void step(float dt) override;
    bool isDone() override;
    SGFiniteTimeAction* reverse() override;

    SGActionInterval* getInnerAction() const { return m_pInnerAction; }
    void setInnerAction(SGActionInterval* inner);

protected:
    SGActionInterval* m_pInnerAction;  // retained
};

}  // namespace sg2d
