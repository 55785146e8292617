// The short banner that tells the player an achievement was reached: the
// server's rich-text markup on a picture near the top of the screen, gone
// after three seconds. Several may show at once, the later one above; the
// HUD layer adds each at its achievement z order, right of the hero panel
// where a narrow window leaves no room left of the middle, and below the
// HUD's top pieces (boxes in the HUD layer's space, y down) where the top
// row has no room for it between them:
//
//   if (auto* tip = quorvel::AchievementTip::create(markup, heroWidth, topPieces)) hud->addChild(tip, GameMenu::kZAchievementTip);
//
// The text is the server's markup (its own tags and colours); nothing keeps
// a pointer to a tip. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/SGRect.h"

#include "engine/nodes/SGNode.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextShow;

class AchievementTip : public sg2d::SGNode {
public:
    static constexpr float kShowSeconds = 3.0f;
    static constexpr int kLeftOfMiddle = 45;
    static constexpr const char* kPicture = "ui_edit/res/big_picture/bui/zjm78.png";

    ~AchievementTip() override;
    // Null for an empty text. clearOf: how far from the window's left edge
    // the plate must stay (the hero panel's width); keepClear: what the
    // plate must not cover, in its parent's space with y down.
    static AchievementTip* create(const std::string& markup, float clearOf = 0,
                                  const std::vector<sg2d::SGRect>& keepClear = {});

    sg2d::SGSprite* getBackground() const { return background; }
    TextShow* getText() const { return text; }

private:
    AchievementTip() = default;
    bool initWith(const std::string& markup, float clearOf, const std::vector<sg2d::SGRect>& keepClear);
    void removeSelf();

    TextShow* text = nullptr;
    sg2d::SGSprite* background = nullptr;
};

}  // namespace quorvel
