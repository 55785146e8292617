// The replies of the small item services: engraving (0x2b61), renaming
// (0x2a06), the repair cost and the way to a repairer (0x280b, 0x2817) and
// the way to a suggested item's seller (0x2820). Each is a value read whole
// or not at all: read gives false when the body ran short, and the window
// then treats the reply as a refusal it cannot show, keeping its state.
//
//   quorvel::LetteringReply r;
//   if (!r.read(packet)) { ... }
//
// An error reply (header flag set) carries only the server's text: the
// readers take it into `message`.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/UnitId.h"

namespace quorvel {

class NetPackage;

namespace msg::itemservices {
inline constexpr uint16_t kEngrave = 0x2b60, kEngraved = 0x2b61;
inline constexpr uint16_t kRename = 0x2a05, kRenamed = 0x2a06;
inline constexpr uint16_t kRepairCostQuery = 0x280a, kRepairCost = 0x280b;
inline constexpr uint16_t kRepair = 0x280c, kRepaired = 0x280d;
inline constexpr uint16_t kFindRepairer = 0x2816, kRepairerPlace = 0x2817;
inline constexpr uint16_t kFindSuggestion = 0x2819, kSuggestionPlace = 0x2820;
// 0x280b's flag that is no error: the player is not at a repair character.
inline constexpr uint8_t kNotAtRepairer = 10;
}  // namespace msg::itemservices

// 0x2b61: flag 0 gives needConfirm and, when it is set, the question.
struct LetteringReply {
    uint8_t flag = 0;
    uint8_t needConfirm = 0;
    std::string question;
    std::string message;
    [[nodiscard]] bool read(NetPackage* packet);
};

// 0x2a06: the same body whatever the flag; the unit id is the item's own.
struct RenameReply {
    uint8_t flag = 0;
    std::string message;
    UnitId itemId;
    [[nodiscard]] bool read(NetPackage* packet);
};

// 0x280b: flag 0 the cost and the ok button's value; flag 10 nothing.
struct RepairCostReply {
    uint8_t flag = 0;
    uint32_t cost = 0;
    uint8_t value = 0;
    std::string message;
    [[nodiscard]] bool read(NetPackage* packet);
};

// 0x2817 and 0x2820: where to walk. The last number is the repairer's
// template for 0x2817 and unused for 0x2820.
struct WalkPlaceReply {
    uint8_t flag = 0;
    uint32_t mapId = 0;
    uint8_t x = 0;
    uint8_t y = 0;
    uint32_t targetId = 0;
    std::string message;
    [[nodiscard]] bool read(NetPackage* packet);
};

// 0x280d and every other reply that is a flag and, when refused, a text.
struct PlainResultReply {
    uint8_t flag = 0;
    std::string message;
    [[nodiscard]] bool read(NetPackage* packet);
};

}  // namespace quorvel
