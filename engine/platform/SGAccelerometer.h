// The director's accelerometer: routes motion samples to the one layer that
// asked for them, through the process-wide AccelerometerDispatcher.
//
// One per director, created and deleted by it; not reference counted.
#pragma once

#include "engine/platform/SGAccelerometerDelegate.h"

namespace sg2d {

class SGAccelerometer {
public:
    SGAccelerometer() = default;
    ~SGAccelerometer() = default;

    // Replaces any earlier delegate; null stops the samples.
    void setDelegate(SGAccelerometerDelegate* delegate);
    void setAccelerometerInterval(float interval);
};

}  // namespace sg2d
