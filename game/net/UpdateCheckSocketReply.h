// The game server's answer to the socket version check (message 0x1042):
// the header flag is the result; 0 carries the client-update address and
// the update kind (1 forced, 2 optional, other none), anything else one
// string, the reason. A body that ends too soon reads as a refusal with an
// empty reason.
//
//   UpdateCheckSocketReply r;
//   r.decode(packet);
//   if (!r.ok) showRefusal(r.reason);
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;

struct UpdateCheckSocketReply {
    static constexpr uint16_t kTypeField = 0x1042;

    bool ok = false;
    std::string address;
    uint8_t kind = 0;
    std::string reason;

    // False when the body did not decode (the record then reads as refused).
    bool decode(NetPackage* packet);
};

}  // namespace quorvel
