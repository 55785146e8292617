// One shortcut button of the right pad: the icon of the quick slot it
// shows, a radial cover that sweeps away while the entry cools down (all
// covered while it cannot be used), and for items (and every entry in the
// snow battle) a count badge. A tap fires the button's action, "fast" with
// the slot's index, to the game world.
//
//   SkillButton* b = SkillButton::create(2);      // quick slot 2
//   b->setAction(2, quorvel::hud::worldListener(), "fast");
//
// The button holds its slot's index, not the entry: the data store
// replaces and deletes entries, so the entry is looked up each time it is
// read. Main thread only.
#pragma once

#include "game/ui/ImageButton.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Fast;

class SkillButton : public ui::ImageButton {
public:
    static constexpr int kIconTag = 12;
    static constexpr int kCoverTag = 11;
    static constexpr const char* kFramePicture = "ui_edit/res/big_picture/bui/zjm50.png";
    static constexpr const char* kPressedPicture = "ui_edit/res/big_picture/bui/bclick.png";
    static constexpr const char* kCoverPicture = "ui_edit/res/big_picture/bui/bcd.png";
    static constexpr const char* kTopPicture = "ui_edit/res/big_picture/bui/btop.png";
    static constexpr const char* kCountFont = "fonts/itemnum.png";
    static constexpr int kCountWidth = 9;
    static constexpr int kCountHeight = 12;
    static constexpr float kPopScale = 2;
    static constexpr float kPopSeconds = 0.4f;
    static constexpr float kPopBackSeconds = 0.2f;

    // Null without the frame picture.
    static SkillButton* create(int slot);
    ~SkillButton() override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // The slot's entry changed: new icon and badge.
    void refresh();
    void setCount(int count);

    int getSlot() const { return slot; }
    // The entry now in the slot, or null.
    Fast* getFast() const;
    sg2d::SGProgressTimer* getCooldownCover() const { return cooldownCover; }
    sg2d::SGLabelAtlas* getCountBadge() const { return countBadge; }
    sg2d::SGSprite* getContentNode() const { return contentNode; }

    SkillButton(const SkillButton&) = delete;
    SkillButton& operator=(const SkillButton&) = delete;

protected:
    SkillButton() = default;
    bool build(int slot);
    // The face on `frame`, the radial cooldown cover, the pressed and top
    // pictures, refreshed for the slot; `who` names the button in the log.
    bool buildWith(int slot, const char* frame, const char* cover, const char* pressed, const char* top,
                   const char* who);
    bool showsCount(Fast* entry) const;
    void refreshBadge();

    int slot = 0;
    sg2d::SGSprite* contentNode = nullptr;
    sg2d::SGSprite* icon = nullptr;
    sg2d::SGProgressTimer* cooldownCover = nullptr;
    sg2d::SGLabelAtlas* countBadge = nullptr;
};

namespace hud {
// The own player's quick slot `index` (the data store's while no player is
// there), or null.
Fast* quickSlot(int index);
// An item entry's count, else 0.
int countOf(Fast* entry);
bool isSnowBattle();
constexpr uint8_t kSnowBattleKind = 16;
}  // namespace hud

}  // namespace quorvel
