// Asks for the player's pet cards (0x6600, no body); the answer is 0x6601,
// an error text when its flag is not 0, else the pet-card list.
#pragma once

#include <cstdint>

#include "game/net/PetCardMessages.h"
#include "game/net/Request.h"

namespace quorvel {

class PetCardListRequest : public Request {
public:
    static constexpr uint16_t kType = msg::pets::kList;
    static constexpr uint16_t kReply = msg::pets::kListReply;
    PetCardListRequest() : Request(kType) {}
};

}  // namespace quorvel
