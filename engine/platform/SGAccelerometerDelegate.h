// The receiver side of the accelerometer: a layer that asked for motion
// samples implements didAccelerate.
#pragma once

namespace sg2d {

// One motion sample: x, y, z in units of gravity, timestamp in seconds.
struct AccelerationSample {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

class SGAccelerometerDelegate {
public:
    virtual ~SGAccelerometerDelegate() = default;
    virtual void didAccelerate(AccelerationSample* sample) = 0;
};

}  // namespace sg2d
