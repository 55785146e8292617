// Fades its node from its current opacity to a given one. No reverse.
//
// Only nodes with the colour-and-opacity interface are affected.
#pragma once

#include <cstdint>

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGFadeTo : public SGActionInterval {
public:
    SGFadeTo();
    ~SGFadeTo() override;

    static SGFadeTo* create(float duration, uint8_t opacity);

    bool initWithDuration(float duration, uint8_t opacity);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void update(float t) override;

protected:
    uint8_t m_toOpacity;
    uint8_t m_fromOpacity;
};

}  // namespace sg2d
