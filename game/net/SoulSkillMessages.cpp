/*
 * Fills the two soul skill replies from the packet, each list sized by a count that is first
 * checked against the least size of an entry. The slot list also derives its free and locked
 * counts, which a later slot opening adjusts without another read.
 */
#include "game/net/SoulSkillMessages.h"

#include <cstdint>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void SoulSkillListResponse::read(NetPackage* p) {
    wire::readFields(p, openedSlots, totalSlots);
    const uint32_t n = wire::checkCount(p, p->readInt(), kEntrySize, UINT32_MAX, "SoulSkillListResponse");
    entries.clear();
    wire::readEach(p, n, entries, [&](SoulSkillEntry& e) {
        wire::readFields(p, e.skillId, e.iconId, e.level);
    });
    const uint64_t owned = entries.size();
    // Compared before subtracting because the values are unsigned: 3 opened slots with 5 owned
    // skills give 0, not a huge number.
    freeSlots = openedSlots > owned ? uint32_t(openedSlots - owned) : 0;
    lockedSlots = totalSlots > openedSlots ? totalSlots - openedSlots : 0;
}

void SoulSkillListResponse::onSlotsOpened(uint32_t n) {
    // Clamped so that lockedSlots cannot wrap: with 2 locked, n = 5 opens 2.
    const uint32_t opened = n < lockedSlots ? n : lockedSlots;
    freeSlots += opened;
    lockedSlots -= opened;
}

void SoulSkillResponse::read(NetPackage* p) {
    wire::readFields(p, soulExp, soulExpMax);
    columnCount = int(p->readByte()) + 1;
    rowCount = int(p->readByte()) + 1;
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastNodeSize, UINT32_MAX, "SoulSkillResponse");
    nodes.clear();
    wire::readEach(p, n, nodes, [&](SoulSkillTreeNode& node) {
        wire::readFields(p, node.column, node.row, node.skillId, node.name, node.iconId, node.level, node.maxLevel,
                         node.prerequisiteId);
        // Only the byte 1 means available; 0, 2 or 255 all give false.
        node.available = p->readByte() == 1;
    });
}

}  // namespace quorvel
