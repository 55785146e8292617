// The avatar form's skill information (0x7411): the full form's layout.
#pragma once

#include "game/net/SkillInfoReponse.h"

namespace quorvel {

class AvatarSkillInfoReponse : public SkillInfoReponse {
public:
    static constexpr uint16_t kTypeField = 0x7411;

    AvatarSkillInfoReponse() : SkillInfoReponse(kTypeField) {}
};

}  // namespace quorvel
