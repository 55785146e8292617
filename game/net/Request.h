// A message the client sends: it appends its body fields to a packet.
// SendHandler::sendRequest creates the packet and sends it with getType();
// the caller keeps the request and deletes it afterwards.
#pragma once

#include "game/net/AbstractMessage.h"

namespace quorvel {

class Request : public AbstractMessage {
public:
    explicit Request(uint16_t type = 0) : AbstractMessage(type) {}
};

}  // namespace quorvel
