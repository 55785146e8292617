// The event object passed along with touches. The view always passes null;
// the type exists so handlers keep their usual signatures.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGEvent : public SGObject {
public:
    SGEvent() = default;
    ~SGEvent() override = default;
};

}  // namespace sg2d
