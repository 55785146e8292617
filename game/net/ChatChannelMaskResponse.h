// The player's chat channel mask (0x4403): one u32 whose bit (31 - t) stands
// for the channel toggle with user tag t of the channel settings dialog.
#pragma once

#include <cstdint>

#include "game/net/ReplyOf.h"

namespace quorvel {

class ChatChannelMaskResponse : public ReplyOf<0x4403> {
public:
    // The answer to storing a mask (0x4400): only its header flag counts.
    static constexpr uint16_t kStoreReply = 0x4401;


    void read(NetPackage* packet) override;

    uint32_t mask = 0;
};

}  // namespace quorvel
