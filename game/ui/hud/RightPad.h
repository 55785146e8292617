// The action buttons in the bottom-right corner of the HUD: the main button
// (the main action on the current target, command "ok") and six skill
// buttons bound to the own player's quick slots 0-5 (command "fast" with
// the slot's index), placed where the shortcut layout
// "kuang/ui_kuaijieshezhi.gui.xml" puts them, pinned to the visible
// bottom-right corner. The main button shows a small icon of the target's
// kind; invisible areas over the corner take the taps between the buttons.
// Taps go to the game world's action listener.
//
//   RightPad* pad = RightPad::create();          // null when the layout is missing
//   hud->addChild(pad);
//   pad->setTarget(unit, true);
//
// The pad listens to the own player's quick-slot changes and leaves when it
// goes. Main thread only.
#pragma once

#include <string>

#include "engine/base/SGPoint.h"
#include "engine/layers_scenes/SGLayer.h"
#include "game/ui/UiForward.h"
#include "game/world/FastChangeListner.h"
#include "game/ui/hud/Sdk2GameBridge.h"

namespace quorvel {

class Unit;
class SkillButton;

class RightPad : public sg2d::SGLayer, public FastChangeListner, public Sdk2GameBridge_KeyAction {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int kMainTag = 255;
    static constexpr int kFirstSlotTag = 4095;
    static constexpr int kFirstZoneTag = 633;
    static constexpr int kFirstZoneSlot = 3;
    static constexpr int kStripHeight = 272;
    static constexpr int kCornerWidth = 170;
    static constexpr int kCornerHeight = 190;
    static constexpr int kStripWidth = 100;
    static constexpr int kZoneWidth = 90;
    static constexpr int kZoneHeight = 85;
    static constexpr const char* kLayout = "kuang/ui_kuaijieshezhi.gui.xml";
    static constexpr const char* kCanvas = "jinengkuaijie";
    static constexpr const char* kMainButton = "queding";
    static constexpr const char* kPictures = "ui_edit/res/big_picture/bui/";
    static constexpr const char* kOkCommand = "ok";
    static constexpr const char* kFastCommand = "fast";

    // Constructed and initialised; null (nothing kept) when init fails.
    static RightPad* create();
    ~RightPad() override;

    bool init() override;
    virtual void buildMainButton();
    virtual bool loadLayout();
    virtual void setTarget(Unit* target, bool show);
    void onFastChanged(Fast* entry, int slot) override;
    virtual void setSlotCount(int count, int slot);
    void pressMain() override;
    void pressSlot(int slot) override;

    sg2d::SGNode* getMainButton();
    sg2d::SGNode* getSlotButton(int slot);
    const sg2d::SGPoint& getSlotPosition(int slot) const { return slotPositions[slot]; }
    const sg2d::SGPoint& getMainButtonPosition() const { return mainButtonPosition; }
    // The picture file both target icons show now ("" before the first).
    const std::string& getTargetPicture() const { return targetPicture; }
    sg2d::SGSprite* getTargetIcon() const { return targetIcon; }

    RightPad(const RightPad&) = delete;
    RightPad& operator=(const RightPad&) = delete;

protected:
    RightPad();
    void buildSkillButtons();
    void showTargetPicture(const std::string& file);
    void press(sg2d::SGNode* button);
    void showSlot(int slot, bool shown);

    sg2d::SGSprite* targetIcon = nullptr;
    sg2d::SGSprite* targetIconPressed = nullptr;
    sg2d::SGPoint slotPositions[kSlotCount];
    sg2d::SGPoint mainButtonPosition;
    std::string targetPicture;
};

}  // namespace quorvel
