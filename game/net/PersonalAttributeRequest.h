// Asks for the player's attributes (0x3500); the body is empty.
#pragma once

#include "game/net/Request.h"

namespace quorvel {

class PersonalAttributeRequest : public Request {
public:
    static constexpr uint16_t kType = 0x3500;

    PersonalAttributeRequest() : Request(kType) {}
};

}  // namespace quorvel
