// The empty finite action that pads one-element sequences and spawns.
//
// It has duration 0, does nothing when stepped or updated and is always done.
#pragma once

#include "engine/actions/SGFiniteTimeAction.h"

namespace sg2d {

class ExtraAction : public SGFiniteTimeAction {
public:
    ExtraAction();
    ~ExtraAction() override;

    static ExtraAction* create();

    SGObject* copyWithZone(SGZone* zone) override;
    void update(float t) override;
    void step(float dt) override;
    bool isDone() override;
    SGFiniteTimeAction* reverse() override;
};

}  // namespace sg2d
