// The soul skill replies: the soul pack's grid of owned skills (0x3351) and
// the soul skill tree with the soul experience (0x3381), each decoded whole
// through decode() or decodeReply. A count the body cannot hold, or a body
// that ends early, fails the decode and the page keeps what it showed.
// Beside them the names of the soul pages' other replies (msg::soul), which
// carry only the server's text.
//
//   quorvel::ReplyHolder<quorvel::SoulSkillListResponse> list =
//       quorvel::decodeReply<quorvel::SoulSkillListResponse>(packet, quorvel::msg::soul::kListReply, &text);
//   if (!list) { quorvel::notice::redServer(text); return; }
//   for (const quorvel::SoulSkillEntry& e : list->entries) draw(e);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::soul {
// The pack's grid and the opening of a slot (the ask, then the opening).
inline constexpr uint16_t kListReply = 0x3351, kSlotAskReply = 0x335a, kSlotOpenReply = 0x335c;
// The tree and the answer to an upgrade.
inline constexpr uint16_t kTreeReply = 0x3381, kUpgradeReply = 0x3383;
}  // namespace msg::soul

// One owned soul skill of the grid.
struct SoulSkillEntry {
    uint32_t skillId = 0;
    uint16_t iconId = 0;  // "skillicon/{0%d}.png"
    uint16_t level = 0;
};

// 0x3351: opened and total slots, then the owned skills. The free and
// locked counts are derived and never below 0, whatever the server sends.
class SoulSkillListResponse : public ReplyOf<msg::soul::kListReply, SoulSkillListResponse> {
public:
    static constexpr uint32_t kEntrySize = 4 + 2 + 2;

    void read(NetPackage* packet) override;

    // n opened slots: free grows, locked shrinks (not below 0).
    void onSlotsOpened(uint32_t n);

    uint32_t openedSlots = 0;
    uint32_t totalSlots = 0;
    std::vector<SoulSkillEntry> entries;
    uint32_t freeSlots = 0;
    uint32_t lockedSlots = 0;
};

// One node of the soul skill tree; its place in the list is its index.
struct SoulSkillTreeNode {
    uint8_t column = 0;  // 0 = left
    uint8_t row = 0;     // 0 = top
    uint32_t skillId = 0;
    std::string name;
    uint16_t iconId = 0;
    uint8_t level = 0;
    uint8_t maxLevel = 0;
    uint32_t prerequisiteId = 0;  // the node the connector comes from
    bool available = false;       // learnable although the level is 0

    bool learned() const { return static_cast<int8_t>(level) > 0; }
};

// 0x3381: the soul experience, the grid's size and the nodes. The server
// sends the last column and row index; the counts are one more (256 for
// an index of 255).
class SoulSkillResponse : public ReplyOf<msg::soul::kTreeReply, SoulSkillResponse> {
public:
    static constexpr uint32_t kLeastNodeSize = 1 + 1 + 4 + 3 + 2 + 1 + 1 + 4 + 1;

    void read(NetPackage* packet) override;

    uint32_t soulExp = 0;
    uint32_t soulExpMax = 0;
    int columnCount = 0;
    int rowCount = 0;
    std::vector<SoulSkillTreeNode> nodes;
};

}  // namespace quorvel
