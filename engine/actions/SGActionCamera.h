// Base of the actions that move a node's camera (see SGOrbitCamera).
//
// It keeps the camera's starting centre, eye and up vectors; the orbit action
// leaves them at zero, so its orbit is centred on the camera space's origin.
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGActionCamera : public SGActionInterval {
public:
    SGActionCamera();
    ~SGActionCamera() override;

    SGObject* copyWithZone(SGZone* zone) override;

protected:
    float m_fCenterXOrig;
    float m_fCenterYOrig;
    float m_fCenterZOrig;
    float m_fEyeXOrig;
    float m_fEyeYOrig;
    float m_fEyeZOrig;
    float m_fUpXOrig;
    float m_fUpYOrig;
    float m_fUpZOrig;
};

}  // namespace sg2d
