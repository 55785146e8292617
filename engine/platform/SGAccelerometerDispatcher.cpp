/*
 * Holds a single delegate and hands it each platform sample after turning the axes to match the
 * orientation. Samples arriving without a delegate are dropped.
 */
#include "engine/platform/SGAccelerometerDispatcher.h"

namespace sg2d {

AccelerometerDispatcher* AccelerometerDispatcher::sharedAccelerometerDispather() {
    // Lives for the whole process, as the platform's does.
    static AccelerometerDispatcher* s_shared = new AccelerometerDispatcher();
    return s_shared;
}

void AccelerometerDispatcher::addDelegate(SGAccelerometerDelegate* delegate) {
    m_pDelegate = delegate;
    m_bConnected = delegate != nullptr;
}

void AccelerometerDispatcher::setAccelerometerInterval(float interval) { m_fInterval = interval; }

void AccelerometerDispatcher::accelerometerDidAccelerate(const AccelerationSample& platformSample) {
    if (!m_pDelegate || !m_bConnected) return;
    m_acceleration = platformSample;
    // Both raw values are read up front, since each new axis comes from the other. For
    // kLandscapeRight, (0.5, -1) becomes (1, 0.5); z and timestamp pass through.
    const double X = platformSample.x;
    const double Y = platformSample.y;
    switch (m_nOrientation) {
        case kLandscapeRight:
            m_acceleration.x = -Y;
            m_acceleration.y = X;
            break;
        case kLandscapeLeft:
            m_acceleration.x = Y;
            m_acceleration.y = -X;
            break;
        case kPortraitUpsideDown:
            m_acceleration.x = -Y;
            m_acceleration.y = -X;
            break;
        default:
            break;
    }
    // The pointer refers to a member that the next sample overwrites, so a delegate must copy what
    // it keeps.
    m_pDelegate->didAccelerate(&m_acceleration);
}

}  // namespace sg2d
