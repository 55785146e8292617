// The dungeon window's messages: the dungeon list of one tab (0x4301), the
// energy record (0x4324), the drop list (0x4322), and the legion dungeons'
// list (0x7902), settings (0x7908) and ranking (0xd0a1). Each is decoded
// whole through decode() (a body that ends early, or a count its bytes
// cannot hold, fails), so the window keeps what it had on a damaged reply.
//
//   quorvel::ReplyHolder<quorvel::UnderCitiesResponse> next =
//       quorvel::decodeReply<quorvel::UnderCitiesResponse>(packet, quorvel::msg::dungeons::kList);
//   if (next) keep(std::move(next));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::dungeons {
inline constexpr uint16_t kListQuery = 0x4300, kList = 0x4301;
inline constexpr uint16_t kInProgress = 0x4302;
inline constexpr uint16_t kProgressCancel = 0x4306, kProgressCancelled = 0x4307;
inline constexpr uint16_t kEnergyPrice = 0x431b, kEnergyPriceReply = 0x431c;
inline constexpr uint16_t kEnergyBuy = 0x431d, kEnergyBought = 0x431e;
inline constexpr uint16_t kQuickClear = 0x431f, kQuickCleared = 0x4320;
inline constexpr uint16_t kDropQuery = 0x4321, kDrops = 0x4322;
inline constexpr uint16_t kEnergyQuery = 0x4323, kEnergy = 0x4324;
inline constexpr uint16_t kLegionList = 0x7901, kLegionListReply = 0x7902;
inline constexpr uint16_t kLegionEnter = 0x7903;
inline constexpr uint16_t kLegionSettings = 0x7907, kLegionSettingsReply = 0x7908;
inline constexpr uint16_t kLegionSettingsSave = 0x7909, kLegionSettingsSaved = 0x790a;
inline constexpr uint16_t kEnter = 0xd030;
inline constexpr uint16_t kLegionRanking = 0xd0a0, kLegionRankingReply = 0xd0a1;
inline constexpr uint16_t kSkillQuery = 0x3317;
}  // namespace msg::dungeons

// One dungeon of a tab's list.
struct UnderCityEntry {
    uint16_t id = 0;
    std::string name;
    uint32_t pictureId = 0;
    uint32_t requiredPower = 0;
    uint32_t minLevel = 0;
    uint32_t openHour = 0;
    uint32_t closeHour = 0;
    uint32_t usedCount = 0;
    uint32_t totalCount = 0;  // 0: unlimited
    uint32_t extraCount = 0;
    uint32_t detailValue = 0;
    uint32_t stars = 0;
    uint32_t levelLow = 0;
    uint32_t levelHigh = 0;
    bool highlighted = false;
    bool cleared = false;
    uint32_t resourcePackId = 0;
    std::string extraRewardText;
    // Count mode 1 only.
    uint8_t challengeShown = 0;
    uint8_t challengesDone = 0;
};

// 0x4301: the dungeons of one tab and the player's standing.
class UnderCitiesResponse : public ReplyOf<msg::dungeons::kList, UnderCitiesResponse> {
public:
    static constexpr uint32_t kLeastEntry = 2 + 3 + 4 * 12 + 2 + 4 + 3;
    static constexpr uint32_t kLimit = 300;
    static constexpr uint16_t kStep = 10;

    void read(NetPackage* packet) override;

    std::vector<UnderCityEntry> entries;
    int32_t activeId = -1;
    std::string activeName;
    uint32_t energy = 0;
    uint32_t energyMax = 1;
    uint32_t combatPower = 0;
    bool canBuyEnergy = false;
    bool canQuickClear = false;
    uint32_t countMode = 0;
    uint8_t modeByte = 0;  // mode 1: kept, not used
    uint8_t sharedUsed = 0;
    uint8_t sharedTotal = 0;
    uint8_t sharedExtra = 0;
    uint8_t giftShown = 0;  // mode 1's closing byte
    uint32_t limit = 0;
    uint16_t step = 0;
};

// 0x4324: the energy and its recovery. A plain record: the window keeps one
// and reads every reply into a copy first.
struct UnderCitiesRecoverPowerResponse {
    uint32_t energy = 0;
    uint32_t energyMax = 0;
    float secondsToNext = 0;
    uint32_t pointsPerRecovery = 0;

    // False (the record unchanged) when the body is short.
    [[nodiscard]] bool decode(NetPackage* packet);
};

// 0x4322: what a dungeon can give, items then skills.
class UnderCitiesQueryResponse : public ReplyOf<msg::dungeons::kDrops, UnderCitiesQueryResponse> {
public:
    static constexpr uint32_t kMaxEntries = 32767;
    struct Drop {
        uint32_t itemId = 0;
        std::string name;
        int8_t quality = 0;
        uint32_t icon = 0;
        uint16_t count = 0;  // not on the wire
    };
    struct Skill {
        uint32_t skillId = 0;
        uint16_t skillIcon = 0;
        uint16_t skillLevel = 0;
        uint32_t skillValue = 0;
        std::string skillText1;
        std::string skillText2;
    };

    void read(NetPackage* packet) override;

    std::vector<Drop> drops;
    std::vector<Skill> skills;
};

// One legion dungeon.
struct LegionUnderCityEntry {
    uint32_t id = 0;
    std::string name;
    uint32_t dropId = 0;
    uint32_t minLevel = 0;
    uint32_t openHour = 0;
    uint32_t openMinute = 0;
    uint32_t stars = 0;
    uint32_t levelLow = 0;
    uint32_t levelHigh = 0;
    uint32_t usedCount = 0;
    uint32_t totalCount = 0;
    uint32_t detailValue = 0;
    uint8_t settable = 0;
    std::string description;
    uint32_t pictureId = 0;
};

// 0x7902: the legion's dungeons and the two numbers of the bar.
class LegionUnderCityResponse : public ReplyOf<msg::dungeons::kLegionListReply, LegionUnderCityResponse> {
public:
    static constexpr uint32_t kLeastEntry = 4 + 3 + 4 * 10 + 1 + 3 + 4;

    void read(NetPackage* packet) override;

    int getEntryCount() const { return int(entries.size()); }
    uint32_t getBarValue() const { return barValue; }
    uint32_t getBarMax() const { return barMax; }

    uint32_t barValue = 0;
    uint32_t barMax = 0;
    std::vector<LegionUnderCityEntry> entries;
};

// 0x7908: the legion dungeon settings, for the legion's settings window.
class LegionUndercitySetInfoRespose : public ReplyOf<msg::dungeons::kLegionSettingsReply> {
public:
    struct Entry {
        uint32_t first = 0;
        uint32_t second = 0;
        std::string text;
    };

    void read(NetPackage* packet) override;

    uint32_t values[4] = {};
    std::vector<Entry> entries;

protected:
    void clearDecoded() override;
};

// 0xd0a1: the legion dungeon ranking, for the legion's ranking window.
class LegionUndercityRankResponse : public ReplyOf<msg::dungeons::kLegionRankingReply, LegionUndercityRankResponse> {
public:
    struct Entry {
        uint32_t first = 0;
        uint32_t second = 0;
        std::string text;
        uint32_t third = 0;
        uint32_t fourth = 0;
        uint32_t fifth = 0;
    };

    void read(NetPackage* packet) override;

    int getEntryCount() const { return int(entries.size()); }

    std::vector<Entry> entries;
};

}  // namespace quorvel
