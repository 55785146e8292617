// The prologue's teaching and play screens: the movement-wheel lesson, the
// walking goal, a unit's automatic walk, the scripted skill shows, the
// soul-skill lesson and the arrow pointing the way. Each is a step screen
// the controller creates, places and asks every frame whether it has
// finished.
//
//   SingleCartoon* s = createTeachScreen(step->type);   // null: not one of these
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/SGGeometry.h"
#include "game/ui/UiForward.h"
#include "game/world/single/SingleCartoon.h"

namespace ui {
class UIContainer;
}  // namespace ui

namespace quorvel {

class TouchWheel;
struct TutorialAutoMove;
struct TutorialRect;
struct TutorialSkillShow;

// The screen of a step type that has one of these; null for the others.
SingleCartoon* createTeachScreen(uint8_t type);

// The wheel lesson: a finger presses the wheel, a hand shows the drag,
// and the next touch ends it.
class TouchWheelScreen : public SingleCartoon {
public:
    static constexpr const char* kFingerEffect = "uieffect/shouzi/shouzhi.xml";
    static constexpr const char* kFingerSprite = "gif";
    static constexpr const char* kHandPicture = "ui_edit/res/big_picture/hand.png";
    static constexpr const char* kGuideScript = "single.ini";

    static TouchWheelScreen* create();
    ~TouchWheelScreen() override;
    void initStep() override;
    void visit() override;

    ui::SimpleAnimat* getFingerEffect() const { return fingerEffect; }
    sg2d::SGSprite* getHand() const { return hand; }
    sg2d::SGSprite* getGhostHand() const { return ghostHand; }
    sg2d::SGPoint getHandPos() const { return handPos; }
    void onFingerLoop(ui::SimpleAnimat* animation);
    void onHandArrived();

private:
    TouchWheelScreen();
    TouchWheel* wheel = nullptr;
    ui::SimpleAnimat* fingerEffect = nullptr;
    sg2d::SGSprite* hand = nullptr;
    sg2d::SGSprite* ghostHand = nullptr;
    sg2d::SGPoint handPos;
};

// Waits until the own player walks into one of the step's regions.
class MoveToScreen : public SingleCartoon {
public:
    static MoveToScreen* create();
    void setStep(TutorialStep* step) override;
    void initStep() override;
    void update(float dt) override;

private:
    MoveToScreen();
    const std::vector<TutorialRect>* regions = nullptr;
};

// A unit walks to a cell by itself; the screen takes every touch meanwhile.
// A blocked walk is tried four times in all before the step goes on.
class AutoMoveScreen : public SingleCartoon {
public:
    static constexpr int kRetries = 3;

    static AutoMoveScreen* create();
    void setStep(TutorialStep* step) override;
    void initStep() override;
    void update(float dt) override;
    void startWalk();
    int getRetries() const { return retries; }

private:
    AutoMoveScreen();
    TutorialAutoMove* autoMove = nullptr;
    int8_t retries = 0;
};

// A scripted skill display: a monster's attack on the player, a white
// flash with a shaking view, effects at map points, or an effect on a unit.
class SkillShowScreen : public SingleCartoon {
public:
    static constexpr float kBlink = 0.15f;
    static constexpr float kShake = 0.1f;
    static constexpr float kShakeDistance = 10.0f;
    static constexpr int kAttackAction = 250;

    static SkillShowScreen* create();
    void setStep(TutorialStep* step) override;
    void initStep() override;
    void update(float dt) override;
    ui::UIContainer* getFlash() const { return flash; }
    float getTimeLeft() const { return timeLeft; }

private:
    SkillShowScreen();
    bool timed();
    float timeLeft = 0;
    float blinkTimer = 0;
    float shakeTimer = 0;
    int8_t shakeSign = 1;
    TutorialSkillShow* skill = nullptr;
    ui::UIContainer* flash = nullptr;
};

// The soul-skill lesson: the soul energy is filled and the soul button
// blinks until it is pressed.
class InfoScreen : public SingleCartoon {
public:
    static constexpr int kBlinkTag = 88;
    static constexpr const char* kBlinkPicture = "ui_edit/res/big_picture/bui/bclick.png";

    static InfoScreen* create();
    void initStep() override;
    void visit() override;
    bool isTouchInside(const qv::TouchEvent* event) override;

private:
    InfoScreen();
};

// An arrow at the side of the screen: shown at once or once a monster is
// gone, removed some seconds after the player has started to move (or by
// the step that removes arrows).
class ArrowScreen : public SingleCartoon {
public:
    static constexpr const char* kArrowEffect = "uieffect/irow/irow.xml";
    static constexpr const char* kArrowSprite = "gif";
    static constexpr float kSideMargin = 190;
    static constexpr float kHeightShare = 0.38f;
    static constexpr int kArrowTag = 1;

    static ArrowScreen* create();
    ~ArrowScreen() override;
    void setStep(TutorialStep* step) override;
    void initStep() override;
    void update(float dt) override;
    void close() override {}
    bool isShown() const { return shown; }
    bool hasPlayerMoved() const { return playerMoved; }

private:
    ArrowScreen();
    void onMonsterDied(int number);
    float timeLeft = 0;
    uint8_t direction = 0;
    int32_t monsterNumber = 0;
    bool shown = true;
    bool playerMoved = false;
    bool monsterGone = false;
    bool listening = false;
    bool leaving = false;
    sg2d::SGPoint startPos;
};

}  // namespace quorvel
