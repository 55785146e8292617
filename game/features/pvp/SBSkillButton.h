// The snow battle's snowball button: a skill button over the attack
// button's face, bound to the last quick slot (23), with its own cooldown
// and pressed pictures and a count badge that pulses when the count grows
// (not when it falls or stays).
//
//   SBSkillButton* b = SBSkillButton::create(SBSkillButton::kSlot);
//   b->showCount(5);
//
// Main thread only.
#pragma once

#include "game/ui/hud/SkillButton.h"

namespace quorvel {

class SBSkillButton : public SkillButton {
public:
    static constexpr int kSlot = 23;
    static constexpr const char* kFacePicture = "ui_edit/res/big_picture/bui/zjm42.png";
    static constexpr const char* kCoverPicture = "ui_edit/res/big_picture/bui/sbbcd.png";
    static constexpr const char* kPressedPicture = "ui_edit/res/big_picture/bui/sbbclick.png";
    static constexpr const char* kTopPicture = "ui_edit/res/big_picture/bui/sbbtop.png";

    // Null without the face picture.
    static SBSkillButton* create(int slot = kSlot);

    // The badge shows the count; it pulses only above the count shown last.
    void showCount(int count);
    int getShownCount() const { return shownCount; }

private:
    SBSkillButton() = default;
    bool buildSnowball(int slot);

    int shownCount = 0;
};

}  // namespace quorvel
