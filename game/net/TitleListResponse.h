// The player's titles (0x6401): a header, then (id, name, state) per title,
// kept as three parallel lists. The list holds at most 255 titles; a longer
// one is refused as a damaged reply.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class TitleListResponse : public ReplyOf<0x6401> {
public:
    // The answer to a chosen title.
    static constexpr uint16_t kSetTitleReply = 0x6403;
    static constexpr uint32_t kMaxTitles = 255;


    void read(NetPackage* packet) override;

    size_t getTitleCount() const { return titleIds.size(); }

    uint32_t headerNumber = 0;
    std::string headerText;
    std::vector<uint32_t> titleIds;
    std::vector<std::string> titleNames;
    std::vector<uint8_t> titleStates;
};

}  // namespace quorvel
