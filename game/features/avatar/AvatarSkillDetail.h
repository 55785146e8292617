// One avatar skill in full: icon, name and level, cooldown, cast time,
// range, requirements, description, effect lines and the emblem set on it,
// with the actions the server allows: learn, upgrade, reset (after a
// question), a quick slot, and the skill's emblems. The avatar skill tree
// opens it on the frame's stack; it draws by the skill detail's rules
// (SkillDetailHooks) on the same layout.
//
//   stack->addMenu(quorvel::AvatarSkillDetail::create(skillId), 0);
//
// Hidden until the record arrives; a refused record or no answer within the
// wait closes it. Every accepted record replaces the shown one, also one of
// another skill (the emblem screen asks for its skill when it closes). The
// quick-slot window calls back through FastShow::Assigner. The window made
// last is getInstance. The layout, its drawing and the shared buttons are
// SkillDetailWindow's (game/ui/hud). Main thread only.
#pragma once

#include <cstdint>

#include "game/ui/hud/SkillDetailWindow.h"

namespace quorvel {

class AvatarSkillInfoReponse;

class AvatarSkillDetail : public SkillDetailWindow {
public:
    // The confirmed operation of the avatar skills is their reset.
    static constexpr int kReset = kConfirmed;

    static AvatarSkillDetail* create(uint32_t skillId);
    static AvatarSkillDetail* getInstance();
    ~AvatarSkillDetail() override;

    bool isSameMenu(MenuController*) override { return false; }
    void onReceived(NetPackage* packet) override;

    bool isActionHidden(int action) const override;
    const AvatarSkillInfoReponse* getRecord() const;
    uint32_t shownSkillId() const override;

private:
    explicit AvatarSkillDetail(uint32_t skillId);
    void fillTexts() override;
    void onRecord(NetPackage* packet);
    void onLearn(NetPackage* packet);
    void onChange(NetPackage* packet);
    void refreshAll();

    uint32_t skillId = 0;
};

}  // namespace quorvel
