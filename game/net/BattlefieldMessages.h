// The battlefield list (0x5c0c), the battlefield's score board when it ends
// (0x5c04) and the reward tiers of a ranking (0x5c37, asked with 0x5c36).
// The screens decode these only for a zero header flag.
//
//   quorvel::ReplyHolder<quorvel::AwardsArticlesResponse> tiers =
//       quorvel::decodeReply<quorvel::AwardsArticlesResponse>(packet, quorvel::AwardsArticlesResponse::kTypeField);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArenaMessages.h"
#include "game/net/Response.h"

namespace quorvel {

class NetPackage;

namespace msg::battlefield {
inline constexpr uint16_t kResult = 0x5c04;
inline constexpr uint16_t kList = 0x5c0b, kListReply = 0x5c0c;
inline constexpr uint16_t kAwards = 0x5c36, kAwardsReply = 0x5c37;
}  // namespace msg::battlefield

// The list shares the arena menu's record: title, entries, three values.
using BattlefieldEntry = PvpMenuEntry;
class BattlefieldListResponse : public PvpMenuRecord {
public:
    static constexpr uint16_t kTypeField = msg::battlefield::kListReply;
    BattlefieldListResponse() : PvpMenuRecord(kTypeField) {}
};

class BattlefieldResultResponse : public Response {
public:
    static constexpr uint16_t kTypeField = msg::battlefield::kResult;
    struct BattlefieldResultRow {
        static constexpr uint32_t kLeastWireSize = 3 + 7 * 4;
        std::string name;
        uint32_t values[7] = {};
    };
    BattlefieldResultResponse() : Response(kTypeField) {}
    void read(NetPackage* packet) override;
    uint8_t outcome = 0;
    std::vector<BattlefieldResultRow> firstCamp;
    std::vector<BattlefieldResultRow> secondCamp;
};

class AwardsArticlesResponse : public Response {
public:
    static constexpr uint16_t kTypeField = msg::battlefield::kAwardsReply;
    struct AwardsArticlesItem {
        static constexpr uint32_t kLeastWireSize = 4 + 4 + 4 + 1 + 3;
        uint32_t itemId = 0;
        uint32_t count = 0;
        uint32_t iconId = 0;
        uint32_t quality = 0;
        std::string name;
    };
    struct AwardsArticlesGroup {
        static constexpr uint32_t kLeastWireSize = 1 + 4 + 4 + 4;
        uint8_t kind = 0;  // 1: the second set of range wordings
        int32_t firstRank = 0;
        int32_t lastRank = 0;
        std::vector<AwardsArticlesItem> items;
    };
    AwardsArticlesResponse() : Response(kTypeField) {}
    void read(NetPackage* packet) override;
    std::vector<AwardsArticlesGroup> groups;
};

}  // namespace quorvel
