// Told of every change of an item container, so a view redraws only the slot
// that changed. op: 0 added, 1 removed, 2 replaced; kind is the container's.
// A listener removes itself from the container before it dies.
#pragma once

#include <cstdint>

namespace quorvel {

class PropItemDisplay;

class PackListener {
public:
    virtual void onPackChanged(uint8_t op, PropItemDisplay* item, uint8_t kind) = 0;

protected:
    ~PackListener() = default;
};

}  // namespace quorvel
