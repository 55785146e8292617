// An observer told of every touch-began and touch-ended event that reaches
// touch capture (the in-game scene registers itself while it exists).
#pragma once

namespace sg2d {

class SGTouchEventListener {
public:
    virtual ~SGTouchEventListener() = default;
    virtual void onAnyTouchEnded() = 0;
    virtual void onAnyTouchBegan() = 0;
};

}  // namespace sg2d
