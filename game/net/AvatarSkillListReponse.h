// The avatar form's skill list (0x7401): the skill list's layout. Beside
// it the avatar skill windows' other replies (msg::avatarskills).
#pragma once

#include "game/net/SkillListReponse.h"

namespace quorvel {

namespace msg::avatarskills {
inline constexpr uint16_t kLearnReply = 0x7403, kResetReply = 0x7405, kUpgradeReply = 0x7407;
inline constexpr uint16_t kResetAllReply = 0x740f, kShortcutReply = 0x7413;
}  // namespace msg::avatarskills

class AvatarSkillListReponse : public SkillListReponse {
public:
    static constexpr uint16_t kTypeField = 0x7401;

    AvatarSkillListReponse() : SkillListReponse(kTypeField) {}
};

}  // namespace quorvel
