#pragma once

// A node's children looked up by their type.

#include <cstdint>

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"

namespace sg2dtest {

// The first child of parent that is a T, or null.
template <class T>
T* childOf(sg2d::SGNode* parent) {
    sg2d::SGArray* all = parent != nullptr ? parent->getChildren() : nullptr;
    for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
        if (auto* t = dynamic_cast<T*>(static_cast<sg2d::SGNode*>(all->objectAtIndex(i)))) return t;
    }
    return nullptr;
}

}  // namespace sg2dtest
