// Base of the protocol's message objects: a reference-counted object with the
// 16-bit message type it is sent or received with.
//
// A request appends its body in write(); a response consumes its body in
// read(). Both are no-ops here, so a request without a body is a plain
// Request of its type. Message objects are made with new, kept by one holder
// and deleted by it (the item detail is the shared exception).
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"

namespace quorvel {

class NetPackage;

class AbstractMessage : public sg2d::SGObject {
public:
    explicit AbstractMessage(uint16_t type = 0) : m_type(type) {}

    virtual uint16_t getType() const { return m_type; }
    virtual void setType(uint16_t type) { m_type = type; }
    // Appends the body at the packet's write position; never the header.
    virtual void write(NetPackage* /*packet*/) {}
    // Consumes the body from the packet's read position.
    virtual void read(NetPackage* /*packet*/) {}

private:
    uint16_t m_type;
};

}  // namespace quorvel
