// Base of the protocol's message objects: a reference-counted object with the
// 16-bit message type it is sent or received with.
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"

namespace quorvel {

class AbstractMessage : public sg2d::SGObject {
public:
    explicit AbstractMessage(uint16_t type = 0) : m_type(type) {}

    virtual uint16_t getType() const { return m_type; }
    void setType(uint16_t type) { m_type = type; }

private:
    uint16_t m_type;
};

}  // namespace quorvel
