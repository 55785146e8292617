#include "game/net/SoulSkillMessages.h"

#include <cstdint>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void SoulSkillListResponse::read(NetPackage* p) {
    openedSlots = p->readInt();
    totalSlots = p->readInt();
    const uint32_t n = wire::checkCount(p, p->readInt(), kEntrySize, UINT32_MAX, "SoulSkillListResponse");
    entries.clear();
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        SoulSkillEntry e;
        e.skillId = p->readInt();
        e.iconId = p->readShort();
        e.level = p->readShort();
        entries.push_back(e);
    }
    const uint64_t owned = entries.size();
    freeSlots = openedSlots > owned ? uint32_t(openedSlots - owned) : 0;
    lockedSlots = totalSlots > openedSlots ? totalSlots - openedSlots : 0;
}

void SoulSkillListResponse::onSlotsOpened(uint32_t n) {
    const uint32_t opened = n < lockedSlots ? n : lockedSlots;
    freeSlots += opened;
    lockedSlots -= opened;
}

void SoulSkillResponse::read(NetPackage* p) {
    soulExp = p->readInt();
    soulExpMax = p->readInt();
    columnCount = int(p->readByte()) + 1;
    rowCount = int(p->readByte()) + 1;
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastNodeSize, UINT32_MAX, "SoulSkillResponse");
    nodes.clear();
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        SoulSkillTreeNode node;
        node.column = p->readByte();
        node.row = p->readByte();
        node.skillId = p->readInt();
        node.name = p->readString();
        node.iconId = p->readShort();
        node.level = p->readByte();
        node.maxLevel = p->readByte();
        node.prerequisiteId = p->readInt();
        node.available = p->readByte() == 1;
        nodes.push_back(std::move(node));
    }
}

void SoulSkillListResponse::clearDecoded() {
    openedSlots = 0;
    totalSlots = 0;
    entries.clear();
    freeSlots = 0;
    lockedSlots = 0;
}

void SoulSkillResponse::clearDecoded() {
    soulExp = 0;
    soulExpMax = 0;
    columnCount = 0;
    rowCount = 0;
    nodes.clear();
}

}  // namespace quorvel
