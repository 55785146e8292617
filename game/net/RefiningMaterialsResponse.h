// The refining page's state reply (0x2b41). Its body is whole whatever the
// header flag says: the materials of the next refine (this class), then the
// server's message, the attribute lists, the experience and the lucky
// stones (RefiningState). The page decodes both and checks the packet once
// after the last field, so a short body changes nothing on the page.
//
//   quorvel::ReplyHolder<RefiningMaterialsResponse> m(new RefiningMaterialsResponse());
//   quorvel::RefiningState rest;
//   m->read(packet); rest.read(packet);
//   if (!packet->isValid()) return;   // refused, nothing kept
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MaterialNeed.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

// The refining page's other types: the results, and the server's questions
// before a restore and on a shortage.
namespace msg::refining {
inline constexpr uint16_t kRefineResult = 0x2b43, kRestoreQuery = 0x2b45, kRestoreResult = 0x2b47;
inline constexpr uint16_t kShortageQuery = 0x2b53, kLuckyResult = 0x2b63;
}  // namespace msg::refining

class RefiningMaterialsResponse : public ReplyOf<0x2b41, RefiningMaterialsResponse> {
public:
    static constexpr uint32_t kLeastMaterial = MaterialNeed::kLeastSize;

    using Material = MaterialNeed;


    // A count of 128 or more (negative as the page reads it) invalidates
    // the packet: the page has no use for such a list.
    void read(NetPackage* packet) override;

    int8_t level = 0;
    uint8_t secondByte = 0;
    std::vector<Material> materials;
    uint32_t cost = 0;
};

// What follows the materials in 0x2b41.
struct RefiningState {
    struct Attribute {
        std::string name;
        uint32_t value = 0;
    };
    std::string message;
    std::vector<Attribute> currentValues;
    std::vector<Attribute> currentPercents;
    std::vector<Attribute> afterValues;
    std::vector<Attribute> afterPercents;
    uint32_t exp = 0;
    uint32_t expMax = 0;
    uint32_t luckyTemplateId = 0;
    uint32_t luckyIconId = 0;
    uint8_t luckyQuality = 0;
    uint16_t luckyOwned = 0;
    uint32_t luckyMax = 0;

    // The caller checks the packet after it.
    void read(NetPackage* packet);
};

// 0x2b43 on success: the equipment as the refine left it.
struct RefineResult {
    uint16_t iconId = 0;
    uint8_t quality = 0;
    std::string name;
    uint32_t flags = 0;
    uint8_t level = 0;
    std::string note;
    uint8_t code = 0;
    uint32_t luckyMax = 0;

    [[nodiscard]] bool read(NetPackage* packet);
    // The refused form: u16, u8, string, u32, u8, the message, u8.
    [[nodiscard]] static bool readRefusal(NetPackage* packet, std::string* message);
};

// 0x2b47: the server's text and the equipment's new flags.
struct RestoreResult {
    std::string text;
    uint32_t flags = 0;
    [[nodiscard]] bool read(NetPackage* packet);
};

// 0x2b63 on success: the experience shown, its maximum, the new most
// lucky stones usable.
struct LuckyStonesResult {
    uint32_t value = 0;
    uint32_t maximum = 0;
    uint32_t luckyMax = 0;
    [[nodiscard]] bool read(NetPackage* packet);
};

}  // namespace quorvel
