// The snow battle's skill pad (scene kind 16): the plain pad's six skill
// buttons with the snowball button (quick slot 23, tag 4118) in place of
// the attack button; it keeps no target picture and no hidden guide
// areas. The snow battle feature registers it as the HUD's pad maker for
// its map:
//
//   MainUI::setSkillPadFactory(16, &SBRightPad::createPad);
//
// Main thread only.
#pragma once

#include "game/ui/hud/RightPad.h"

namespace quorvel {

class SBSkillButton;

class SBRightPad : public RightPad {
public:
    static constexpr int kSnowballTag = kFirstSlotTag + 23;

    static SBRightPad* create();
    static RightPad* createPad() { return create(); }

    bool loadLayout() override;
    void buildMainButton() override;
    // The snowball keeps its pictures whatever the target.
    void setTarget(Unit* target, bool show) override;
    void setSlotCount(int count, int slot) override;

    SBSkillButton* getSnowball();

private:
    SBRightPad() = default;
};

}  // namespace quorvel
