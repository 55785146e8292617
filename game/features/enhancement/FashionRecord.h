// The fashion composition's record as its three windows read it: the item's
// state (0x5f11) and its level table and candidates (0x5f13), read by the
// message's own reader, with the running counts of the material selection
// beside them. The composition window owns it; the selection window and the
// result tip only read it while the window keeps it.
//
//   FashionRecord record;
//   if (!record.readInfo(packet)) { /* an error reply: nothing kept */ }
//   int gained = fashion::levelsGained(record.levelExp(), record.selectedExp);
//
// Also the plain rules the windows share (levels gained, the bar, markup).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/GemMessages.h"

namespace quorvel {

class NetPackage;

class FashionRecord : public FashionCompResponse {
public:
    using Attribute = Named;
    using ItemRef = Term;
    using Candidate = Material;

    // The two bodies by what the windows call them; both decoded in game/net.
    [[nodiscard]] bool readInfo(NetPackage* packet) { return read(packet); }
    [[nodiscard]] bool readCandidates(NetPackage* packet) { return readMaterials(packet); }

    const UnitId& uid() const { return fashionId; }
    int iconId() const { return value1; }
    int quality() const { return value2; }
    int level() const { return int16_t(value3); }
    int maxLevel() const { return int16_t(value4); }
    uint32_t exp() const { return value5; }
    uint32_t expNeeded() const { return value6; }
    const std::vector<Attribute>& attributes() const { return named; }
    const ItemRef* nextItem() const { return single.get(); }
    const std::vector<ItemRef>& extraItems() const { return terms; }
    const std::vector<uint32_t>& levelExp() const { return requirementIds; }
    const std::vector<uint16_t>& levelBonus() const { return requirementCounts; }
    std::vector<Candidate>& candidates() { return materials; }
    const std::vector<Candidate>& candidates() const { return materials; }
    bool candidatesLoaded() const { return materialsLoaded; }
    bool atMaxLevel() const { return level() == maxLevel(); }

    // A candidate's fields by their meaning; the level keeps its low byte.
    static int iconOf(const Candidate& c) { return c.value1; }
    static int levelOf(const Candidate& c) { return int8_t(c.value2 & 0xff); }
    static int qualityOf(const Candidate& c) { return c.value3; }
    static uint32_t expOf(const Candidate& c) { return c.value4; }
    static bool warns(const Candidate& c) { return c.ownFlag == 1; }
    static bool& pending(Candidate& c) { return c.clientFlag; }
    static bool pending(const Candidate& c) { return c.clientFlag; }

    // Kept by the selection window. The sum is 64 bits wide: twelve u32
    // experiences never wrap it.
    int selectedCount = 0;
    int64_t selectedExp = 0;
    int levelsGained = 0;
    // What every attribute gains from the applied selection.
    int32_t attributeBonus = 0;
};

namespace fashion {

inline constexpr int kSlots = 12;
inline constexpr const char* kGreen = "ff63ff02";

// Index of the first level whose running sum exceeds `selected`; the count
// of levels when none does (every level paid for).
int levelsGained(const std::vector<uint32_t>& levelExp, int64_t selected);
// What the next level still needs; 0 once every level is paid for.
int64_t expToNext(const std::vector<uint32_t>& levelExp, int64_t selected);
// The bar's share: nothing needed draws an empty bar, more than needed a
// full one.
float barFraction(uint32_t exp, uint32_t needed);
// The item name in its quality colour, "+level" in green before it when the
// level is above 0; the name is escaped.
std::string nameMarkup(const std::string& name, int level, int quality);
// "5->7" with the gained line (text 1/17) when levels are gained.
std::string previewMarkup(int level, int gained);

}  // namespace fashion
}  // namespace quorvel
