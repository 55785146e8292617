// A message the client sends: it appends its body fields to a packet.
// SendHandler::sendRequest creates the packet and sends it with getType().
#pragma once

#include "game/net/AbstractMessage.h"

namespace quorvel {

class NetPackage;

class Request : public AbstractMessage {
public:
    explicit Request(uint16_t type = 0) : AbstractMessage(type) {}

    // Appends the body; this base writes nothing.
    virtual void write(NetPackage* /*packet*/) {}
};

}  // namespace quorvel
