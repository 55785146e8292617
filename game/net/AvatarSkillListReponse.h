// The avatar form's skill list (0x7401): the skill list's layout.
#pragma once

#include "game/net/SkillListReponse.h"

namespace quorvel {

class AvatarSkillListReponse : public SkillListReponse {
public:
    static constexpr uint16_t kTypeField = 0x7401;

    AvatarSkillListReponse() : SkillListReponse(kTypeField) {}
};

}  // namespace quorvel
