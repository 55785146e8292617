// The legion battle's messages: the battle information (0xd090 asks, 0xd091
// answers and opens the information window), the "jl" request 0xd092, the
// two rankings (0xd093 -> 0xd094 personal, 0xd095 -> 0xd096 legions), the
// confirmed request 0xd097 -> 0xd098, the battle notice 0x6b01 and the
// end-of-battle result 0x6b02 (acknowledged with 0x6b03, which has no
// reply). A reply with a header flag carries only the server's text and is
// never decoded as data (decodeReply).
//
//   quorvel::ReplyHolder<quorvel::LegionBattleInfoResponse> info =
//       quorvel::decodeReply<quorvel::LegionBattleInfoResponse>(packet, msg::legionbattle::kInfoReply, &text);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MessageTypes.h"
#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::legionbattle {
inline constexpr uint16_t kInfoQuery = 0xd090, kInfoReply = msg::kLegionBattleInfo;
inline constexpr uint16_t kJl = 0xd092;
inline constexpr uint16_t kPersonList = 0xd093, kPersonListReply = 0xd094;
inline constexpr uint16_t kLegionList = 0xd095, kLegionListReply = 0xd096;
inline constexpr uint16_t kQcanConfirm = 0xd097, kQcanReply = 0xd098;
inline constexpr uint16_t kNotice = 0x6b01, kResult = msg::kLegionBattleResult, kResultClose = 0x6b03;
}  // namespace msg::legionbattle

// A text and its number, a row of the information window: shown only when
// the number is above 0.
struct LegionBattleLine {
    std::string text;
    int32_t value = 0;
};

// The battle information: what the information window shows. Numbers come
// as u32 and are compared signed.
class LegionBattleInfoResponse : public ReplyOf<msg::legionbattle::kInfoReply> {
public:
    std::string leadText;
    std::array<LegionBattleLine, 3> rows;      // the window's tx1/t1 .. tx3/t3
    std::array<LegionBattleLine, 3> fighters;  // gr1/gzj1 .. gr3/gzj3
    std::array<LegionBattleLine, 3> figures;   // nm1/ls1 .. nm3/ls3
    int32_t zjValue = 0;
    int32_t zj1Value = 0;
    int32_t countdownSeconds = 0;
    int32_t qcanValue = 0;

    void read(NetPackage* packet) override;
};

// One ranking row; position is its 1-based place in its reply (not sent).
struct LegionBattleLBEntry {
    // name, detail, nation (three empty strings) and the value.
    static constexpr uint32_t kLeastWireSize = 3 * 3 + 4;
    int32_t position = 0;
    std::string name;
    std::string detail;  // the profession number as text (personal), a free text (legions)
    std::string nation;  // the nation number as text
    uint32_t value = 0;
};

// The ranking body both rankings share.
class LegionBattleLBResponse : public Response {
public:
    explicit LegionBattleLBResponse(uint16_t type) : Response(type) {}

    int32_t ownRank = 0;  // below 1: not ranked
    int32_t count = 0;
    std::vector<LegionBattleLBEntry> rows;

    void read(NetPackage* packet) override;

protected:
    void clearDecoded() override;
};

class LegionBattlePersonLBResponse : public LegionBattleLBResponse {
public:
    static constexpr uint16_t kTypeField = msg::legionbattle::kPersonListReply;
    LegionBattlePersonLBResponse() : LegionBattleLBResponse(kTypeField) {}
};

class LegionBattleLegionLBResponse : public LegionBattleLBResponse {
public:
    static constexpr uint16_t kTypeField = msg::legionbattle::kLegionListReply;
    LegionBattleLegionLBResponse() : LegionBattleLBResponse(kTypeField) {}
};

using LegionBattlePersonLBRequest = FieldsRequest<msg::legionbattle::kPersonList>;

using LegionBattleLegionLBRequest = FieldsRequest<msg::legionbattle::kLegionList>;

// The end-of-battle result (whatever the header flag): a dropped text,
// then five u32 taken as signed.
class LegionBattleResultResponse : public ReplyOf<msg::legionbattle::kResult> {
public:
    int32_t tx1Value = 0;
    int32_t tx2Value = 0;
    int32_t tx22Count = 0;
    int32_t tx4Value = 0;
    int32_t tx3Value = 0;

    // tx1 + tx2 without overflow, held to the int32 range: the history's amount.
    int32_t historyAmount() const;
    void read(NetPackage* packet) override;
};

// The text of a battle notice (0x6b01) or of a refused confirmation
// (0xd098 with a flag); false when the body came short.
[[nodiscard]] bool readLegionBattleText(NetPackage* packet, std::string& text);

}  // namespace quorvel
