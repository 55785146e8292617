// The professions the avatar change window offers (0x7303): a counted list
// of profession values.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class AvatarProfResponse : public ReplyOf<0x7303, AvatarProfResponse> {
public:
    void read(NetPackage* packet) override;

    uint32_t getCount() const { return uint32_t(professions.size()); }
    // Shortens the list (a longer count keeps it as it is).
    void setCount(uint32_t count) {
        if (count < professions.size()) professions.resize(count);
    }

    std::vector<uint32_t> professions;
};

}  // namespace quorvel
