// A fire particle emitter that starts flying away from its goal (up to 45
// degrees either side), curves back towards it while its steps shorten and
// quicken, and reports one action to its listener when it arrives; then it
// removes itself.
//
//   Parabola* p = Parabola::create(from, to, listener, new ui::Action(""));
//   world->addChild(p, 999);
#pragma once

#include "engine/base/SGPoint.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "game/ui/ActionListener.h"
#include "game/ui/WeakRef.h"

namespace sg2d {
class SGParticleSystem;
}
namespace ui {
class Action;
class ActionListener;
}  // namespace ui

namespace quorvel {

class Parabola : public qv::QVNode {
public:
    Parabola();
    ~Parabola() override;
    // Retains action; the listener is not owned and must outlive the flight
    // or be cleared with setListener(nullptr).
    static Parabola* create(const sg2d::SGPoint& from, const sg2d::SGPoint& to, ui::ActionListener* listener,
                            ui::Action* action);

    void update(float dt) override;
    void setListener(ui::ActionListener* l) { listener.reset(l); }

    sg2d::SGParticleSystem* getEmitter() const { return emitter; }
    float getHeading() const { return heading; }
    float getStepLength() const { return stepLength; }
    float getStepTime() const { return stepTime; }
    bool isFinished() const { return finished; }

private:
    void startFlight();
    void step();
    void onStepDone();
    bool reachedGoal();
    void finish();
    float degreesToGoal();

    ui::WeakRef<ui::ActionListener> listener;  // a listener that dies is not told
    ui::Action* action = nullptr;
    sg2d::SGParticleSystem* emitter = nullptr;
    sg2d::SGPoint goal;
    float heading = 0.0f;
    float stepLength = 64.0f;
    float stepTime = 0.1f;
    bool finished = false;
};

}  // namespace quorvel
