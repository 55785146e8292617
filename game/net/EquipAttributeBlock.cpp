/*
 * Fills an attribute block from the packet, one counted section after another, with a flag byte
 * deciding whether the titled group follows. The block is emptied first because an object can be
 * read into again and the line reader only appends.
 */
#include "game/net/EquipAttributeBlock.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

constexpr const char* kWho = "EquipAttributeBlock";

void readLines(NetPackage* packet, uint8_t tag, std::vector<EquipAttributeBlock::Line>& into) {
    uint32_t n = wire::readCount8(packet, wire::kLeastString + 8, kWho);
    into.reserve(into.size() + n);
    wire::readEach(packet, n, into, [&](EquipAttributeBlock::Line& line) {
        wire::readFields(packet, line.name, line.valueA, line.valueB);
        line.tag = tag;
    });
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
    // This group shares its list with the one read first, so readLines() must not clear it; the
    // tag on each line still tells the two apart.
    readLines(packet, 1, lines);
    uint32_t n = wire::readCount8(packet, wire::kLeastString, kWho);
    textLines.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        textLines.push_back(packet->readString());
    }
    hasGroup = packet->readByte() != 0;
    // Without the flag the body has no group bytes, and reading on would consume what follows the
    // block.
    if (!hasGroup || !packet->isValid()) {
        return;
    }
    wire::readFields(packet, groupName, groupCountA, groupCountB);
    n = wire::readCount8(packet, wire::kLeastString + 2, kWho);
    wire::readEach(packet, n, groupEntries, [&](GroupEntry& entry) {
        wire::readFields(packet, entry.name, entry.a, entry.b);
    });
}

}  // namespace quorvel
