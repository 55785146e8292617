// What a layout reader needs from whoever makes effect nodes for "uiEffect":
// a node for an effect number, and the memory its effects hold. A reader
// given none builds no effect nodes.
#pragma once

#include <cstdint>

namespace sg2d {
class SGNode;
}

namespace qv_uiedit {

class UEEffectProvider {
public:
    virtual ~UEEffectProvider();
    // An autoreleased node, or null.
    virtual sg2d::SGNode* createEffectNode(int id) = 0;
    virtual uint64_t getMemorySize() = 0;
};

}  // namespace qv_uiedit
