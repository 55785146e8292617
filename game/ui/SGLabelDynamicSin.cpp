/*
 * Makes the characters of a dynamic label bob by setting each child's y from the clock on every
 * update. No time is accumulated between updates, so a skipped one causes no drift. The x
 * positions are those left by relayout.
 */
#include "game/ui/SGLabelDynamicSin.h"

#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/platform/SGTime.h"

namespace quorvel {

SGLabelDynamicSin* SGLabelDynamicSin::create(const std::string& text, float spacing, float amplitude, float speed,
                                             const std::string& fontName, float fontSize, bool packed) {
    auto* label = new SGLabelDynamicSin();
    if (!label->init() || !label->initWithText(text, spacing, fontName, fontSize, packed)) {
        // Plain delete is right here because the label has not been autoreleased yet.
        delete label;
        return nullptr;
    }
    label->amplitude = amplitude;
    label->speed = speed;
    label->autorelease();
    return label;
}

void SGLabelDynamicSin::update(float) {
    sg2d::sg_timeval now;
    sg2d::SGTime::gettimeofdaySG(&now);
    // Double is needed: near 1.7 billion seconds neighbouring floats are 128 apart.
    const double t = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_usec) / 1e6;
    // The phase is kept within one turn so that single precision stays exact
    // however long the clock has run.
    const float phase = static_cast<float>(t * speed - 2 * 3.1415926 * std::trunc(t * speed / 6.2831852));
    sg2d::SGArray* children = getChildren();
    const uint32_t n = children != nullptr ? children->count() : 0;
    // The first and last characters share a phase: five characters step by a quarter turn, so at
    // phase 0 their heights are 0, amplitude, 0, -amplitude, 0. The other branch avoids dividing
    // by zero for a single character, whose index 0 cancels the step anyway.
    const float step = n >= 2 ? 6.2831852f / static_cast<float>(n - 1) : 6.283185f;
    for (uint32_t i = 0; i < n; ++i) {
        auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        const sg2d::SGPoint p = child->getPosition();
        child->setPosition(sg2d::SGPoint(p.x, amplitude * std::sin(phase + step * static_cast<float>(i))));
    }
}

}  // namespace quorvel
