// The movement wheel in the bottom-left corner of the HUD: a finger put on
// it drags a knob inside a ring, and the own player walks along the knob's
// angle in steps of 10 degrees, facing one of four ways; lifting the finger
// glides the knob home and stops the player. A key layer may steer through
// the same wheel (Sdk2GameBridge_KeyMove).
//
//   TouchWheel* wheel = TouchWheel::create();
//   hud->addChild(wheel);               // not moved: its space is the HUD's, y up
//
// A movement-locked player gets the red notice instead of walking. While an
// automatic fight runs it holds entry 1 as long as the player steers.
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/base/SGRect.h"
#include "game/ui/UIComponent.h"
#include "game/ui/hud/Sdk2GameBridge.h"

namespace ui {
class UIButtonControl;
}

namespace quorvel {

class TouchWheel : public ui::UIComponent, public Sdk2GameBridge_KeyMove {
public:
    static constexpr int kBaseTag = 4095;
    static constexpr float kTouchMargin = 25;
    static constexpr float kGlideSecondsPerUnit = 0.01f;
    static constexpr int kLockedText = 199;
    static constexpr const char* kBasePicture = "ui_edit/res/big_picture/bui/zjm33.png";
    static constexpr const char* kKnobPicture = "ui_edit/res/big_picture/bui/zjm34.png";
    static constexpr const char* kKnobPressedPicture = "ui_edit/res/big_picture/bui/zjm35.png";

    // The current reading of the wheel.
    struct State {
        bool inside = false;
        int8_t direction = 8;
        float angle = 0;         // radians
        float roundedAngle = 0;  // degrees
    };

    static TouchWheel* create();
    ~TouchWheel() override;

    void onEnter() override;
    void onExit() override;
    bool isTouchInside(const qv::TouchEvent* event) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    bool isTouchEndAccepted(const qv::TouchEvent* event) override;

    void moveUp() override;
    void moveDown() override;
    void moveLeft() override;
    void moveRight() override;
    void moveVector(float x, float y) override;
    // The key layer's stop: only while steering.
    void stopMove() override;

    sg2d::SGNode* getBase();
    sg2d::SGPoint getCentre() const { return sg2d::SGPoint(centreX, centreY); }
    // Releases the wheel: knob home, the player stops.
    void stopMove(int cancelCommand);
    void applyDirection(int direction, int moving, int angleDegrees, int cancelCommand);

    const State& getState() const { return state; }
    bool isSteering() const { return steering; }
    const sg2d::SGRect& getTouchArea() const { return touchArea; }
    int getKnobRadius() const { return knobRadius; }
    ui::UIButtonControl* getKnob() const { return knob; }

    TouchWheel(const TouchWheel&) = delete;
    TouchWheel& operator=(const TouchWheel&) = delete;

private:
    TouchWheel();
    bool build();
    void computeAngle(float dx, float dy);
    void updateState(float x, float y);
    void moveKnob(float x, float y);
    // 0 begin, 1 move, 2 release.
    void trackTouch(int phase, float x, float y);
    void steerBy(int direction, float degrees);

    bool steering = false;
    int16_t centreX = 0;
    int16_t centreY = 0;
    int16_t knobRadius = 0;
    State state;
    bool touchHeld = false;
    sg2d::SGRect touchArea;
    ui::UIButtonControl* knob = nullptr;
};

}  // namespace quorvel
