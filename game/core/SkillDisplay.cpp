/*
 * Fills skill timing and effect fields from a packet in wire order, through one of two readers
 * with different layouts, and copies them between records. Each reader leaves the fields its
 * layout lacks at their earlier values.
 */
#include "game/core/SkillDisplay.h"

#include "game/net/NetPackage.h"

namespace quorvel {

SkillDisplay::~SkillDisplay() = default;

void SkillDisplay::readA(NetPackage* p) {
    castTime = p->readShort();
    castSound = p->readShort();
    castEffect = p->readShort();
    holdTime = static_cast<float>(p->readShort());
    castSound2 = p->readShort();
    castEffect2 = p->readShort();
    // Integer division drops the tenths before the cast: 37 becomes 3.0, and anything below 10
    // becomes 0.
    cooldown = static_cast<float>(p->readShort() / 10);
    cooldownLeft = static_cast<float>(p->readShort() / 10);
    fireSound = p->readShort();
    fireEffect = p->readShort();
}

bool SkillDisplay::readB(NetPackage* p) {
    if (!p) return false;
    castTime = p->readShort();
    castSound = p->readShort();
    castEffect = p->readShort();
    holdTime = static_cast<float>(p->readShort() / 10);
    castSound2 = p->readShort();
    castEffect2 = p->readShort();
    skillFlag = p->readByte();
    fireSound = p->readShort();
    fireEffect = p->readShort();
    projectileParam = p->readShort();
    projectileId = p->readShort();
    fireKind = p->readByte();
    extraFlagA = p->readByte();
    extraFlagB = p->readByte();
    extraA = p->readShort();
    extraB = p->readShort();
    // Checked only after the reads, so on false the fields have already been overwritten.
    return p->isValid();
}

void SkillDisplay::copyFrom(const SkillDisplay& o) {
    // Saved first, because the whole-object assignment overwrites both cooldowns.
    const float keepCooldown = cooldown;
    const float keepLeft = cooldownLeft;
    *this = o;
    cooldown = keepCooldown;
    cooldownLeft = keepLeft;
}

}  // namespace quorvel
