// The name colours by item or mount quality, 0 to 5, as 0xRRGGBB. A
// quality past the table draws white: the colour of the lowest qualities.
//
//   text->setText(name, quorvel::qualityColour(record.quality), 1, nullptr);
#pragma once

#include <array>
#include <cstdint>

namespace quorvel {

inline constexpr std::array<uint32_t, 6> kQualityColours = {0xFFFFFF, 0xFFFFFF, 0x3D84DC,
                                                            0xFF00FF, 0xF19C9F, 0xEB6100};

inline constexpr uint32_t qualityColour(unsigned quality) {
    return quality < kQualityColours.size() ? kQualityColours[quality] : 0xFFFFFF;
}

}  // namespace quorvel
