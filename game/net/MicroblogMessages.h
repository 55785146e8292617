// The server's offer of a text to share on the microblog services (0x4a0a):
// which service buttons show (1 the first, 2 the second, 3 both) and the
// text. Its confirmation (0x3c0e) is the server's text only.
//
//   quorvel::MicroblogShareOffer offer;
//   if (offer.decode(packet)) show(offer.text, offer.services);
#pragma once

#include <cstdint>
#include <string>

#include "game/net/MessageTypes.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class MicroblogShareOffer : public ReplyOf<msg::kMicroblogShareOffer> {
public:
    void read(NetPackage* packet) override;

    uint8_t services = 0;
    std::string text;
};

}  // namespace quorvel
