// The prologue's story screens: the black bands, the typed dialogue box,
// the pause, the fade to black and the typed black info screen. Each is a
// step screen the controller creates, places and asks every frame whether
// it has finished.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGGeometry.h"
#include "game/ui/UiForward.h"
#include "game/world/single/SingleCartoon.h"

namespace ui {
class UIContainer;
}

namespace quorvel {

class TextShow;
struct TutorialCamera;
struct TutorialDialog;

// The screen of a step type that has one of these; null for the others.
SingleCartoon* createStoryScreen(uint8_t type);

class BlackScreen : public SingleCartoon {
public:
    static BlackScreen* create();
    ~BlackScreen() override;
    void initStep() override;
    void update(float dt) override;
    void close() override {}
    float getSlide() const { return slide; }

private:
    BlackScreen();
    void place();
    ui::UIContainer* lowerBar = nullptr;
    ui::UIContainer* upperBar = nullptr;
    float slide = 0;
};

// Lines typed one character per tick; shared by the dialogue box and the
// black info screen.
class TypedLines : public SingleCartoon {
public:
    void setStep(TutorialStep* step) override;
    void update(float dt) override;
    int getLineIndex() const { return lineIndex; }
    bool isLineDone() const { return lineDone; }
    TextShow* getLabel() const { return label; }

    static constexpr float kTypeTick = 0.1f;

protected:
    explicit TypedLines(uint8_t type) : SingleCartoon(type) {}
    void showLine(int i);
    void advance();
    void appendWhite(const std::string& text);
    virtual void presentLine() = 0;
    virtual void whileDone(float dt) = 0;

    TutorialDialog* dialog = nullptr;
    int lineIndex = 0;
    bool lineDone = false;
    float waitTime = 0;
    float typeTimer = 0;
    bool active = false;
    size_t shownBytes = 0;
    TextShow* label = nullptr;
};

class DialogScreen : public TypedLines {
public:
    static DialogScreen* create();
    void initStep() override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    ui::UIContainer* getBox() const { return box; }
    const std::string& getPortraitPath() const { return portraitPath; }

    static constexpr float kLineWait = 5.0f;
    static std::string portraitPathFor(bool playerSide, int icon, int gender, int nation, int profession);

private:
    DialogScreen();
    void presentLine() override;
    void whileDone(float dt) override;
    ui::UIContainer* box = nullptr;
    sg2d::SGSprite* portrait = nullptr;
    std::string portraitPath;
};

class BlackInfoScreen : public TypedLines {
public:
    static BlackInfoScreen* create();
    void initStep() override;

    static constexpr float kLastLineWait = 3.0f;

private:
    BlackInfoScreen();
    void presentLine() override;
    void whileDone(float dt) override;
    ui::UIContainer* background = nullptr;
};

// Moves the map's camera to the own player, a monster or a point, speed
// map units a frame on each axis, and keeps it there until the step that
// restores the camera removes it.
class CameraScreen : public SingleCartoon {
public:
    static CameraScreen* create();
    ~CameraScreen() override;
    void setStep(TutorialStep* step) override;
    void initStep() override;
    void visit() override;
    void close() override {}
    // The point the camera is to centre; (-1, -1) for none.
    sg2d::SGPoint focusPoint() const;

private:
    CameraScreen() : SingleCartoon(kStepCameraType) {}
    static constexpr uint8_t kStepCameraType = 11;
    void lock();
    TutorialCamera* camera = nullptr;
    sg2d::SGPoint lastView;
};

class WaitScreen : public SingleCartoon {
public:
    static WaitScreen* create();
    void setStep(TutorialStep* step) override;
    void initStep() override;
    void update(float dt) override;

private:
    WaitScreen() : SingleCartoon(kType) {}
    static constexpr uint8_t kType = 15;
    float timeLeft = 0;
};

class OverScreen : public SingleCartoon {
public:
    static OverScreen* create();
    void setStep(TutorialStep* step) override;
    void initStep() override;
    void update(float dt) override;
    void close() override {}
    // The fade's opacity so far (the screen's own alpha is another thing).
    uint8_t getFadeAlpha() const { return alpha; }

private:
    OverScreen() : SingleCartoon(kType) {}
    static constexpr uint8_t kType = 16;
    uint8_t alpha = 0;
    int8_t stepSize = 0;
    ui::UIContainer* fade = nullptr;
};

}  // namespace quorvel
