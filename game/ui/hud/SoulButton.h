// The soul button above the right pad: a bar of the player's soul energy;
// when it is full the icon of the special quick slot (21) lights up with a
// looping animation and a sound, and a tap uses that slot. Holding the
// button 1.5 seconds uses the soul skill of slot 22 on the target instead.
//
//   SoulButton* soul = SoulButton::create();
//   hud->addChild(soul, 1);
//   soul->setSoulState(player->getSoulPercent(), 0);
//   soul->setReadyDelay(5);            // the server said full: ready in 5 s
//
// Both slots are looked up when they are used, never kept. While an
// automatic fight runs it holds entry 6 as long as a finger is down.
// Main thread only.
#pragma once

#include <cstdint>

#include "game/ui/ActionListener.h"
#include "game/ui/ImageButton.h"
#include "game/ui/UiForward.h"
#include "game/ui/hud/Sdk2GameBridge.h"

namespace quorvel {

class SoulButton : public ui::ImageButton, public ui::ActionListener, public Sdk2GameBridge_KeySoul {
public:
    static constexpr int kTapSlot = 21;
    static constexpr int kLongPressSlot = 22;
    static constexpr float kLongPressSeconds = 1.5f;
    static constexpr float kFromRight = 50;
    static constexpr float kFromBottom = 235;
    static constexpr int kHintText = 220;
    static constexpr int kBlockedText = 263;
    static constexpr int kReadySound = 5;
    static constexpr int kReadyEffectZ = 10;
    static constexpr int kHintEffectZ = 12;
    static constexpr const char* kBarPicture = "ui_edit/res/big_picture/bui/zjm52.png";
    static constexpr const char* kPicture = "ui_edit/res/big_picture/bui/zjm51.png";
    static constexpr const char* kReadyEffectFile = "uieffect/jinengcao/jinengcao.xml";
    static constexpr const char* kHintEffectFile = "uieffect/jinengcao/kexihun.xml";

    enum PressState : uint8_t { kIdle = 0, kHeld = 1, kLongPressUsed = 2, kLongPressEnded = 3 };

    // Null without its pictures.
    static SoulButton* create();
    ~SoulButton() override;

    void update(float dt) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    bool isTouchInside(const qv::TouchEvent* event) override;
    bool isTouchEndAccepted(const qv::TouchEvent* event) override;
    // A soul gain arrived; its action's value is the points gained.
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void pressSoul() override { press(); }

    void setSoulState(int percent, int playSound);
    void setReadyDelay(float seconds) { readyDelay = seconds; }
    // Binds the tap to slot 21 when it holds something; with refresh the
    // icons are made again.
    void bindShortcut(bool refresh);
    void setHintVisible(bool visible);
    bool isLongPressUsed() const { return pressState == kLongPressUsed; }

    uint8_t getPressState() const { return pressState; }
    float getReadyDelay() const { return readyDelay; }
    float getPercent() const;
    bool isTapBound() const { return tapBound; }
    sg2d::SGSprite* getIcon() const { return icon; }
    ui::SimpleAnimat* getReadyEffect() const { return readyEffect; }
    sg2d::SGLabelTTF* getHintLabel() const { return hintLabel; }
    ui::SimpleAnimat* getHintEffect() const { return hintEffect; }

    SoulButton(const SoulButton&) = delete;
    SoulButton& operator=(const SoulButton&) = delete;

private:
    SoulButton() = default;
    bool build();
    void rebuildIcons();
    void showReadyEffect(bool on);
    void press();
    void longPress();
    void placeAtCentre(sg2d::SGNode* node, int z);

    bool tapBound = false;
    ui::SimpleAnimat* readyEffect = nullptr;
    ui::SimpleAnimat* hintEffect = nullptr;
    uint8_t pressState = kIdle;
    float readyDelay = 0;
    sg2d::SGSprite* contentNode = nullptr;
    sg2d::SGSprite* icon = nullptr;
    sg2d::SGSprite* greyIcon = nullptr;
    sg2d::SGProgressTimer* energyBar = nullptr;
    sg2d::SGLabelTTF* hintLabel = nullptr;
    float holdTime = 0;
};

}  // namespace quorvel
