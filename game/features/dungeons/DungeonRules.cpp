/*
 * Pure rules that turn numbers from dungeon replies into colours, texts, a row index or a width.
 * They keep nothing between calls, so windows may call them in whatever order they like.
 */
#include "game/features/dungeons/DungeonRules.h"

#include <cerrno>
#include <cstdlib>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/TextColours.h"

namespace quorvel::dungeons {

uint32_t rowColour(uint32_t playerLevel, uint32_t minLevel, uint32_t countMode) {
    if (playerLevel < minLevel) return ui::kRed;
    if (countMode == 1) return kModeOneColour;
    if (countMode == 2) return kModeTwoColour;
    return ui::kWhite;
}

// With level 30 and minimum levels 10, 20, 40 the result is 1: the loop stops at 40. The highlight
// is tested before the level, so a highlighted row that stops the loop still wins. An empty list
// also gives 0.
int defaultSelection(const std::vector<UnderCityEntry>& entries, uint32_t playerLevel) {
    int selected = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].highlighted) return int(i);
        if (entries[i].minLevel > playerLevel) break;
        selected = int(i);
    }
    return selected;
}

std::string sharedCountText(uint32_t used, uint32_t total, uint32_t extra) {
    if (extra == 0) return qv::formatPlaceholders("{0%d}/{1%d}", int(used), int(total));
    return qv::formatPlaceholders("{0%d}/{1%d}+{2%d}", int(used), int(total), int(extra));
}

std::string entryCountText(const UnderCityEntry& e, const std::string& unlimitedText, const std::string& extraWord) {
    if (e.totalCount == 0) return unlimitedText;
    std::string text = qv::formatPlaceholders("{0%d}/{1%d}", int(e.usedCount), int(e.totalCount));
    // Used 2, total 5, extra 3 reads "2/5(word3)".
    if (e.extraCount != 0) text = qv::formatPlaceholders("{0%s}({1%s}{2%d})", text, extraWord, int(e.extraCount));
    return text;
}

bool countUsedUp(uint32_t used, uint32_t total, uint32_t extra) {
    // Summed in 64 bits, since total plus extra could wrap round in 32.
    return total != 0 && uint64_t(used) == uint64_t(total) + uint64_t(extra);
}

// 0 and 1 show none, 4 shows 3, and 1000 or more stays at 999.
int starsShown(uint32_t stars) { return stars > 1 ? int(stars > 1000 ? 999 : stars - 1) : 0; }

float barWidth(uint32_t energy, uint32_t energyMax, float fullWidth) {
    if (energyMax == 0) return 0;
    if (energy >= energyMax) return fullWidth;
    return float(double(energy) / double(energyMax) * double(fullWidth));
}

uint32_t qualityColour(int quality) {
    static const uint32_t colours[] = {0xFFFFFF, 0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};
    return quality >= 0 && quality <= 5 ? colours[quality] : ui::kWhite;
}

int openingLevel(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol leaves an old errno standing, so it is cleared before the range test below can rely
    // on it.
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    if (end == begin || errno != 0 || v < -2147483647L || v > 2147483647L) return -1;
    return int(v);
}

}  // namespace quorvel::dungeons
