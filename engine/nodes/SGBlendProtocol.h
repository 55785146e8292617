// The interface of nodes whose drawing uses a settable blend function.
#pragma once

#include "engine/nodes/SGTypes.h"

namespace sg2d {

class SGBlendProtocol {
public:
    virtual ~SGBlendProtocol() = default;
    virtual void setBlendFunc(const sgBlendFunc& blendFunc) = 0;
    virtual sgBlendFunc getBlendFunc() = 0;
};

}  // namespace sg2d
