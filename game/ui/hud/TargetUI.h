// The panel of the unit the own player has selected, in the top-left
// corner of the HUD, from the layout "kuang/ui_zhujiemian1.gui.xml": its
// name, level, portrait, health bar (and for players the mana bar) with
// their numbers and its buff icons. One kind per unit type: NPCs (0),
// monsters (1, 2), players (3, 25) and gatherable objects (5); any other
// type has no panel. Touching a player's frame ("tm") acts on that player.
//
//   if (TargetUI* panel = TargetUI::create(unit)) {
//       hud->addChild(panel);
//       panel->setScaleY(-1);                       // its layout is y-down
//       panel->setPosition(sg2d::SGPoint(0, winHeight));
//   }
//
// The panel keeps a counted reference to its unit and is a combat unit's
// buffer listener until it leaves the scene. Main thread only.
#pragma once

#include <cstdint>

#include "engine/base/SGPoint.h"
#include "engine/nodes/SGNode.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/world/BufferListner.h"

namespace ui {
class UIComponent;
}  // namespace ui

namespace quorvel {

class Unit;
class Monster;
class Player;

class TargetUI : public sg2d::SGNode, public BufferListner, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "kuang/ui_zhujiemian1.gui.xml";
    static constexpr const char* kHealthPicture = "ui_edit/res/big_picture/bui/zjm39.png";
    static constexpr const char* kManaPicture = "ui_edit/res/big_picture/bui/zjm40.png";
    static constexpr float kRowX = 92;
    static constexpr float kRowY = 77;

    // Null for a unit without a panel kind (or without the layout).
    static TargetUI* create(Unit* unit);
    ~TargetUI() override;

    void update(float dt) override;
    bool init() override { return true; }
    void onExit() override;

    void showAll(sg2d::SGArray* states) override;
    void stateAdded(State* state) override;
    void stateRemoved(const UnitId* id) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    sg2d::SGPoint getMenuAnchor();
    Unit* getUnit() const { return unit; }
    ui::UIComponent* getBuffRow() const { return buffRow; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPLabel* getNameLabel() const { return nameLabel; }
    ui::UEPLabel* getHealthText() const { return healthText; }
    ui::UEPLabel* getManaText() const { return manaText; }
    ui::UEPLabel* getLevelLabel() const { return levelLabel; }
    qv_uiedit::UEComponent* find(const std::string& name) const;

    TargetUI(const TargetUI&) = delete;
    TargetUI& operator=(const TargetUI&) = delete;

protected:
    TargetUI() = default;
    bool loadLayout(bool playerKind);
    // A bar over the layout's box, which it replaces.
    sg2d::SGProgressTimer* replaceBox(qv_uiedit::UEComponent*& box, const char* picture, const sg2d::SGPoint& shift);
    sg2d::SGSprite* addPortrait(const char* picture, float scale);

    Unit* unit = nullptr;
    ui::UIComponent* buffRow = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* nameLabel = nullptr;
    ui::UEPLabel* healthText = nullptr;
    ui::UEPLabel* manaText = nullptr;
    ui::UEPLabel* levelLabel = nullptr;
    qv_uiedit::UEComponent* healthBox = nullptr;
    qv_uiedit::UEComponent* manaBox = nullptr;
    qv_uiedit::UEComponent* portraitBox = nullptr;
    uint32_t shownHealth = 0;
    uint32_t shownMaxHealth = 0;
    uint32_t shownMana = 0;
    uint32_t shownMaxMana = 0;
};

class NpcTargetUI : public TargetUI {
public:
    bool init() override;
};

class MaterialTargetUI : public TargetUI {
public:
    bool init() override;
};

// A monster whose soul the player can absorb shows the soul's icon as its
// portrait and lights the soul button's hint; the panel follows the kept
// souls while it stands (an absorbed soul gives the plain portrait back).
class MonsterTargetUI : public TargetUI {
public:
    static constexpr const char* kSoulIcon = "skillicon/{0%d}.png";
    static constexpr float kSoulScale = -58.0f / 45.0f;

    bool init() override;
    void update(float dt) override;
    // The hint goes with the panel, before the next target's panel is built.
    void onExit() override;
    sg2d::SGProgressTimer* getHealthBar() const { return healthBar; }
    bool isSoulShown() const { return soulShown; }
    sg2d::SGSprite* getPortrait() const { return portrait; }

private:
    // Whether the player may absorb the monster's soul now.
    static bool offersSoul(Monster* monster);
    // The soul's icon with the soul button's hint, or the plain portrait.
    void showPortrait(Monster* monster, bool soul);

    sg2d::SGProgressTimer* healthBar = nullptr;
    sg2d::SGSprite* portrait = nullptr;
    bool soulShown = false;
};

class PlayerTargetUI : public TargetUI {
public:
    bool init() override;
    void update(float dt) override;
    sg2d::SGProgressTimer* getHealthBar() const { return healthBar; }
    sg2d::SGProgressTimer* getManaBar() const { return manaBar; }

private:
    void writeHealth();
    Player* player = nullptr;
    sg2d::SGProgressTimer* healthBar = nullptr;
    sg2d::SGProgressTimer* manaBar = nullptr;
};

}  // namespace quorvel
