// Frame stepping of anything that plays a sprite definition's animations
// (cell sprites, avatar nodes): which animation and step is shown, choosing
// an animation by name or index, and moving one step forward or back, either
// stopping at the ends or looping. Indices given to it are wrapped into
// range; an animation without steps keeps step 0.
//
//   controller->setAnimate("walk");
//   if (controller->nextFrame()) onWalkEnded();   // true once at the last step
#pragma once

#include <string>

namespace qv {

class ICellSpriteController {
public:
    virtual ~ICellSpriteController();

    virtual int getCurrentFrame() = 0;
    virtual int getCurrentAnimate() = 0;
    // Nothing changes when no animation has the name.
    virtual void setAnimate(const std::string& name) = 0;
    virtual void setAnimate(int index) = 0;
    virtual void setAnimateFrame(int index, int step) = 0;
    virtual bool isEndFrame() = 0;
    // True when the step was already the last one (it stays there).
    virtual bool nextFrame() = 0;
    virtual void nextCycFrame() = 0;
    // Past the last step, goes to `restart` instead of the first.
    virtual void nextCycFrame(int restart) = 0;
    // True when the step was already the first one (it stays there).
    virtual bool prevFrame() = 0;
    virtual void prevCycFrame() = 0;
    // Before the first step, goes to `restart` instead of the last.
    virtual void prevCycFrame(int restart) = 0;
};

}  // namespace qv
