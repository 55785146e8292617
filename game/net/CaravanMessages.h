// The caravan run's messages (module 0x6a and 0xd081 to 0xd087): the road
// with its carts and log (0x6a01 / 0x6a02), the routes offered
// (0x6a03 / 0x6a04), the start (0x6a07), the settlement (0x6a05) and the
// leave (0x6a06), a cart's details (0x6a08, answered by 0xd081), the rob
// (0xd083 / 0xd084), the quick finish (0x6a09) and the strip's notice
// (0xd087). Every decoder is bounded and checks its counts against the
// bytes left; a reply with its header flag set carries only the server's
// text and is read by none of them.
//
//   quorvel::ReplyHolder<quorvel::RunBusinessResponse> road =
//       quorvel::decodeReply<quorvel::RunBusinessResponse>(packet, quorvel::RunBusinessResponse::kTypeField);
//   quorvel::StartRunBusinessRequset start(uint8_t(route), escort);
//   quorvel::SendHandler::sendRequest(&start);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ItemRequests.h"
#include "game/net/MessageTypes.h"
#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::caravan {
inline constexpr uint16_t kRoad = 0x6a01, kRoadReply = 0x6a02;
inline constexpr uint16_t kRoutes = 0x6a03, kRoutesReply = 0x6a04;
inline constexpr uint16_t kSettlement = msg::kTradingRunSettlement;
inline constexpr uint16_t kLeave = 0x6a06;
inline constexpr uint16_t kStart = 0x6a07;
inline constexpr uint16_t kCartDetails = 0x6a08;
inline constexpr uint16_t kQuickFinish = 0x6a09;
inline constexpr uint16_t kCountdown = msg::kTradingRunCountdown;
inline constexpr uint16_t kCartDetailsReply = 0xd081;
inline constexpr uint16_t kQuickFinishReply = 0xd082;
inline constexpr uint16_t kRob = 0xd083, kRobReply = 0xd084;
inline constexpr uint16_t kNotice = msg::kBadgeD087;
}  // namespace msg::caravan

// ---- Requests.

using RunBusinessRequest = FieldsRequest<msg::caravan::kRoad>;

using StartRunBusinessInfoRequset = FieldsRequest<msg::caravan::kRoutes>;

using RunBusinessLeaveRequset = FieldsRequest<msg::caravan::kLeave>;

using QuickRunBusinessRequset = FieldsRequest<msg::caravan::kQuickFinish>;

// Byte route index (0 when none was chosen), string escort name ("" none).
class StartRunBusinessRequset : public Request {
public:
    static constexpr uint16_t kType = msg::caravan::kStart;
    StartRunBusinessRequset(uint8_t route = 0, std::string escort = {})
        : Request(kType), routeIndex(route), escortName(std::move(escort)) {}
    void write(NetPackage* packet) override;
    uint8_t getRouteIndex() const { return routeIndex; }
    void setRouteIndex(uint8_t index) { routeIndex = index; }
    const std::string& getEscortName() const { return escortName; }
    void setEscortName(const std::string& name) { escortName = name; }

private:
    uint8_t routeIndex;
    std::string escortName;
};

// The cart's owner id, as the road's record has it.
class RobberyRunBusinessRequset : public U32Request {
public:
    static constexpr uint16_t kType = msg::caravan::kCartDetails;
    explicit RobberyRunBusinessRequset(uint32_t ownerId) : U32Request(kType, ownerId) {}
    uint32_t getOwnerId() const { return value; }
    void setOwnerId(uint32_t id) { value = id; }
};

class EnterRunBusinessFlagRequset : public U32Request {
public:
    static constexpr uint16_t kType = msg::caravan::kRob;
    explicit EnterRunBusinessFlagRequset(uint32_t ownerId) : U32Request(kType, ownerId) {}
    uint32_t getOwnerId() const { return value; }
    void setOwnerId(uint32_t id) { value = id; }
};

// ---- Replies.

// One cart on the road. Wire order: u8 kind, u32 owner id, u32 remaining
// seconds, u32 total seconds, owner name.
struct RunBusinessCart {
    static constexpr uint32_t kLeastWireSize = 1 + 4 + 4 + 4 + 3;
    std::string ownerName;
    uint32_t ownerId = 0;
    float totalSeconds = 0;
    float remainingSeconds = 0;
    uint8_t kind = 0;
};

// 0x6a02 with flag 0: u8 counter, u32 first countdown, u32 run countdown,
// u8 n log lines (markup), u16 m carts.
class RunBusinessResponse : public ReplyOf<msg::caravan::kRoadReply, RunBusinessResponse> {
public:
    void read(NetPackage* packet) override;
    int getLogCount() const { return int(logLines.size()); }
    int getCartCount() const { return int(carts.size()); }

    uint8_t counter = 0;
    float firstSeconds = 0;
    float runSeconds = 0;
    std::vector<std::string> logLines;
    std::vector<RunBusinessCart> carts;
};

// One route offered. Wire order: u32 id, reward text, u16 seconds,
// description (markup); `selected` is the reader's: the first route only.
struct RunBusinessRoute {
    static constexpr uint32_t kLeastWireSize = 4 + 3 + 2 + 3;
    uint32_t id = 0;
    std::string rewardText;
    float seconds = 0;
    std::string description;
    bool selected = false;
};

// 0x6a04 with flag 0: u8 n, n routes.
class StartRunBusinessInfoResponse : public ReplyOf<msg::caravan::kRoutesReply, StartRunBusinessInfoResponse> {
public:
    void read(NetPackage* packet) override;
    int getRouteCount() const { return int(routes.size()); }

    std::vector<RunBusinessRoute> routes;
};

// A cart's details: the owner, two lines of text, the share a robber
// takes, the seconds it still travels and a figure.
struct RunBusinessCartDetails {
    uint8_t robBlocked = 0;
    uint8_t profession = 0;
    std::string ownerName;
    std::string firstLine;
    std::string secondLine;
    uint8_t percentage = 0;
    float remainingSeconds = 0;
    uint32_t figure = 0;
};

// 0xd081 with flag 0: a cart's details.
class RobberyRunBusinessResponse : public ReplyOf<msg::caravan::kCartDetailsReply> {
public:
    void read(NetPackage* packet) override;

    RunBusinessCartDetails cart;
};

// 0x6a05 with flag 0: u8 result (0 or 1 pick a picture), text (markup).
class RunBusinessSettlement : public ReplyOf<msg::caravan::kSettlement> {
public:
    void read(NetPackage* packet) override;

    uint8_t result = 0;
    std::string text;
};

// 0x6a0b, read whatever its flag: u32 seconds of the HUD's countdown.
class RunBusinessCountdown : public ReplyOf<msg::caravan::kCountdown> {
public:
    void read(NetPackage* packet) override;

    uint32_t seconds = 0;
};

// 0xd087 with flag 0: u8 reset flag, u32 value (the strip's caravan icon).
class RunBusinessNotice : public ReplyOf<msg::caravan::kNotice> {
public:
    void read(NetPackage* packet) override;

    uint8_t reset = 0;
    uint32_t value = 0;
};

}  // namespace quorvel
