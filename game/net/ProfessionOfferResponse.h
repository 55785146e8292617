// The professions the server offers for the next stage (0x2730): a u16 count
// and one profession byte each. The profession change window is made from it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class ProfessionOfferResponse : public ReplyOf<0x2730, ProfessionOfferResponse> {
public:
    // The answer to the chosen change.
    static constexpr uint16_t kChangeReply = 0x2732;


    void read(NetPackage* packet) override;

    std::vector<uint8_t> professions;
};

}  // namespace quorvel
