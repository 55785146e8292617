// The records the server sends ahead of its units: NPC templates, monster
// (and pet) templates and the looks of other players and robots. The world
// keeps them in three queues for as long as it lives and builds every unit
// entry from its record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/UnitId.h"

namespace quorvel {

struct NpcRecord {
    uint32_t templateId = 0;
    uint16_t actorId = 0;
    uint16_t actorValue = 0;
    uint16_t displayScale = 0;
    std::string name;
    std::string secondText;
    uint8_t markFlag = 0;
    // The NPC's function word, when the record carries one after its mark.
    uint32_t functions = 0;
};

struct MonsterRecord {
    uint32_t templateId = 0;
    uint16_t kindValue = 0;
    uint8_t kindByte = 0;
    std::string name;
    uint16_t actorId = 0;
    uint16_t actorValue = 0;
    uint16_t displayScale = 0;
    std::string secondName;
    uint8_t interaction = 0;
    uint32_t valueA = 0;
    uint8_t byteB = 0;
    uint16_t valueC = 0;
};

struct RoleRecord {
    static constexpr int kParts = 21;

    uint32_t roleId = 0;
    // Robots only; owned.
    std::unique_ptr<UnitId> unitId;
    std::string name;
    uint8_t nation = 0;
    uint8_t profession = 0;
    uint8_t gender = 0;
    // 0 no avatar, 2 in avatar form, else an avatar in the normal form.
    uint8_t avatarState = 0;
    int16_t horseId = 0;
    int16_t rideOffset = 0;
    std::string title;
    std::string secondText;
    std::string thirdText;
    uint32_t partnerId = 0;
    int32_t partCount = kParts;
    uint8_t partVariants[kParts] = {};
    int16_t partIds[kParts] = {};
    uint32_t weaponId = 0;
    uint16_t weaponVariant = 0;
    uint32_t particle1 = 0;
    uint32_t particle2 = 0;
    uint8_t byteA = 0;
    uint8_t byteB = 0;
    std::string text;
};

}  // namespace quorvel
