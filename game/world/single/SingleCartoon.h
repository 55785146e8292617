// The base of every prologue step screen: it knows its step and the
// controller that plays it, answers whether it has finished, and is closed
// by the controller on the frame after it has. A plain cartoon of a type
// without a screen of its own finishes at once.
#pragma once

#include <cstdint>

#include "game/ui/UIComponent.h"

namespace quorvel {

class SingleController;
struct TutorialStep;

class SingleCartoon : public ui::UIComponent {
public:
    static SingleCartoon* create(uint8_t type);

    // Resets the screen for `step` (a screen used again gets its new step).
    virtual void setStep(TutorialStep* step);
    TutorialStep* getStep() const { return step; }
    void setController(SingleController* c) { controller = c; }
    SingleController* getController() const { return controller; }
    uint8_t getType() const { return type; }

    // Called once the controller has placed the screen.
    virtual void initStep();
    void update(float dt) override;
    virtual bool isFinished();
    // The step is done with: removed from the controller with clean-up.
    virtual void close();

protected:
    explicit SingleCartoon(uint8_t type) : type(type) {}
    // Takes every touch on the visible screen; upright: origin at the bottom
    // left, as the screens that draw in map-like coordinates want it.
    void fillScreen(bool upright);
    // Done: the per-frame update stops.
    void finish() {
        finished = true;
        unscheduleUpdate();
    }

    uint8_t type;
    TutorialStep* step = nullptr;
    SingleController* controller = nullptr;
    bool finished = false;
};

}  // namespace quorvel
