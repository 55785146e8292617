// The interface of nodes that draw with one texture and a blend function:
// sprites, batch nodes, atlas nodes and particle systems.
#pragma once

#include "engine/nodes/SGBlendProtocol.h"

namespace sg2d {

class SGTexture2D;

class SGTextureProtocol : public SGBlendProtocol {
public:
    virtual SGTexture2D* getTexture() = 0;
    virtual void setTexture(SGTexture2D* texture) = 0;
};

}  // namespace sg2d
