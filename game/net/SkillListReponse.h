// The player's skill list (0x3301): skill groups, each with its skills, then
// two closing numbers. AvatarSkillListReponse reads the same layout. Beside
// it the skill windows' other replies (msg::skills).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

namespace msg::skills {
inline constexpr uint16_t kLearnReply = 0x3303, kConfirmedReply = 0x3305, kUpgradeReply = 0x3307;
inline constexpr uint16_t kResetReply = 0x330f, kShortcutReply = 0x3313, kUndercityReply = 0x3318;
inline constexpr uint16_t kEmblemReply = 0x3321, kEquipReply = 0x3353, kSoulDetailReply = 0x3385;
}  // namespace msg::skills

class SkillListReponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x3301;
    SkillListReponse() : Response(kTypeField) {}
    struct Skill {
        uint8_t carried1 = 0;
        uint8_t carried2 = 0;
        uint32_t skillId = 0;
        std::string name;
        uint16_t carried5 = 0;
        uint8_t carried6 = 0;
        uint8_t carried7 = 0;
        uint8_t carried8 = 0;
        uint8_t carried9 = 0;
        uint32_t carried10 = 0;
        uint8_t carried11 = 0;
    };
    struct Group {
        uint8_t code = 0;
        std::string name;
        uint16_t carried3 = 0;
        uint8_t carried4 = 0;
        uint8_t carried5 = 0;
        std::vector<Skill> skills;
    };
    // Least bytes on the wire, every string empty.
    static constexpr uint32_t kLeastGroupSize = 1 + 3 + 2 + 1 + 1 + 1;
    static constexpr uint32_t kLeastSkillSize = 1 + 1 + 4 + 3 + 2 + 4 + 4 + 1;

    explicit SkillListReponse(uint16_t type) : Response(type) {}

    void read(NetPackage* packet) override;

    // The first skill with that id, groups in order; null when none.
    const Skill* findSkill(uint32_t skillId) const;

    uint16_t headerNumber = 0;
    std::vector<Group> groups;
    uint16_t closingFirst = 0;
    uint16_t closingSecond = 0;
};

}  // namespace quorvel
