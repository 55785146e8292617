// The records the pet-card messages carry: the card itself, its upgrade
// source form, the ten-draw brief, the detail's skills, the skill slots,
// the evolution stages and the pet-magic skills, with their readers, and the
// quality class every pet-card screen colours and frames by.
//
//   quorvel::PetCardInfo card;
//   quorvel::readPetCardInfo(card, packet);
//   label->setColor(quorvel::petCardColour(card.qualityClass()));
//
// The readers read as far as the packet allows; the reply that holds them
// checks the packet once at its end.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;

// The quality class of a grade: 1 -> 1; 2, 15 -> 2; 3-6, 16 -> 3;
// 7-10, 17 -> 4; 11-14 -> 5; 0 and above 17 -> 0.
uint8_t petCardQualityClass(unsigned grade);
// The 0xRRGGBB of a quality class or a tag colour; past 5 it is entry 0.
uint32_t petCardColour(unsigned index);
inline constexpr unsigned kPetCardColours = 6;

struct PetCardInfo {
    uint64_t cardId = 0;
    std::string name;
    uint16_t iconId = 0;
    uint8_t level = 0;
    uint8_t maxLevel = 0;
    uint8_t grade = 0;
    uint32_t rangeMin = 0;
    uint32_t rangeMax = 0;
    std::string infoText;
    uint32_t score = 0;
    uint8_t notSummonable = 0;
    uint8_t summoned = 0;
    uint8_t locked = 0;
    uint32_t extraValueA = 0;  // the experience the card still needs
    uint8_t badge = 0;
    uint32_t extraValueB = 0;  // the sale value
    std::string tagText;
    uint8_t tagColor = 0;
    uint32_t assistSlot = 0;  // 0: not in the magic array
    uint32_t actorId = 0;
    uint32_t extraValueC = 0;
    // The two tail bytes: the list's note flags, or the detail's experience
    // bonus as one little-endian u16.
    uint8_t noteFlagA = 0;
    uint8_t noteFlagB = 0;

    uint8_t qualityClass() const { return petCardQualityClass(grade); }
    uint16_t expBonusPercent() const { return uint16_t(noteFlagA | (noteFlagB << 8)); }
    void setExpBonusPercent(uint16_t percent) {
        noteFlagA = uint8_t(percent);
        noteFlagB = uint8_t(percent >> 8);
    }
    // The source's body over the destination, but for summoned, tagColor and
    // extraValueC; the destination's tail stays.
    static void copyUpgraded(PetCardInfo& destination, const PetCardInfo& source);
};

// Least wire size of a card body (its three strings empty).
inline constexpr uint32_t kLeastPetCardBody = 59;

struct PetCardUpSourceInfo : PetCardInfo {
    uint32_t expValue = 0;     // experience the card gives as material
    uint32_t extraValueD = 0;  // price of using it as material
};

struct PetCardBrief {
    uint64_t cardId = 0;
    uint8_t level = 0;
    uint8_t grade = 0;
    uint16_t iconId = 0;
    std::string name;
    std::string tagText;
    uint8_t tagColor = 0;
    uint32_t score = 0;
    uint8_t qualityClass() const { return petCardQualityClass(grade); }
};
inline constexpr uint32_t kLeastPetCardBrief = 8 + 1 + 1 + 2 + 3 + 3 + 1 + 4;

struct PetCardDetailSkill {
    std::string name;
    uint16_t level = 0;  // 0: not learned
    uint16_t maxLevel = 0;
    std::string text;
    uint8_t hasExtra = 0;
};

struct PetCardSkillSlot {
    uint32_t skillId = 0;  // 0: empty
    uint16_t iconId = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
    uint16_t extra = 0;  // 1: the icon carries the "plus" animation
};

struct PetCardEvoStage {
    uint8_t grade = 0;
    uint16_t iconId = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
    std::string name;
    std::string tagText;
    uint8_t tagColor = 0;
    uint8_t qualityClass() const { return petCardQualityClass(grade); }
};

class PetMagicSkillInfo {
public:
    virtual ~PetMagicSkillInfo() = default;
    void read(NetPackage* packet);

    uint32_t skillId = 0;
    uint16_t iconId = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
};
inline constexpr uint32_t kLeastPetMagicSkill = 10;

// The 21 body fields; the tail stays.
void readPetCardInfo(PetCardInfo& card, NetPackage* packet);
// A material list's entry: the body, tail and extraValueA zeroed, and
// without keepStatus summoned cleared (the lock is always kept).
void readPetCardMaterial(PetCardInfo& card, NetPackage* packet, bool keepStatus);
void readPetCardUpSource(PetCardUpSourceInfo& card, NetPackage* packet);
void readPetCardBrief(PetCardBrief& card, NetPackage* packet);
void readPetCardDetailSkill(PetCardDetailSkill& skill, NetPackage* packet);
void readPetCardSkillSlot(PetCardSkillSlot& slot, NetPackage* packet);
void readPetCardEvoStage(PetCardEvoStage& stage, NetPackage* packet);

}  // namespace quorvel
