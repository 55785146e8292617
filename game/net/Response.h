// A message the server sends: it decodes its fields from a packet.
//
// decode() runs read() and then checks that the packet is still valid; a
// reply that ran past its packet is logged and reported as failed, so its
// window treats it as an error reply, never as data.
#pragma once

#include "game/net/AbstractMessage.h"

namespace quorvel {

class NetPackage;

class Response : public AbstractMessage {
public:
    explicit Response(uint16_t type = 0) : AbstractMessage(type) {}

    [[nodiscard]] bool decode(NetPackage* packet);

protected:
    // Reads the fields; this base reads nothing.
    virtual void read(NetPackage* /*packet*/) {}
};

}  // namespace quorvel
