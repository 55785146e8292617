// Steps every running action once per frame, keyed by the node it runs on.
//
// The director owns one manager and schedules its `update` at the lowest
// priority value, so actions step before every other per-frame update. Nodes
// add actions with `runAction` (here `addAction`) and stop them through
// `removeAction` / `removeAllActionsFromTarget`. A target's entry retains the
// node while it has actions. Actions may remove themselves, or every action
// of their node, from inside their own step: removals during the walk are
// deferred through "salvaged" flags, and the walk allocates nothing.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGAction;
class SGNode;
struct sgActionTargetEntry;

class SGActionManager : public SGObject {
public:
    SGActionManager();
    ~SGActionManager() override;

    // Appends the action to the target's list and starts it. A new entry
    // takes `paused`; an existing one keeps its own paused state.
    void addAction(SGAction* action, SGNode* target, bool paused);
    // Drops the action from its original target's list; `stop` is not called.
    void removeAction(SGAction* action);
    void removeAllActionsFromTarget(SGObject* target);
    void pauseTarget(SGObject* target);
    void resumeTarget(SGObject* target);

    // The per-frame step.
    void update(float dt) override;

    // How many actions the target has (diagnostics and tests).
    unsigned int numberOfRunningActionsInTarget(SGObject* target);
    // How many actions all targets have together.
    unsigned int numberOfRunningActions() const;

private:
    void removeActionAtIndex(unsigned int index, sgActionTargetEntry* entry);
    // Frees the entry and hands back its target, still retained.
    SGObject* unlinkEntry(sgActionTargetEntry* entry);
    void deleteEntry(sgActionTargetEntry* entry);

    sgActionTargetEntry* m_pTargets;  // hash table head, insertion ordered
    sgActionTargetEntry* m_pCurrentTarget;
    bool m_bCurrentTargetSalvaged;
};

}  // namespace sg2d
