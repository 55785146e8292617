// How one skill looks and times when it is cast: cast and fire effects, cast
// and hold times, cooldowns and the projectile. Reader A serves the
// quick-slot skill entries, reader B the world's cached skill records.
#pragma once

#include <cstdint>

namespace quorvel {

class NetPackage;

class SkillDisplay {
public:
    SkillDisplay() = default;
    SkillDisplay(const SkillDisplay&) = default;
    virtual ~SkillDisplay();

    // Ten u16: castTime, castSound, castEffect, holdTime (tenths, as a
    // float), castSound2, castEffect2, cooldown and cooldownLeft (tenths to
    // whole seconds), fireSound, fireEffect. Bounded by the packet.
    void readA(NetPackage* packet);
    // castTime, castSound, castEffect (u16), holdTime (u16 tenths to whole
    // seconds), castSound2, castEffect2 (u16), skillFlag (u8), fireSound,
    // fireEffect, projectileParam, projectileId (u16), fireKind, extraFlagA,
    // extraFlagB (u8), extraA, extraB (u16). False on a short body.
    [[nodiscard]] bool readB(NetPackage* packet);
    // Every field except the two cooldowns.
    void copyFrom(const SkillDisplay& other);

    uint16_t castTime = 0;
    uint16_t castSound = 0;
    uint16_t castEffect = 0;
    float holdTime = 0;
    uint16_t castSound2 = 0;
    uint16_t castEffect2 = 0;
    float cooldown = 0;
    float cooldownLeft = 0;
    uint8_t skillFlag = 0;
    uint16_t fireSound = 0;
    uint16_t fireEffect = 0;
    uint16_t projectileParam = 0;
    uint16_t projectileId = 0;
    uint8_t fireKind = 0;
    uint16_t extraA = 0;
    uint16_t extraB = 0;
    uint8_t extraFlagA = 0;
    uint8_t extraFlagB = 0;
};

}  // namespace quorvel
