/*
 * Supplies the zeroed starting vectors and the copy step that camera-moving actions build on.
 */
#include "engine/actions/SGActionCamera.h"

namespace sg2d {

SGActionCamera::SGActionCamera()
    : m_fCenterXOrig(0.0f),
      m_fCenterYOrig(0.0f),
      m_fCenterZOrig(0.0f),
      m_fEyeXOrig(0.0f),
      m_fEyeYOrig(0.0f),
      m_fEyeZOrig(0.0f),
      m_fUpXOrig(0.0f),
      m_fUpYOrig(0.0f),
      m_fUpZOrig(0.0f) {}

SGActionCamera::~SGActionCamera() = default;

SGObject* SGActionCamera::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGActionCamera* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGActionCamera*>(zone->m_pCopyObject);
    } else {
        copy = new SGActionCamera();
        zone = newZone = new SGZone(copy);
    }
    // With the zone naming the copy, the base classes fill this same object; the nine vector
    // components keep the constructor's zeros.
    SGActionInterval::copyWithZone(zone);
    delete newZone;
    return copy;
}

}  // namespace sg2d
