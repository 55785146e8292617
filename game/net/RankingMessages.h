// The leaderboard's messages: five empty requests and their rankings
// (battle power 0xd055, legions 0xd057, mounts 0xd059, battlefield 0xd05d
// and its second list 0xd05e). A reply with a header flag carries only the
// server's text and is never decoded as a ranking.
//
//   quorvel::ReplyHolder<quorvel::LBCapableResponse> r =
//       quorvel::decodeReply<quorvel::LBCapableResponse>(packet, quorvel::LBCapableResponse::kTypeField, &text);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::ranking {
inline constexpr uint16_t kCapable = 0xd054, kCapableReply = 0xd055;
inline constexpr uint16_t kLegion = 0xd056, kLegionReply = 0xd057;
inline constexpr uint16_t kRiding = 0xd058, kRidingReply = 0xd059;
inline constexpr uint16_t kBattle = 0x5c2e, kBattleReply = 0xd05d;
inline constexpr uint16_t kSecondBattle = 0x5c38, kSecondBattleReply = 0xd05e;
// The achievement ranking, asked by the rewards hub (AchievementResponse).
inline constexpr uint16_t kAchievement = 0xd05b, kAchievementReply = 0xd05c;
}  // namespace msg::ranking

using LBCapableRequest = FieldsRequest<msg::ranking::kCapable>;
using LBLegionRequest = FieldsRequest<msg::ranking::kLegion>;
using LBRidingRequest = FieldsRequest<msg::ranking::kRiding>;
using LBBattleRequest = FieldsRequest<msg::ranking::kBattle>;
using QuLBBattleRequest = FieldsRequest<msg::ranking::kSecondBattle>;

// Battle-power row; the legion row has the same wire shape (texts in
// columns 2 and 3 instead of name and profession code).
struct LBCapableRow {
    static constexpr uint32_t kLeastWireSize = 1 + 3 * 3 + 4;
    uint8_t rank = 0;
    std::string name;
    std::string profession;  // the code as decimal text
    std::string nation;      // the code as decimal text
    uint32_t figure = 0;
};
using LBLegionRow = LBCapableRow;

struct LBRidingRow {
    static constexpr uint32_t kLeastWireSize = 1 + 3 + 3 + 4;
    uint8_t rank = 0;
    std::string first;
    std::string second;
    uint32_t figure = 0;
};

// A ranked player: the battlefield ranking's row and the PvP charts' row.
struct LBBattleRow {
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 3 + 1 + 1 + 4 + 4;
    int32_t rank = 0;
    uint32_t roleId = 0;
    std::string name;
    uint8_t profession = 0;
    uint8_t nation = 0;
    uint32_t firstNumber = 0;   // column "6"
    uint32_t secondNumber = 0;  // column "4"
    void read(NetPackage* packet);
};

// 0xd055 and 0xd057: own figure, own rank, u16 count, the rows.
class LBCapableResponse : public Response {
public:
    static constexpr uint16_t kTypeField = msg::ranking::kCapableReply;
    explicit LBCapableResponse(uint16_t type = kTypeField) : Response(type) {}
    void read(NetPackage* packet) override;
    int32_t ownFigure = 0;
    int32_t ownRank = 0;
    std::vector<LBCapableRow> rows;

protected:
    void clearDecoded() override;
};

class LBLegionResponse : public LBCapableResponse {
public:
    static constexpr uint16_t kTypeField = msg::ranking::kLegionReply;
    LBLegionResponse() : LBCapableResponse(kTypeField) {}
};

// 0xd059: own figure, the ranks the player holds, the rows.
class LBRidingResponse : public ReplyOf<msg::ranking::kRidingReply, LBRidingResponse> {
public:
    void read(NetPackage* packet) override;
    int32_t ownFigure = 0;
    std::vector<int32_t> ownRanks;
    std::vector<LBRidingRow> rows;
};

// 0xd05d and 0xd05e: own figure, own rank, an int32 count (0 or less:
// none), the rows.
class LBBattleResponse : public ReplyOf<msg::ranking::kBattleReply, LBBattleResponse> {
public:
    void read(NetPackage* packet) override;
    int32_t ownFigure = 0;
    int32_t ownRank = 0;
    std::vector<LBBattleRow> rows;
};

}  // namespace quorvel
