// Plays a finite action backwards: progress t drives the other at 1 - t.
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGReverseTime : public SGActionInterval {
public:
    SGReverseTime();
    ~SGReverseTime() override;

    // Null for a null action.
    static SGReverseTime* create(SGFiniteTimeAction* action);

    bool initWithAction(SGFiniteTimeAction* action);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void stop() override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

    SGFiniteTimeAction* getOther() const { return m_pOther; }

protected:
    SGFiniteTimeAction* m_pOther;  // retained
};

}  // namespace sg2d
