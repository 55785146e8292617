// The detailed attribute page (0x3522): 22 u32 values and nothing else.
// Values 9 to 13 and 16 to 21 (1-based) are percentages in hundredths.
#pragma once

#include <array>
#include <cstdint>

#include "game/net/ReplyOf.h"

namespace quorvel {

class PersonalDetailResponse : public ReplyOf<0x3522> {
public:
    static constexpr size_t kValueCount = 22;


    void read(NetPackage* packet) override;

    // position is 1-based, as the page numbers them; 0 outside 1..22.
    uint32_t getValue(size_t position) const {
        return position >= 1 && position <= kValueCount ? values[position - 1] : 0;
    }

    std::array<uint32_t, kValueCount> values{};
};

}  // namespace quorvel
