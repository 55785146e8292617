// The dungeon windows' rules that need no window: row colours, the default
// row of a list, the count and star texts, the energy bar's width and the
// drop names' colours, and the names under which the dungeon window opens
// the windows of other features and shares (absent ones log and open
// nothing).
//
//   uint32_t rgb = quorvel::dungeons::rowColour(playerLevel, entry.minLevel, reply.countMode);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

struct UnderCityEntry;

namespace dungeons {

// Windows the dungeon window opens by name.
inline constexpr const char* kSettingWindow = "UnderCitySetting";  // numbers: dungeon id, kind 0 or 1
inline constexpr const char* kInviteWindow = "UCInviteMainUI";
inline constexpr const char* kShareRewardWindow = "ShareRewardofUI";
inline constexpr const char* kLegionSettingsWindow = "LegionUndercitySet";  // reply: the 0x7908 record
inline constexpr const char* kLegionRankingWindow = "LegionUndercityRankUI";  // reply: the 0xd0a1 record

inline constexpr uint32_t kModeOneColour = 0xFF6100;
inline constexpr uint32_t kModeTwoColour = 0xF39700;

// Labels "3" and "4" of a row: red below the level, else by the count mode.
uint32_t rowColour(uint32_t playerLevel, uint32_t minLevel, uint32_t countMode);

// The row selected when a list arrives: the first highlighted entry, else
// the last of the open entries before the first one above the level.
int defaultSelection(const std::vector<UnderCityEntry>& entries, uint32_t playerLevel);

// "used/total", "used/total+extra" (count mode 1) or "used/total(word extra)".
std::string sharedCountText(uint32_t used, uint32_t total, uint32_t extra);
std::string entryCountText(const UnderCityEntry& entry, const std::string& unlimitedText,
                           const std::string& extraWord);
// A count is used up (red) when it is limited and all, extra included, are used.
bool countUsedUp(uint32_t used, uint32_t total, uint32_t extra);

// Children of the star canvas shown for a rating: n shows n - 1.
int starsShown(uint32_t stars);

// The energy bar's width: empty without a maximum, full at or above it.
float barWidth(uint32_t energy, uint32_t energyMax, float fullWidth);

// Drop names by quality; outside 0-5 white.
uint32_t qualityColour(int quality);

// Text (6, 542) read as the level the dungeons open at; not a number: -1.
int openingLevel(const std::string& text);

}  // namespace dungeons
}  // namespace quorvel
