/*
 * Passes delegate and interval straight to the shared dispatcher and keeps no state, so the last
 * setting from any instance applies.
 */
#include "engine/platform/SGAccelerometer.h"

#include "engine/platform/SGAccelerometerDispatcher.h"

namespace sg2d {

void SGAccelerometer::setDelegate(SGAccelerometerDelegate* delegate) {
    AccelerometerDispatcher::sharedAccelerometerDispather()->addDelegate(delegate);
}

void SGAccelerometer::setAccelerometerInterval(float interval) {
    AccelerometerDispatcher::sharedAccelerometerDispather()->setAccelerometerInterval(interval);
}

}  // namespace sg2d
