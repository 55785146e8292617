// Runs finite actions at the same time.
//
// A spawn holds two actions; the shorter one is padded with a delay so both
// halves finish together, and the spawn lasts as long as the longer one.
// Longer lists fold from the left; a single action is paired with an
// ExtraAction.
#pragma once

#include <cstdarg>

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGSpawn : public SGActionInterval {
public:
    SGSpawn();
    ~SGSpawn() override;

    // Null when either action is null.
    static SGSpawn* createWithTwoActions(SGFiniteTimeAction* one, SGFiniteTimeAction* two);
    // A null-terminated list; null when the first action is null.
    static SGSpawn* create(SGFiniteTimeAction* first, ...) __attribute__((sentinel));
    static SGSpawn* createWithVariableList(SGFiniteTimeAction* first, va_list args);

    bool initWithTwoActions(SGFiniteTimeAction* one, SGFiniteTimeAction* two);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void stop() override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

    SGFiniteTimeAction* getOne() const { return m_pOne; }
    SGFiniteTimeAction* getTwo() const { return m_pTwo; }

protected:
    SGFiniteTimeAction* m_pOne;  // retained
    SGFiniteTimeAction* m_pTwo;  // retained
};

}  // namespace sg2d
