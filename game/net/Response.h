// A message the server sends: it decodes its fields from a packet.
//
// Keepers go through decode(), never read() alone: decode runs read() and
// then checks that the packet is still valid. A reply that ran past its
// packet (or carried a count its body cannot hold) is logged with its type
// and reported as failed, and holds nothing: decode puts it back as it was
// made (clearDecoded), so no half-read entry outlives the failure even in a
// reply that is kept and decoded again. The keeper treats the reply as an
// error reply and keeps its previous data.
//
// Most replies with a non-zero header flag carry only the server's message
// text; isErrorReply / readServerMessage handle that case, and decodeReply
// (ResponseDecoding.h) does both steps for a keeper.
#pragma once

#include <string>

#include "game/net/AbstractMessage.h"

namespace quorvel {

class Response : public AbstractMessage {
public:
    explicit Response(uint16_t type = 0) : AbstractMessage(type) {}

    [[nodiscard]] bool decode(NetPackage* packet);

    // True when the header flag says the body is the server's message text.
    static bool isErrorReply(const NetPackage* packet);
    // The one string of an error reply's body; empty when it is damaged.
    static std::string readServerMessage(NetPackage* packet);

protected:
    // The check decode() makes after read(), for readers with entry points of
    // their own (the bag model's readPack); a failure clears the reply.
    [[nodiscard]] bool finishDecode(NetPackage* packet);
    // Drops what read() put in, back to the reply as it was made: decode
    // calls it before each read and finishDecode after a failed one. A reply
    // that holds what it reads (lists above all) overrides it and calls its
    // base's.
    virtual void clearDecoded() {}
};

}  // namespace quorvel
