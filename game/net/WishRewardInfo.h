// One reward of a wish at the wishing well, as its replies carry it and
// the multi-reward window shows it; held by value.
//
//   quorvel::WishRewardInfo r;
//   r.detailId = 12; r.iconId = 3; r.quality = 4; r.count = 1; r.name = "Moon pearl";
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct WishRewardInfo {
    uint32_t firstField = 0;
    uint32_t detailId = 0;  // asks the wishing well's item detail
    int16_t iconId = 0;
    uint8_t quality = 0;  // index into the quality colours, and the icon's frame
    int16_t count = 0;
    std::string name;
};

}  // namespace quorvel
