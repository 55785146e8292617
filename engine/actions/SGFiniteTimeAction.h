// An action with a duration and a reverse.
//
// Instant actions have duration 0; interval actions run for their duration.
// `reverse` returns a new autoreleased action that undoes this one, or null
// for actions that have no reverse.
#pragma once

#include "engine/actions/SGAction.h"

namespace sg2d {

class SGFiniteTimeAction : public SGAction {
public:
    SGFiniteTimeAction();
    ~SGFiniteTimeAction() override;

    virtual SGFiniteTimeAction* reverse();

    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }

protected:
    float m_fDuration;  // seconds
};

}  // namespace sg2d
