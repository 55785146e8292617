// The endless trial's messages (module 0x6c): the trial panel's pushes
// (the run's end with four values, red notices, the trial number with an
// announcement, countdown messages, the percent) and the shop's potion
// list and upgrade (0x6c56 to 0x6c59). Joining again is SendHandler's
// sendEndlessTrialJoin (0x6c53, empty without an NPC).
//
//   quorvel::ETDrugRequest ask(2);
//   quorvel::SendHandler::sendRequest(&ask);
//   ...
//   quorvel::ETDrugResponse list;
//   list.setSuccess(packet->getFlag() == 0);
//   if (list.decode(packet) && list.isSuccess()) show(list.potions);
//
// TimedText is the countdown message the trial and the seal battle share:
// seconds and a text whose first "<br/>" parts the message from its title.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/Response.h"

namespace quorvel {

class NetPackage;

namespace msg::trial {
inline constexpr uint16_t kRunEnd = 0x6c52;
inline constexpr uint16_t kJoin = 0x6c53;
inline constexpr uint16_t kRedNotice = 0x6c55;
inline constexpr uint16_t kPotions = 0x6c56, kPotionsReply = 0x6c57;
inline constexpr uint16_t kUpgrade = 0x6c58, kUpgradeReply = 0x6c59;
inline constexpr uint16_t kNumber = 0x6c5a;
inline constexpr uint16_t kCountdown = 0x6c5b;
inline constexpr uint16_t kShopCountdown = 0x6c5c;
inline constexpr uint16_t kPercent = 0x6c62;
}  // namespace msg::trial

// Seconds and a text; split() gives the message before the first "<br/>"
// and the title after it (the whole text and no title without one).
struct TimedText {
    int32_t seconds = 0;
    std::string text;
    [[nodiscard]] bool decode(NetPackage* packet);
    struct Parts {
        std::string message;
        std::string title;
    };
    Parts split() const;
};

// 0x6c52: the end of a run.
struct EndlessTrialRunEnd {
    int32_t values[4] = {};
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x6c5a: the trial number and an announcement (may be empty).
struct EndlessTrialNumber {
    int32_t number = 0;
    std::string announcement;
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x6c56: the potions of one shop tab (1 to 4).
using ETDrugRequest = FieldsRequest<msg::trial::kPotions, uint32_t>;

// 0x6c58: upgrade one potion, by the first field of its record.
using ETDrugUpdateRequest = FieldsRequest<msg::trial::kUpgrade, uint32_t>;

// Both replies say by their header flag what the body is: the receiver
// sets the success flag first; a failure carries the server's message.
class ETDrugReply : public Response {
public:
    explicit ETDrugReply(uint16_t type) : Response(type) {}
    void setSuccess(bool ok) { success = ok; }
    bool isSuccess() const { return success; }
    const std::string& getMessage() const { return message; }

protected:
    bool success = false;
    std::string message;
};

// 0x6c57: the potion list of a tab.
class ETDrugResponse : public ETDrugReply {
public:
    static constexpr uint16_t kTypeField = msg::trial::kPotionsReply;
    enum UpgradeState : uint8_t { kOffered = 0, kDisabled = 1, kHighest = 2 };
    struct Potion {
        static constexpr uint32_t kLeastWireSize = 4 + 4 + 3 + 4 + 3 + 3 + 3 + 4 + 1;
        uint32_t potionId = 0;
        uint32_t iconNo = 0;
        std::string potionName;
        uint32_t grade = 0;
        std::string effectText;
        std::string textA;
        std::string textB;
        uint32_t upgradeCost = 0;
        uint8_t upgradeState = kOffered;
    };
    ETDrugResponse() : ETDrugReply(kTypeField) {}
    void read(NetPackage* packet) override;

    uint32_t getListValue() const { return listValue; }
    void setListValue(uint32_t v) { listValue = v; }
    int32_t getPotionCount() const { return potionCount; }

    std::vector<Potion> potions;

private:
    uint32_t listValue = 0;
    int32_t potionCount = 0;
};

// 0x6c59: an upgrade's answer; success has an empty body.
class ETDrugUpdateResponse : public ETDrugReply {
public:
    static constexpr uint16_t kTypeField = msg::trial::kUpgradeReply;
    ETDrugUpdateResponse() : ETDrugReply(kTypeField) {}
    void read(NetPackage* packet) override;
};

}  // namespace quorvel
