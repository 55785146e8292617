// The manor window's replies (module 0x63 and 0xd047-0xd04d): the friends'
// list pages, the field replies (opened, harvested, updated, watered,
// priced), the manor's progress and the friends' list renewal; the views
// with their field records are ManorViewReplies.h. Each decodes whole or not at all; the manor window
// applies a reply only once it decoded.
//
//   std::string text;
//   quorvel::ReplyHolder<quorvel::ManorHarvestReply> harvest =
//       quorvel::decodeReply<quorvel::ManorHarvestReply>(packet, quorvel::ManorHarvestReply::kTypeField, &text);
//   if (harvest) show(harvest->entries);
//
// Counts are checked against the bytes left before anything is read; the
// window, not the decoder, decides which field indexes it can show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::manor {
inline constexpr uint16_t kAccessReply = 0x6301;
inline constexpr uint16_t kInfo = 0x6302, kInfoReply = 0xd046;
inline constexpr uint16_t kFriendPage = 0x6303, kFriendPageReply = 0xd047;
inline constexpr uint16_t kVisit = 0x6304, kVisitReply = 0xd048;
inline constexpr uint16_t kOpenField = 0x6305, kOpenFieldReply = 0x6306;
inline constexpr uint16_t kPlant = 0x6307, kPlantReply = 0x6308;
inline constexpr uint16_t kFieldQuery = 0x6309, kFieldUpdate = 0xd049;
inline constexpr uint16_t kHarvest = 0x630b, kHarvestReply = 0x630c;
inline constexpr uint16_t kProgress = 0x630d;
inline constexpr uint16_t kWater = 0x630e, kWaterReply = 0xd04a;
inline constexpr uint16_t kHarvestPrice = 0x630f, kHarvestPriceReply = 0xd04c;
inline constexpr uint16_t kFieldPrice = 0x6310, kFieldPriceReply = 0xd04d;
inline constexpr uint16_t kFriendRefresh = 0x6314, kFriendRefreshReply = 0x6315;
}  // namespace msg::manor

// Level, experience, experience of the next level and income bonus.
struct ManorProgress {
    uint16_t level = 0;
    uint32_t exp = 0;
    uint32_t expMax = 0;
    uint16_t incomeBonus = 0;

    void read(NetPackage* p);
};

// 0xd047 with flag 0: u8 pages, u8 page (1 = first), u8 n friends
// {u32 id, name, u8 flag}; with n = 0 the message shown instead.
class ManorFriendPageReply : public ReplyOf<msg::manor::kFriendPageReply, ManorFriendPageReply> {
public:
    struct Entry {
        static constexpr uint32_t kLeastWireSize = 4 + 3 + 1;
        uint32_t friendId = 0;
        std::string name;
        uint8_t flag = 0;  // 1: the friend has fields to water
    };
    void read(NetPackage* packet) override;

    uint8_t pages = 0;
    uint8_t page = 0;
    std::vector<Entry> entries;
    std::string message;
};

// 0x6306 with flag 0: the opened field's index.
class ManorFieldOpenedReply : public ReplyOf<msg::manor::kOpenFieldReply> {
public:
    void read(NetPackage* packet) override;

    uint8_t fieldIndex = 0;
};

// 0x630c with flag 0: u32 new experience, u8 n {u8 index, u8, u32 gained, item text}.
class ManorHarvestReply : public ReplyOf<msg::manor::kHarvestReply, ManorHarvestReply> {
public:
    struct Entry {
        static constexpr uint32_t kLeastWireSize = 1 + 1 + 4 + 3;
        uint8_t fieldIndex = 0;
        uint8_t unused = 0;
        uint32_t expGained = 0;
        std::string itemText;
    };
    void read(NetPackage* packet) override;

    uint32_t exp = 0;
    std::vector<Entry> entries;
};

// 0x630d with flag 0: the progress.
class ManorProgressReply : public ReplyOf<msg::manor::kProgress> {
public:
    void read(NetPackage* packet) override;

    ManorProgress progress;
};

// 0xd049 with flag 0: u8 index, u8 kind, u32 plant look, u32 aux value.
class ManorFieldUpdateReply : public ReplyOf<msg::manor::kFieldUpdate> {
public:
    void read(NetPackage* packet) override;

    uint8_t fieldIndex = 0;
    uint8_t kind = 0;
    uint32_t plantLook = 0;
    uint32_t auxValue = 0;
};

// 0xd04a with flag 0: u32 friend, u32 experience a watered field earns, a
// message, u8 n {u8 index, u32 seconds off, u32 new look, u8 earned (1)},
// the own manor's progress, u8 more (0 = nothing left to water).
class ManorWateringReply : public ReplyOf<msg::manor::kWaterReply, ManorWateringReply> {
public:
    struct Entry {
        static constexpr uint32_t kLeastWireSize = 1 + 4 + 4 + 1;
        uint8_t fieldIndex = 0;
        uint32_t secondsOff = 0;
        uint32_t plantLook = 0;
        bool earned = false;
    };
    void read(NetPackage* packet) override;

    uint32_t friendId = 0;
    uint32_t expPerField = 0;
    std::string message;
    std::vector<Entry> entries;
    ManorProgress progress;
    uint8_t more = 0;
};

// 0xd04c (an immediate harvest) and 0xd04d (a paid field) with flag 0:
// u8 index, the price's text.
class ManorPriceReply : public Response {
public:
    static constexpr uint16_t kHarvestType = msg::manor::kHarvestPriceReply;
    static constexpr uint16_t kFieldType = msg::manor::kFieldPriceReply;
    ManorPriceReply() : Response(kHarvestType) {}
    void read(NetPackage* packet) override;

    uint8_t fieldIndex = 0;
    std::string text;
};

// 0x6315, any flag: u8 cooldown seconds; after a failure the server's text.
class ManorFriendRefreshReply : public ReplyOf<msg::manor::kFriendRefreshReply> {
public:
    void read(NetPackage* packet) override;

    uint8_t cooldown = 0;
    bool failed = false;
    std::string message;
};

}  // namespace quorvel
