// A countdown ring with digits for battle and dungeon screens: the ring
// falls in steps of 8.3 percent and blinks, the digits show whole seconds
// left; when the time is up the finish callback runs and the ring removes
// itself on the next frame.
//
//   CDCartoon* cd = CDCartoon::create(10);
//   cd->setFinishCallback(this, cdcartoon_selector(Screen::onCountdownDone));
//   cd->start();
//   addChild(cd);
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CDCartoon;
typedef void (sg2d::SGObject::*SEL_CDCartoonCallback)(CDCartoon*);
#define cdcartoon_selector(_SELECTOR) (quorvel::SEL_CDCartoonCallback)(&_SELECTOR)

class CDCartoon : public ui::UIComponent {
public:
    CDCartoon();
    ~CDCartoon() override;
    // Autoreleased; null when the component cannot initialise.
    static CDCartoon* create(int seconds);

    void start();
    void update(float dt) override;
    void setFinishCallback(sg2d::SGObject* target, SEL_CDCartoonCallback callback);

    // The step of the ring for a share of the time left: 100 at full,
    // falling by 8.3.
    static int ringStep(float timeLeft, float totalTime);

    float getTimeLeft() const { return timeLeft; }
    float getPercentage() const { return percentage; }
    const std::string& getDigits() const { return digitsText; }
    bool isBlinkOn() const { return blinkOn; }
    sg2d::SGProgressTimer* getRing() const { return ring; }
    sg2d::SGLabelAtlas* getDigitsLabel() const { return digits; }

private:
    bool build(int seconds);

    float timeLeft = 0;
    float totalTime = 0;
    float blinkTimer = 0;
    float blinkInterval = 0.3f;
    bool blinkOn = true;
    bool finished = false;
    float percentage = 0;
    std::string digitsText;
    sg2d::SGLabelAtlas* digits = nullptr;
    sg2d::SGProgressTimer* ring = nullptr;
    sg2d::SGObject* finishTarget = nullptr;
    SEL_CDCartoonCallback finishCallback = nullptr;
};

}  // namespace quorvel
