// The arena's messages (module 0x5c) and the PvP match charts (0xd05a,
// 0xd05f): the queue, the help text, the menu record shared with the
// battlefield list, the fight state and result, and the chart replies.
//
//   quorvel::ReplyHolder<quorvel::PVPResponseToCharts> charts =
//       quorvel::decodeReply<quorvel::PVPResponseToCharts>(packet, quorvel::PVPResponseToCharts::kTypeField);
//   if (charts) show(charts->rows);
//
// Values the screens only show keep wire-order names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/RankingMessages.h"
#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::arena {
inline constexpr uint16_t kHelp = 0x5c17, kHelpReply = 0x5c18;
inline constexpr uint16_t kQueueUp = 0x5c19, kQueueUpReply = 0x5c20;
inline constexpr uint16_t kQuitQueue = 0x5c21, kQuitQueueReply = 0x5c22;
inline constexpr uint16_t kMenu = 0x5c27, kMenuReply = 0x5c28;
inline constexpr uint16_t kCharts = 0x5c29, kChartsReply = 0xd05a;
inline constexpr uint16_t kExitScene = 0x5c2b;
inline constexpr uint16_t kSecondCharts = 0x5c39, kSecondChartsReply = 0xd05f;
// 0x5c28 takes this flag as success too.
inline constexpr uint8_t kMenuFlagAlsoGood = 2;
}  // namespace msg::arena

// The help text of a mode.
using PVPRequestToHelpString = FieldsRequest<msg::arena::kHelp, uint8_t>;

class PVPRequestToQueueUp : public Request {
public:
    static constexpr uint16_t kTypeField = msg::arena::kQueueUp;
    // unit: the player's 8 id bytes as the wire has them.
    PVPRequestToQueueUp(const uint8_t unit[8], uint8_t mode);
    void write(NetPackage* packet) override;
    uint8_t unit[8] = {};
    uint8_t mode;
};

// Leaves the queue of a mode.
using PVPRequestToQuitQueueUp = FieldsRequest<msg::arena::kQuitQueue, uint8_t>;

using PVPRequestToExitScene = FieldsRequest<msg::arena::kExitScene>;

using PVPRequstToCharts = FieldsRequest<msg::arena::kCharts>;

using QuPVPRequstToCharts = FieldsRequest<msg::arena::kSecondCharts>;

// 0x5c20: the expected wait; a refusal carries only its text.
class PVPResponseToQueueUp : public ReplyOf<msg::arena::kQueueUpReply> {
public:
    void read(NetPackage* packet) override;
    uint32_t waitSeconds = 0;
    bool refused = false;
    std::string text;
};

// One entry of the arena menu or of the battlefield list: the same record.
struct PvpMenuEntry {
    static constexpr uint32_t kLeastWireSize = 1 + 3 + 1 + 2 + 2 + 1;
    uint8_t mode = 0;
    std::string label;
    uint8_t reserved1 = 0;
    uint16_t reserved2 = 0;
    uint16_t reserved3 = 0;
    uint8_t icon = 0;
};

// The title, a signed byte count of entries (0 or negative: none) and three
// trailing values; the arena menu (0x5c28) and the battlefield list
// (0x5c0c) share it.
class PvpMenuRecord : public Response {
public:
    explicit PvpMenuRecord(uint16_t type) : Response(type) {}
    // Flag 0 and flag 2 carry the record; any other flag the error text.
    static bool isSuccessFlag(uint8_t flag) { return flag == 0 || flag == msg::arena::kMenuFlagAlsoGood; }
    void read(NetPackage* packet) override;
    // The record whole for a window opened by name (MenuArgs::reply): one
    // reference of its own, released by the last holder.
    std::shared_ptr<AbstractMessage> toArgs();
    // The record a window was handed, or null when it was none of class T.
    template <class T>
    static const T* fromArgs(const std::shared_ptr<AbstractMessage>& reply) {
        return dynamic_cast<const T*>(reply.get());
    }
    std::string title;
    std::vector<PvpMenuEntry> entries;
    uint8_t valueP4 = 0;
    uint8_t valueP6 = 0;
    uint32_t valueP2 = 0;

protected:
    void clearDecoded() override;
};

class PvpResponseToMenuInfo : public PvpMenuRecord {
public:
    static constexpr uint16_t kTypeField = msg::arena::kMenuReply;
    PvpResponseToMenuInfo() : PvpMenuRecord(kTypeField) {}
};

// 0x5c25.
class PVPNotifyToFightState : public ReplyOf<0x5c25> {
public:
    static constexpr uint8_t kCountdown = 1, kFighting = 2;
    void read(NetPackage* packet) override;
    uint8_t state = 0;
    uint32_t seconds = 0;
};

// 0x5c26: the fight's two sides; "first" is drawn in d0-d7, "second" in e0-e7.
class PVPNotifyToFightResult : public ReplyOf<0x5c26> {
public:
    struct Side {
        std::string name;
        uint32_t profession = 0;
        uint32_t value2 = 0, value3 = 0, value4 = 0, value5 = 0, value6 = 0;
        int32_t change = 0;
    };
    void read(NetPackage* packet) override;
    uint8_t result = 0;
    int32_t fightSeconds = 0;
    Side first;
    Side second;
};

// 0x5c34: the sparring's outcome (0, 1, else the third picture).
struct PvpLearnOutcome {
    uint8_t outcome = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// The PvP match charts (0xd05a, and 0xd05f for the second list): rows
// shaped like the battlefield ranking's.
using PvpChartsRow = LBBattleRow;
class PVPResponseToCharts : public ReplyOf<msg::arena::kChartsReply, PVPResponseToCharts> {
public:
    void read(NetPackage* packet) override;
    int32_t ownFigure = 0;
    int32_t ownRank = 0;
    std::vector<PvpChartsRow> rows;
};

}  // namespace quorvel
