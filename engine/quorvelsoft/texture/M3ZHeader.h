// The parsed header of an M3Z container (the maker's bundle of compressed
// images: colour and optional alpha mask, for several GPU families).
#pragma once

#include <cstdint>
#include <string>

namespace qv {

struct M3ZHeader {
    uint32_t magic = 0;
    uint32_t version = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool alpha = false;
    std::string name;
    int32_t entryCount = 0;
};

}  // namespace qv
