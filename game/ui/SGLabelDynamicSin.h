// A dynamic label whose characters bob on a sine wave travelling along the
// text. The wave follows the wall clock, so all such labels move in step;
// the owner schedules the per-frame update (scheduleUpdate).
//
//   auto* l = quorvel::SGLabelDynamicSin::create("Harvest", 2, 6, 7, "Arial", 20, true);
//   parent->addChild(l); l->scheduleUpdate();
#pragma once

#include <string>

#include "game/ui/SGLabelDynamic.h"

namespace quorvel {

class SGLabelDynamicSin : public SGLabelDynamic {
public:
    // Autoreleased; null when the label cannot be made. speed in radians a second.
    static SGLabelDynamicSin* create(const std::string& text, float spacing, float amplitude, float speed,
                                     const std::string& fontName, float fontSize, bool packed);

    // Character i's y becomes amplitude * sin(phase + i * 2 pi / (n - 1)).
    void update(float dt) override;

    float getAmplitude() const { return amplitude; }
    float getSpeed() const { return speed; }

private:
    float amplitude = 0;
    float speed = 0;
};

}  // namespace quorvel
