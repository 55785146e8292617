// The platform side of the accelerometer.
//
// A desktop has no motion sensor: samples are injected (tests, a future
// input device) through accelerometerDidAccelerate with the device's axes,
// turned here to match the interface orientation, and delivered to the one
// delegate, if any. Main thread only.
#pragma once

#include "engine/platform/SGAccelerometerDelegate.h"

namespace sg2d {

class AccelerometerDispatcher {
public:
    // Interface orientations as the platform reports them.
    enum Orientation {
        kPortrait = 1,
        kPortraitUpsideDown = 2,
        kLandscapeRight = 3,
        kLandscapeLeft = 4,
    };

    static AccelerometerDispatcher* sharedAccelerometerDispather();

    SGAccelerometerDelegate* delegate_() const { return m_pDelegate; }
    void setDelegate_(SGAccelerometerDelegate* delegate) { m_pDelegate = delegate; }
    const AccelerationSample* acceleration_() const { return &m_acceleration; }

    // A non-null delegate connects the sample source, null disconnects it.
    void addDelegate(SGAccelerometerDelegate* delegate);
    void setAccelerometerInterval(float interval);
    float getAccelerometerInterval() const { return m_fInterval; }
    // Whether the sample source currently delivers to us.
    bool isConnected() const { return m_bConnected; }

    // The game runs in landscape; the orientation decides how axes turn.
    void setInterfaceOrientation(int orientation) { m_nOrientation = orientation; }
    int getInterfaceOrientation() const { return m_nOrientation; }

    // One platform sample (device axes).
    void accelerometerDidAccelerate(const AccelerationSample& platformSample);

private:
    AccelerometerDispatcher() = default;

    SGAccelerometerDelegate* m_pDelegate = nullptr;
    AccelerationSample m_acceleration;
    float m_fInterval = 0.0f;
    bool m_bConnected = false;
    int m_nOrientation = kLandscapeRight;
};

}  // namespace sg2d
