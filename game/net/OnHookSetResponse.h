// The automatic-fight settings kept on the server (0x5909): the two potion
// entries of the protection AI (health, mana), the pick-up options and the
// switches of the settings windows. One record lives in the protection AI
// for the whole run; every received 0x5909 is read into that same record and
// 0x590b fills in the potion prices and cooldowns. The save request
// (OnHookSetRequest, 0x590a) writes part of it back.
//
//   OnHookSetResponse& s = protection->getSettings();
//   if (!s.decode(packet)) { /* logged; the record is as it was */ }
//
// A read that comes short changes nothing: the body is read aside and taken
// only when complete. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/net/Response.h"

namespace quorvel {

// One potion of the protection AI. The timers are the client's own state:
// a settings read leaves them alone.
struct OnHookProtectEntry {
    uint8_t enabled = 0;
    // Percentage at or below which the potion is used; below 1 the entry is off.
    int8_t threshold = 50;
    uint32_t itemId = 0;
    std::string itemName;
    uint32_t iconId = 0;
    uint32_t quality = 0;
    float useTimer = 0;
    float cooldown = 0;
    float noticeTimer = 0;
    uint32_t price = 0;
};

// The settings as values, so a read can fill a copy and take it whole.
struct OnHookSettings {
    static constexpr int kEntryCount = 2;
    static constexpr int kHealth = 0;
    static constexpr int kMana = 1;

    std::array<OnHookProtectEntry, kEntryCount> potions{};
    uint8_t autoBuy = 0;
    uint8_t keptFlagA = 0;
    uint8_t autoRevive = 0;
    uint8_t autoAnswerInvites = 0;
    uint8_t optionFour = 0;
    uint8_t optionNine = 0;
    uint8_t autoReply = 0;
    std::string autoReplyText;
    uint8_t noPickupWhite = 0;
    uint8_t noPickupBlue = 0;
    uint8_t pickupFlagC = 0;
    uint8_t pickupFlagD = 0;
    uint8_t useSpecialSkill = 0;
    uint8_t autoBuyAllowed = 0;
    uint8_t keptFlagB = 0;
    uint8_t specialSkillAllowed = 0;
    uint8_t offerExchange = 0;
    uint8_t vipWhite = 0;
    uint8_t vipBlue = 0;
};

class OnHookSetResponse : public Response, public OnHookSettings {
public:
    static constexpr uint16_t kTypeField = 0x5909;
    static constexpr uint16_t kPricesType = 0x590b;

    OnHookSetResponse() : Response(kTypeField) {}

    // Takes the whole body or nothing; decode() reports which.
    void read(NetPackage* packet) override;
    // 0x590b: (price, cooldown) of the health entry, then of the mana entry.
    // False (logged, nothing changed) when the body is short.
    [[nodiscard]] bool readPrices(NetPackage* packet);
};

}  // namespace quorvel
