// Scales its node to given X and Y factors over a duration. No reverse.
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGScaleTo : public SGActionInterval {
public:
    SGScaleTo();
    ~SGScaleTo() override;

    static SGScaleTo* create(float duration, float s);
    static SGScaleTo* create(float duration, float sx, float sy);

    bool initWithDuration(float duration, float sx, float sy);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void update(float t) override;

protected:
    float m_fStartScaleX;
    float m_fStartScaleY;
    float m_fEndScaleX;
    float m_fEndScaleY;
    float m_fDeltaX;
    float m_fDeltaY;
};

}  // namespace sg2d
