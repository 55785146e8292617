/*
 * Turns an NPC's 32-bit function word into a plan: the entries its dialog lists, and whether
 * topics or missions must be asked for first. The rows sit in one constant table that is walked
 * once per call, so a new service is a new row and the row's place decides where it is listed.
 */
#include "game/features/npc_services/NpcEntries.h"

#include <initializer_list>

namespace quorvel {

namespace {

constexpr uint32_t kTopicsBit = 27;
constexpr uint32_t kTopicsAloneBit = 18;
// As an unsigned number the word reaches this value exactly when one of bits 28 to 31 is set, so
// one comparison tests all four.
constexpr uint32_t kMissionsFrom = 1u << 28;
constexpr uint8_t kNone = 0;
constexpr uint8_t kTeleport = kNpcTeleportIcon;

struct BitEntries {
    int bit;
    std::initializer_list<NpcEntry> entries;
};

// From the highest bit down, in the order the dialog lists them.
const BitEntries kTable[] = {
    {26, {{3, 26}, {30, 26}}},
    {25, {{4, 25}}},
    {24, {{5, 21}}},
    {23, {{6, kNone}}},
    {22, {{7, kNone}, {31, kNone}}},
    {21, {{8, 20}}},
    {20, {{9, 25}, {47, 20}}},
    {19, {{10, 23}}},
    {18, {{11, kNone}}},
    {17, {{12, 72}, {39, 72}, {40, 72}, {41, 72}, {42, 72}}},
    {16, {{13, kTeleport}}},
    {15, {{14, 20}}},
    {14, {{15, kNone}}},
    {13, {{16, 24}}},
    {12, {{17, kNone}}},
    {11, {{18, 20}, {48, 25}, {49, 20}}},
    {10, {{19, kTeleport}}},
    {9, {{20, kNone}}},
    {8, {{21, 24}}},
    {7, {{22, 25}}},
    {6, {{28, 24}}},
    {5, {{24, kTeleport}}},
    {4, {{26, 25}}},
    {3, {{50, kNone}, {51, kNone}, {52, kNone}}},
    {2, {{27, kNone}}},
    {1, {{28, kNone}}},
    {0, {{29, kNone}}},
};

bool has(uint32_t flags, uint32_t bit) { return (flags >> bit) & 1u; }

}  // namespace

NpcEntryPlan planNpcEntries(uint32_t flags) {
    NpcEntryPlan plan;
    const bool topics = has(flags, kTopicsBit);
    const bool topicsAlone = !topics && has(flags, kTopicsAloneBit);
    plan.asksTopics = topics || topicsAlone;
    plan.asksMissions = flags >= kMissionsFrom;
    for (const BitEntries& row : kTable) {
        if (!has(flags, uint32_t(row.bit))) continue;
        // Bit 18 asks for topics; it is an entry of its own only beside bit 27.
        if (row.bit == int(kTopicsAloneBit) && !topics) continue;
        // Appending keeps the table's order: flags 0x04010000 has bits 26 and 16, so the plan
        // lists labels 3, 30 and 13.
        plan.entries.insert(plan.entries.end(), row.entries.begin(), row.entries.end());
    }
    return plan;
}

}  // namespace quorvel
