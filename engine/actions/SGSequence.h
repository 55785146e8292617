// Runs finite actions one after the other.
//
// A sequence always holds two actions; longer lists are folded from the left
// into nested pairs and a single action is paired with an ExtraAction. The
// sequence's progress is split at the first action's share of the duration,
// so time left over when the first finishes is carried into the second.
#pragma once

#include <cstdarg>

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGArray;

class SGSequence : public SGActionInterval {
public:
    SGSequence();
    ~SGSequence() override;

    // Null when either action is null.
    static SGSequence* createWithTwoActions(SGFiniteTimeAction* one, SGFiniteTimeAction* two);
    // A null-terminated list; null when the first action is null.
    static SGSequence* create(SGFiniteTimeAction* first, ...) __attribute__((sentinel));
    static SGSequence* createWithVariableList(SGFiniteTimeAction* first, va_list args);
    // An array of finite actions; null when it is null or empty, or holds
    // anything that is not a finite action.
    static SGSequence* create(SGArray* actions);

    bool initWithTwoActions(SGFiniteTimeAction* one, SGFiniteTimeAction* two);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void stop() override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

    SGFiniteTimeAction* getAction(int index) const { return m_pActions[index]; }

protected:
    SGFiniteTimeAction* m_pActions[2];  // retained
    float m_split;
    int m_last;  // index of the action run last, -1 before the first
};

}  // namespace sg2d
