// The bodies of two offers the world asks the player about: a purchase to
// confirm (0x4c16), whose lists go back unchanged with the answer (0x4c17),
// and a request to comment on the game with the rewards it brings (0x4a0c).
// Each reads its whole body or nothing: read() fills a copy and is false,
// with the packet invalid, when the body is short or a count cannot fit it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;

struct PurchaseOffer {
    static constexpr uint16_t kTypeField = 0x4c16;

    uint16_t kind = 0;
    uint32_t value = 0;
    std::vector<uint32_t> first;
    std::vector<uint64_t> second;
    std::string text;

    [[nodiscard]] bool read(NetPackage* packet);
};

struct CommentOffer {
    static constexpr uint16_t kTypeField = 0x4a0c;
    static constexpr uint32_t kRewardSize = 12;

    struct Reward {
        uint32_t item = 0;
        uint32_t count = 0;
        uint32_t quality = 0;
    };
    std::string text;
    std::vector<Reward> rewards;

    [[nodiscard]] bool read(NetPackage* packet);
};

}  // namespace quorvel
