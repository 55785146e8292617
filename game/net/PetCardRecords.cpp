/*
 * Reads the pet-card records field by field, and maps grades to quality classes and classes to
 * colours. The longer card forms build on readPetCardInfo: the material reader resets some fields
 * after it, and the upgrade source adds two numbers after that. None of the readers reports
 * failure.
 */
#include "game/net/PetCardRecords.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Entries 0 and 1 are both white, so an unknown grade looks like class 1.
constexpr uint32_t kColours[kPetCardColours] = {0xFFFFFF, 0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};

}  // namespace

uint8_t petCardQualityClass(unsigned grade) {
    switch (grade) {
        case 1: return 1;
        case 2: case 15: return 2;
        case 3: case 4: case 5: case 6: case 16: return 3;
        case 7: case 8: case 9: case 10: case 17: return 4;
        case 11: case 12: case 13: case 14: return 5;
        default: return 0;
    }
}

uint32_t petCardColour(unsigned index) { return kColours[index < kPetCardColours ? index : 0]; }

void PetCardInfo::copyUpgraded(PetCardInfo& destination, const PetCardInfo& source) {
    // These five are saved first because the whole-struct assignment overwrites them. A field
    // added to the struct is copied from the source unless it is saved here too.
    const uint8_t summoned = destination.summoned;
    const uint8_t tagColor = destination.tagColor;
    const uint32_t extraValueC = destination.extraValueC;
    const uint8_t a = destination.noteFlagA, b = destination.noteFlagB;
    destination = source;
    destination.summoned = summoned;
    destination.tagColor = tagColor;
    destination.extraValueC = extraValueC;
    destination.noteFlagA = a;
    destination.noteFlagB = b;
}

void readPetCardInfo(PetCardInfo& c, NetPackage* p) {
    // The numbers take 50 bytes and each of the three strings at least 3, which gives the 59 of
    // kLeastPetCardBody. Change both together.
    wire::readFields(p, c.cardId, c.name, c.iconId, c.level, c.maxLevel, c.grade, c.rangeMin, c.rangeMax, c.infoText,
                     c.score, c.notSummonable, c.summoned, c.locked, c.extraValueA, c.badge, c.extraValueB, c.tagText,
                     c.tagColor, c.assistSlot, c.actorId, c.extraValueC);
}

void readPetCardMaterial(PetCardInfo& c, NetPackage* p, bool keepStatus) {
    readPetCardInfo(c, p);
    c.noteFlagA = c.noteFlagB = 0;
    // extraValueA has just been read from the wire, so this reset must come after the body.
    c.extraValueA = 0;
    // The lock stays: a locked card shows its mark and is never spent.
    if (!keepStatus) c.summoned = 0;
}

void readPetCardUpSource(PetCardUpSourceInfo& c, NetPackage* p) {
    readPetCardMaterial(c, p, false);
    wire::readFields(p, c.expValue, c.extraValueD);
}

void readPetCardBrief(PetCardBrief& c, NetPackage* p) {
    wire::readFields(p, c.cardId, c.level, c.grade, c.iconId, c.name, c.tagText, c.tagColor, c.score);
}

void readPetCardDetailSkill(PetCardDetailSkill& s, NetPackage* p) {
    wire::readFields(p, s.name, s.level, s.maxLevel, s.text, s.hasExtra);
}

void readPetCardSkillSlot(PetCardSkillSlot& s, NetPackage* p) {
    wire::readFields(p, s.skillId, s.iconId, s.level, s.maxLevel, s.extra);
}

void readPetCardEvoStage(PetCardEvoStage& s, NetPackage* p) {
    wire::readFields(p, s.grade, s.iconId, s.level, s.maxLevel, s.name, s.tagText, s.tagColor);
}

void PetMagicSkillInfo::read(NetPackage* p) {
    wire::readFields(p, skillId, iconId, level, maxLevel);
}

}  // namespace quorvel
