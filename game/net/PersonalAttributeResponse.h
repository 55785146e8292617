// The player's attributes as the character window shows them (0x3501).
// Fields carried but not shown keep their wire values.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ReplyOf.h"

namespace quorvel {

class PersonalAttributeResponse : public ReplyOf<0x3501> {
public:
    void read(NetPackage* packet) override;

    std::string roleName;
    std::string carriedText2;
    std::string carriedText3;
    std::string title;
    std::string jxzText;
    uint32_t carried6 = 0;
    uint32_t honour = 0;
    uint32_t carried8 = 0;
    uint32_t hitPoints = 0;
    uint32_t spiritPoints = 0;
    uint16_t level = 0;
    uint32_t carried12 = 0;
    uint16_t strength = 0;
    uint16_t agility = 0;
    uint16_t intelligence = 0;
    uint16_t spirit = 0;
    uint32_t physicalAttackMin = 0;
    uint32_t physicalAttackMax = 0;
    uint32_t magicalAttackMin = 0;
    uint32_t magicalAttackMax = 0;
    uint32_t physicalDefence = 0;
    uint32_t magicDefence = 0;
    uint16_t physicalCritRate = 0;  // hundredths of a percent
    uint16_t magicalCritRate = 0;   // hundredths of a percent
    uint16_t carried25 = 0;
    uint16_t carried26 = 0;
    uint32_t jjjfPoints = 0;
    std::string poxxText;
    uint8_t profession = 0;  // 1 to 35; the tens digit is the tier
    uint32_t zcjfPoints = 0;
};

}  // namespace quorvel
