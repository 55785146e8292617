// The marriage NPC's wedding messages: the wedding options and the
// application (0x7200/0x7201, 0x7213/0x7214), the wedding halls and the
// entry into one (0x7225/0x7226, 0x7204/0x7205). The requests have bodies of
// at most one field and go out through SendHandler::sendMarriage7200,
// sendMarriage7213, sendMarriage7225 and sendMarriage7204; the two lists are
// decoded whole here.
//
//   quorvel::ReplyHolder<quorvel::MarryOptionsResponse> options =
//       quorvel::decodeReply<quorvel::MarryOptionsResponse>(packet, quorvel::MarryOptionsResponse::kTypeField, &text);
//   if (!options) { refuse(text); return; }
//   for (const auto& o : options->options) show(o);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::marriage {
inline constexpr uint16_t kOptions = 0x7200, kOptionsReply = 0x7201;
inline constexpr uint16_t kEnterHall = 0x7204, kEnterHallReply = 0x7205;
inline constexpr uint16_t kApply = 0x7213, kApplyReply = 0x7214;
inline constexpr uint16_t kHalls = 0x7225, kHallsReply = 0x7226;
}  // namespace msg::marriage

// 0x7201: the wedding options, each with the items that come with it. The
// options have titles for three positions only, so a longer list fails.
class MarryOptionsResponse : public ReplyOf<msg::marriage::kOptionsReply, MarryOptionsResponse> {
public:
    static constexpr uint32_t kMaxOptions = 3;
    // Goods id, icon id, count, quality: 13 bytes.
    static constexpr uint32_t kItemBytes = 13;
    // Id, number, item count.
    static constexpr uint32_t kLeastOptionBytes = 9;

    struct Item {
        uint32_t goodsId = 0;
        uint32_t iconId = 0;
        uint32_t count = 0;
        uint8_t quality = 0;
    };
    struct Option {
        uint8_t id = 0;  // as the server sends it; the window goes by position
        uint32_t number = 0;
        std::vector<Item> items;
    };

    void read(NetPackage* packet) override;

    std::vector<Option> options;
};

// 0x7226: the wedding halls open now.
class WeddingHallsResponse : public ReplyOf<msg::marriage::kHallsReply, WeddingHallsResponse> {
public:
    // The id and four empty strings.
    static constexpr uint32_t kLeastHallBytes = 8 + 4 * 3;

    struct Hall {
        std::array<uint8_t, 8> unitId{};
        std::string first;
        std::string second;
        std::string start;
        std::string end;
    };

    void read(NetPackage* packet) override;

    std::vector<Hall> halls;
};

}  // namespace quorvel
