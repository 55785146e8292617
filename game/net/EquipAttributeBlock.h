// The attribute block of an equipment detail (also read five times by the
// awakening materials): three groups of attribute lines, text lines and an
// optional titled group. Lines of groups tagged 0 and 1 share one list (tag
// 0 first, wire order), tag 2 has its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;

class EquipAttributeBlock {
public:
    struct Line {
        std::string name;
        uint32_t valueA = 0;
        uint32_t valueB = 0;
        uint8_t tag = 0;
    };
    struct GroupEntry {
        std::string name;
        uint8_t a = 0;
        uint8_t b = 0;
    };

    // Least bytes of a block on the wire: four empty counts and the flag.
    static constexpr uint32_t kLeastWireSize = 5;

    virtual ~EquipAttributeBlock() = default;

    // Empties the block, then reads it; the caller checks the packet.
    void read(NetPackage* packet);

    std::vector<Line> lines;       // tags 0 and 1
    std::vector<Line> rangeLines;  // tag 2
    std::vector<std::string> textLines;
    bool hasGroup = false;
    std::string groupName;
    uint8_t groupCountA = 0;
    uint8_t groupCountB = 0;
    std::vector<GroupEntry> groupEntries;
};

}  // namespace quorvel
