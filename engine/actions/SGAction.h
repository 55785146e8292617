// Base of every action: a small counted object that changes a node over time.
//
// An action is started on a node with `startWithTarget`, stepped once per
// frame by the action manager with `step`, and finishes when `isDone` turns
// true after a step; the manager then calls `stop` and drops it. Nodes start
// actions through `SGNode::runAction`. Copies follow the zone protocol: a
// subclass's `copyWithZone` creates the copy (or fills the one named by the
// zone) and lets each base class copy its own part.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGNode;

class SGAction : public SGObject {
public:
    // Tag of an action nobody tagged.
    static constexpr int kInvalidTag = -1;

    SGAction();
    ~SGAction() override;

    SGObject* copyWithZone(SGZone* zone) override;

    // Progress update (t in [0, 1] for finite actions); empty here.
    void update(float t) override;
    virtual bool isDone();
    virtual void startWithTarget(SGNode* target);
    // Called once when the action finishes; the original target is kept.
    virtual void stop();
    virtual void step(float dt);

    SGNode* getTarget() const { return m_pTarget; }
    void setTarget(SGNode* target) { m_pTarget = target; }
    SGNode* getOriginalTarget() const { return m_pOriginalTarget; }
    void setOriginalTarget(SGNode* target) { m_pOriginalTarget = target; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }

protected:
    SGNode* m_pOriginalTarget;  // not retained
    SGNode* m_pTarget;          // not retained; null when stopped
    int m_nTag;
};

}  // namespace sg2d
