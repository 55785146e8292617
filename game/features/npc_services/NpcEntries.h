// Which service entries an NPC's function word gives, and which questions
// the NPC menu must ask the server first. Plain rules, no window:
//
//   quorvel::NpcEntryPlan plan = quorvel::planNpcEntries(npc->getFunctions());
//   if (plan.asksTopics) SendHandler::sendNpcQuestion3604(id);
//   for (const NpcEntry& e : plan.entries) ...;   // label text n of table 2
//
// Flag bits 0 to 26 each add entries; bit 27 and bit 18 ask for question
// topics (bit 18 lists its own entry only with bit 27); any of bits 28 to
// 31 asks for missions.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

struct NpcEntry {
    int label = 0;     // text id in table 2
    uint8_t icon = 0;  // map icon number, kTeleportIcon, or 0 for none
};

struct NpcEntryPlan {
    bool asksTopics = false;
    bool asksMissions = false;
    std::vector<NpcEntry> entries;
};

// The icon code of the looping teleport effect.
inline constexpr uint8_t kNpcTeleportIcon = 100;
// Labels 1 to 52 of the NPC text table are loaded (the entries use up to 52).
inline constexpr int kNpcLabelCount = 52;

NpcEntryPlan planNpcEntries(uint32_t flags);

}  // namespace quorvel
