// Attribute blocks of the single-player (tutorial) mode: the own tutorial
// player's values (0xad01, twelve u32) and the unit templates of the
// tutorial scene (each of 0xad02's entries, 27 fields). The record is made
// by whichever read operation is called; the caller checks the packet
// (isValid) after reading.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

struct SingleAttributeRecord {
    uint32_t id = 0;
    std::array<uint32_t, 10> values{};
    uint8_t byte3 = 0;
    uint16_t short4 = 0, short5 = 0, short6 = 0, short7 = 0;
    uint8_t byte8 = 0;
    uint32_t int9 = 0, int10 = 0;
    uint8_t byte11 = 0;
    uint16_t short12 = 0;
    uint8_t byte13 = 0;
    std::string name;
    uint16_t short15 = 0, short16 = 0, short17 = 0;
    std::string secondText;
    uint32_t valueA = 0, valueB = 0;
    uint8_t byte21 = 0, byte22 = 0;
};

// One entry of 0xad06: a skill's hit effect and sound.
struct SingleSkillEffect {
    uint32_t skill = 0;
    uint16_t sound = 0;
    uint16_t anim = 0;
};

class SingleAttributeResponse : public Response {
public:
    static constexpr uint32_t kPlayerAttributesSize = 12 * 4;
    // Least wire size of one unit template (both strings empty).
    static constexpr uint32_t kLeastTemplateSize = 4 + 1 + 4 + 4 + 1 + 2 + 1 + 3 + 2 * 3 + 3 + 8 * 4 + 1 + 2 * 4 + 1 + 1;

    SingleAttributeResponse() : Response(0) {}

    void readPlayerAttributes(NetPackage* packet);
    void readUnitTemplate(NetPackage* packet);

    // 0xad06's list (u16 count, then u32 skill, u16 sound, u16 anim each),
    // its count checked against the body first; false (and nothing kept)
    // for a count the body cannot hold or a cut entry.
    static bool readSkillEffects(NetPackage* packet, std::vector<SingleSkillEffect>& out);
    static constexpr uint32_t kSkillEffectSize = 4 + 2 + 2;

    const SingleAttributeRecord* getRecord() const { return record.get(); }

private:
    std::unique_ptr<SingleAttributeRecord> record;
};

}  // namespace quorvel
