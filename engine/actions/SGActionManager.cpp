#include "engine/actions/SGActionManager.h"

#include <uthash.h>

#include "engine/actions/SGAction.h"
#include "engine/base/SGCArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/nodes/SGNode.h"

namespace sg2d {

// One node's actions.
struct sgActionTargetEntry {
    sgArray* actions;  // retains its actions; created on the first one
    SGObject* target;  // retained
    unsigned int actionIndex;
    SGAction* currentAction;
    bool currentActionSalvaged;
    bool paused;
    UT_hash_handle hh;
};

SGActionManager::SGActionManager()
    : m_pTargets(nullptr), m_pCurrentTarget(nullptr), m_bCurrentTargetSalvaged(false) {}

SGActionManager::~SGActionManager() {
    // Always take the head afresh: releasing a target may run a node's destroy
    // callback, which may remove other entries.
    while (m_pTargets) {
        removeAllActionsFromTarget(m_pTargets->target);
    }
}

SGObject* SGActionManager::unlinkEntry(sgActionTargetEntry* entry) {
    if (entry->actions) {
        sgArrayFree(entry->actions);
    }
    HASH_DEL(m_pTargets, entry);
    SGObject* target = entry->target;
    delete entry;
    return target;
}

void SGActionManager::deleteEntry(sgActionTargetEntry* entry) {
    // Last: releasing may destroy the node, which may call back into us.
    unlinkEntry(entry)->release();
}

void SGActionManager::addAction(SGAction* action, SGNode* target, bool paused) {
    if (!action || !target) {
        SGLog("SGActionManager: addAction needs an action and a target");
        return;
    }
    SGObject* key = target;
    sgActionTargetEntry* entry = nullptr;
    HASH_FIND_PTR(m_pTargets, &key, entry);
    if (!entry) {
        entry = new sgActionTargetEntry();  // value-initialised: zero-filled
        entry->paused = paused;
        target->retain();
        entry->target = key;
        HASH_ADD_PTR(m_pTargets, target, entry);
    }
    if (!entry->actions) {
        entry->actions = sgArrayNew(4);
    } else if (entry->actions->num == entry->actions->max) {
        sgArrayDoubleCapacity(entry->actions);
    }
    sgArrayAppendObject(entry->actions, action);
    action->startWithTarget(target);
}

void SGActionManager::removeActionAtIndex(unsigned int index, sgActionTargetEntry* entry) {
    SGAction* action = static_cast<SGAction*>(entry->actions->arr[index]);
    if (action == entry->currentAction && !entry->currentActionSalvaged) {
        // Keep it alive until its own step returns.
        entry->currentAction->retain();
        entry->currentActionSalvaged = true;
    }
    sgArrayRemoveObjectAtIndex(entry->actions, index, true);
    // Keep the walk from skipping the action that moved into this slot.
    if (entry->actionIndex >= index) {
        entry->actionIndex--;
    }
    if (entry->actions->num == 0) {
        if (m_pCurrentTarget == entry) {
            m_bCurrentTargetSalvaged = true;
        } else {
            deleteEntry(entry);
        }
    }
}

void SGActionManager::removeAction(SGAction* action) {
    if (!action) {
        return;
    }
    SGObject* key = action->getOriginalTarget();
    if (!key) {
        return;
    }
    sgActionTargetEntry* entry = nullptr;
    HASH_FIND_PTR(m_pTargets, &key, entry);
    if (!entry || !entry->actions) {
        return;
    }
    unsigned int index = sgArrayGetIndexOfObject(entry->actions, action);
    if (index != SG_INVALID_INDEX) {
        removeActionAtIndex(index, entry);
    }
}

void SGActionManager::removeAllActionsFromTarget(SGObject* target) {
    if (!target) {
        return;
    }
    sgActionTargetEntry* entry = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, entry);
    if (!entry) {
        return;
    }
    if (entry->actions && entry->currentAction && !entry->currentActionSalvaged &&
        sgArrayContainsObject(entry->actions, entry->currentAction)) {
        entry->currentAction->retain();
        entry->currentActionSalvaged = true;
    }
    if (entry->actions) {
        sgArrayRemoveAllObjects(entry->actions);
    }
    if (m_pCurrentTarget == entry) {
        m_bCurrentTargetSalvaged = true;
    } else {
        deleteEntry(entry);
    }
}

void SGActionManager::pauseTarget(SGObject* target) {
    sgActionTargetEntry* entry = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, entry);
    if (entry) {
        entry->paused = true;
    }
}

void SGActionManager::resumeTarget(SGObject* target) {
    sgActionTargetEntry* entry = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, entry);
    if (entry) {
        entry->paused = false;
    }
}

unsigned int SGActionManager::numberOfRunningActionsInTarget(SGObject* target) {
    sgActionTargetEntry* entry = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, entry);
    return (entry && entry->actions) ? entry->actions->num : 0;
}

unsigned int SGActionManager::numberOfRunningActions() const {
    unsigned int n = 0;
    for (const sgActionTargetEntry* entry = m_pTargets; entry != nullptr;
         entry = static_cast<const sgActionTargetEntry*>(entry->hh.next)) {
        n += entry->actions != nullptr ? entry->actions->num : 0;
    }
    return n;
}

void SGActionManager::update(float dt) {
    bool carriedSalvage = false;
    for (sgActionTargetEntry* entry = m_pTargets; entry != nullptr;) {
        m_pCurrentTarget = entry;
        m_bCurrentTargetSalvaged = carriedSalvage;
        carriedSalvage = false;
        if (!entry->paused) {
            // The count is re-read each round: actions may be added or removed.
            for (entry->actionIndex = 0; entry->actions && entry->actionIndex < entry->actions->num;
                 entry->actionIndex++) {
                entry->currentAction = static_cast<SGAction*>(entry->actions->arr[entry->actionIndex]);
                if (!entry->currentAction) {
                    continue;
                }
                entry->currentActionSalvaged = false;
                entry->currentAction->step(dt);
                if (entry->currentActionSalvaged) {
                    // Removed during its own step: drop the keep-alive retain.
                    entry->currentAction->release();
                } else if (entry->currentAction->isDone()) {
                    entry->currentAction->stop();
                    SGAction* action = entry->currentAction;
                    // Cleared first so the removal below does not salvage it.
                    entry->currentAction = nullptr;
                    // Removed from this entry (where it was stepped) even when
                    // the same object was also started on another node since.
                    if (entry->actionIndex < entry->actions->num &&
                        entry->actions->arr[entry->actionIndex] == action) {
                        removeActionAtIndex(entry->actionIndex, entry);
                    } else {
                        removeAction(action);
                    }
                }
                entry->currentAction = nullptr;
            }
        }
        sgActionTargetEntry* next = static_cast<sgActionTargetEntry*>(entry->hh.next);
        SGObject* releasedTarget = nullptr;
        if (m_bCurrentTargetSalvaged && (!entry->actions || entry->actions->num == 0)) {
            releasedTarget = unlinkEntry(entry);
        }
        entry = next;
        if (releasedTarget) {
            // Releasing may destroy the node and run its destroy callback; with
            // the next entry marked current, a removal of it from there is
            // deferred instead of freeing the entry we are about to walk.
            m_pCurrentTarget = entry;
            m_bCurrentTargetSalvaged = false;
            releasedTarget->release();
            carriedSalvage = m_bCurrentTargetSalvaged;
        }
    }
    m_pCurrentTarget = nullptr;
    m_bCurrentTargetSalvaged = false;
}

}  // namespace sg2d
