#include "game/net/EquipAttributeBlock.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

constexpr const char* kWho = "EquipAttributeBlock";

void readLines(NetPackage* packet, uint8_t tag, std::vector<EquipAttributeBlock::Line>& into) {
    uint32_t n = wire::readCount8(packet, wire::kLeastString + 8, kWho);
    into.reserve(into.size() + n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        EquipAttributeBlock::Line line;
        line.name = packet->readString();
        line.valueA = packet->readInt();
        line.valueB = packet->readInt();
        line.tag = tag;
        into.push_back(std::move(line));
    }
}

}  // namespace

void EquipAttributeBlock::read(NetPackage* packet) {
    lines.clear();
    rangeLines.clear();
    textLines.clear();
    groupEntries.clear();
    hasGroup = false;
    groupName.clear();
    groupCountA = groupCountB = 0;

    readLines(packet, 0, lines);
    readLines(packet, 2, rangeLines);
    readLines(packet, 1, lines);
    uint32_t n = wire::readCount8(packet, wire::kLeastString, kWho);
    textLines.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        textLines.push_back(packet->readString());
    }
    hasGroup = packet->readByte() != 0;
    if (!hasGroup || !packet->isValid()) {
        return;
    }
    groupName = packet->readString();
    groupCountA = packet->readByte();
    groupCountB = packet->readByte();
    n = wire::readCount8(packet, wire::kLeastString + 2, kWho);
    groupEntries.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        GroupEntry entry;
        entry.name = packet->readString();
        entry.a = packet->readByte();
        entry.b = packet->readByte();
        groupEntries.push_back(std::move(entry));
    }
}

}  // namespace quorvel
