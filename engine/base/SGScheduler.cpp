#include "engine/base/SGScheduler.h"

#include <uthash.h>
#include <utlist.h>

#include "engine/base/SGCArray.h"

namespace sg2d {

struct _listEntry {
    _listEntry* prev;
    _listEntry* next;
    SGObject* target;
    int priority;
    bool paused;
    bool markedForDeletion;
};

struct _hashUpdateEntry {
    _listEntry** list;
    _listEntry* entry;
    SGObject* target;  // retained
    UT_hash_handle hh;
};

struct _hashSelectorEntry {
    sgArray* timers;
    SGObject* target;  // retained
    int timerIndex;
    SGTimer* currentTimer;
    bool currentTimerSalvaged;
    bool paused;
    UT_hash_handle hh;
};

namespace {

_hashSelectorEntry* findTimers(_hashSelectorEntry* table, const SGObject* target) {
    _hashSelectorEntry* e = nullptr;
    HASH_FIND_PTR(table, &target, e);
    return e;
}

_hashUpdateEntry* findUpdate(_hashUpdateEntry* table, const SGObject* target) {
    _hashUpdateEntry* e = nullptr;
    HASH_FIND_PTR(table, &target, e);
    return e;
}

// A timer taken out of the scheduler must not unschedule by selector later:
// that could hit a newer timer with the same selector.
void detachTimers(sgArray* timers) {
    if (!timers) return;
    for (uint32_t i = 0; i < timers->num; ++i) static_cast<SGTimer*>(timers->arr[i])->setScheduler(nullptr);
}

}  // namespace

SGScheduler::SGScheduler() = default;

SGScheduler::~SGScheduler() {
    unscheduleEverything();
    flushDeferredReleases();
}

void SGScheduler::releaseTarget(SGObject* target) {
    if (m_bUpdateHashLocked || m_nDeferDepth > 0) {
        m_deferredReleases.push_back(target);
    } else {
        target->release();
    }
}

void SGScheduler::flushDeferredReleases() {
    // Releases may run destructors that schedule or unschedule again and so
    // add to the list; take batches until it stays empty.
    while (!m_deferredReleases.empty()) {
        std::vector<SGObject*> batch;
        batch.swap(m_deferredReleases);
        for (SGObject* o : batch) o->release();
    }
}

// --- timers -----------------------------------------------------------------

void SGScheduler::scheduleSelector(SEL_SCHEDULE selector, SGObject* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kSGRepeatForever, 0.0f, paused);
}

void SGScheduler::scheduleSelector(SEL_SCHEDULE selector, SGObject* target, float interval, uint32_t repeat,
                                   float delay, bool paused) {
    if (!selector || !target) return;
    _hashSelectorEntry* element = findTimers(m_pHashForTimers, target);
    if (!element) {
        element = static_cast<_hashSelectorEntry*>(calloc(1, sizeof(_hashSelectorEntry)));
        if (!element) abort();
        element->target = target;
        target->retain();
        HASH_ADD_PTR(m_pHashForTimers, target, element);
        element->paused = paused;  // an existing entry keeps its own flag
    }
    if (!element->timers) {
        element->timers = sgArrayNew(10);
    } else {
        for (uint32_t i = 0; i < element->timers->num; ++i) {
            auto* timer = static_cast<SGTimer*>(element->timers->arr[i]);
            if (timer->getSelector() == selector) {
                timer->setInterval(interval);
                return;
            }
        }
        sgArrayEnsureExtraCapacity(element->timers, 1);
    }
    auto* timer = new SGTimer();
    timer->initWithTarget(target, selector, interval, repeat, delay);
    timer->setScheduler(this);
    sgArrayAppendObject(element->timers, timer);
    timer->release();
}

void SGScheduler::unscheduleSelector(SEL_SCHEDULE selector, SGObject* target) {
    if (!target || !selector) return;
    _hashSelectorEntry* element = findTimers(m_pHashForTimers, target);
    if (!element || !element->timers) return;
    for (uint32_t i = 0; i < element->timers->num; ++i) {
        auto* timer = static_cast<SGTimer*>(element->timers->arr[i]);
        if (timer->getSelector() != selector) continue;
        if (timer == element->currentTimer && !element->currentTimerSalvaged) {
            // Running right now: keep it alive until its update returns.
            element->currentTimer->retain();
            element->currentTimerSalvaged = true;
        }
        timer->setScheduler(nullptr);
        sgArrayRemoveObjectAtIndex(element->timers, i, true);
        if (element->timerIndex >= static_cast<int>(i)) --element->timerIndex;
        if (element->timers->num == 0) {
            if (m_pCurrentTarget == element) {
                m_bCurrentTargetSalvaged = true;
            } else {
                removeHashElement(element);
            }
        }
        return;
    }
}

void SGScheduler::removeHashElement(_hashSelectorEntry* element) {
    HASH_DEL(m_pHashForTimers, element);
    detachTimers(element->timers);
    sgArrayFree(element->timers);
    SGObject* target = element->target;
    free(element);
    releaseTarget(target);
}

// --- per-frame updates ------------------------------------------------------

void SGScheduler::priorityIn(_listEntry** list, SGObject* target, int priority, bool paused) {
    auto* entry = static_cast<_listEntry*>(calloc(1, sizeof(_listEntry)));
    if (!entry) abort();
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;
    entry->markedForDeletion = false;

    _listEntry* before = nullptr;
    for (_listEntry* e = *list; e; e = e->next) {
        if (priority < e->priority) {
            before = e;
            break;
        }
    }
    if (before) {
        DL_PREPEND_ELEM(*list, before, entry);
    } else {
        DL_APPEND(*list, entry);
    }

    auto* hashElement = static_cast<_hashUpdateEntry*>(calloc(1, sizeof(_hashUpdateEntry)));
    if (!hashElement) abort();
    hashElement->target = target;
    target->retain();
    hashElement->list = list;
    hashElement->entry = entry;
    HASH_ADD_PTR(m_pHashForUpdates, target, hashElement);
}

void SGScheduler::appendIn(_listEntry** list, SGObject* target, bool paused) {
    auto* entry = static_cast<_listEntry*>(calloc(1, sizeof(_listEntry)));
    if (!entry) abort();
    entry->target = target;
    entry->priority = 0;
    entry->paused = paused;
    entry->markedForDeletion = false;
    DL_APPEND(*list, entry);

    auto* hashElement = static_cast<_hashUpdateEntry*>(calloc(1, sizeof(_hashUpdateEntry)));
    if (!hashElement) abort();
    hashElement->target = target;
    target->retain();
    hashElement->list = list;
    hashElement->entry = entry;
    HASH_ADD_PTR(m_pHashForUpdates, target, hashElement);
}

void SGScheduler::scheduleUpdateForTarget(SGObject* target, int priority, bool paused) {
    if (!target) return;
    if (_hashUpdateEntry* existing = findUpdate(m_pHashForUpdates, target)) {
        // Rescheduled before a deferred removal: keep the old entry.
        existing->entry->markedForDeletion = false;
        return;
    }
    if (priority == 0) {
        appendIn(&m_pUpdates0List, target, paused);
    } else if (priority < 0) {
        priorityIn(&m_pUpdatesNegList, target, priority, paused);
    } else {
        priorityIn(&m_pUpdatesPosList, target, priority, paused);
    }
}

void SGScheduler::removeUpdateFromHash(_listEntry* entry) {
    _hashUpdateEntry* element = findUpdate(m_pHashForUpdates, entry->target);
    if (!element) return;
    DL_DELETE(*element->list, element->entry);
    free(element->entry);
    SGObject* target = element->target;
    HASH_DEL(m_pHashForUpdates, element);
    free(element);
    releaseTarget(target);
}

void SGScheduler::unscheduleUpdateForTarget(const SGObject* target) {
    if (!target) return;
    _hashUpdateEntry* element = findUpdate(m_pHashForUpdates, target);
    if (!element) return;
    if (m_bUpdateHashLocked) {
        element->entry->markedForDeletion = true;
        m_bUpdatesMarked = true;
    } else {
        removeUpdateFromHash(element->entry);
    }
}

// --- bulk removal and pausing -------------------------------------------------

void SGScheduler::unscheduleAllForTarget(SGObject* target) {
    if (!target) return;
    _hashSelectorEntry* element = findTimers(m_pHashForTimers, target);
    if (element) {
        if (element->currentTimer && element->timers &&
            sgArrayContainsObject(element->timers, element->currentTimer) && !element->currentTimerSalvaged) {
            element->currentTimer->retain();
            element->currentTimerSalvaged = true;
        }
        if (element->timers) {
            detachTimers(element->timers);
            sgArrayRemoveAllObjects(element->timers);
        }
        if (m_pCurrentTarget == element) {
            m_bCurrentTargetSalvaged = true;
        } else {
            removeHashElement(element);
        }
    }
    unscheduleUpdateForTarget(target);
}

void SGScheduler::unscheduleFromPriority(int minPriority) {
    // Targets let go here are released at the end, so a destructor that
    // unschedules other targets cannot pull an entry from under the walk.
    ++m_nDeferDepth;
    std::vector<SGObject*> timerTargets;
    for (_hashSelectorEntry* e = m_pHashForTimers; e; e = static_cast<_hashSelectorEntry*>(e->hh.next)) {
        e->target->retain();
        timerTargets.push_back(e->target);
    }
    for (SGObject* t : timerTargets) {
        unscheduleAllForTarget(t);
        m_deferredReleases.push_back(t);
    }
    _listEntry *entry = nullptr, *tmp = nullptr;
    if (minPriority < 0) {
        DL_FOREACH_SAFE(m_pUpdatesNegList, entry, tmp) {
            if (entry->priority >= minPriority) unscheduleUpdateForTarget(entry->target);
        }
    }
    if (minPriority < 1) {
        DL_FOREACH_SAFE(m_pUpdates0List, entry, tmp) { unscheduleUpdateForTarget(entry->target); }
    }
    DL_FOREACH_SAFE(m_pUpdatesPosList, entry, tmp) {
        if (entry->priority >= minPriority) unscheduleUpdateForTarget(entry->target);
    }
    --m_nDeferDepth;
    if (m_nDeferDepth == 0 && !m_bUpdateHashLocked) flushDeferredReleases();
}

void SGScheduler::unscheduleEverything() { unscheduleFromPriority(kSGPrioritySystem); }

void SGScheduler::pauseTarget(SGObject* target) {
    if (!target) return;
    if (_hashSelectorEntry* e = findTimers(m_pHashForTimers, target)) e->paused = true;
    if (_hashUpdateEntry* u = findUpdate(m_pHashForUpdates, target)) u->entry->paused = true;
}

void SGScheduler::resumeTarget(SGObject* target) {
    if (!target) return;
    if (_hashSelectorEntry* e = findTimers(m_pHashForTimers, target)) e->paused = false;
    if (_hashUpdateEntry* u = findUpdate(m_pHashForUpdates, target)) u->entry->paused = false;
}

bool SGScheduler::isTargetPaused(SGObject* target) {
    if (!target) return false;
    if (_hashSelectorEntry* e = findTimers(m_pHashForTimers, target)) return e->paused;
    if (_hashUpdateEntry* u = findUpdate(m_pHashForUpdates, target)) return u->entry->paused;
    return false;
}

bool SGScheduler::isScheduled(SEL_SCHEDULE selector, SGObject* target) {
    _hashSelectorEntry* e = findTimers(m_pHashForTimers, target);
    if (!e || !e->timers) return false;
    for (uint32_t i = 0; i < e->timers->num; ++i) {
        if (static_cast<SGTimer*>(e->timers->arr[i])->getSelector() == selector) return true;
    }
    return false;
}

bool SGScheduler::hasUpdateFor(const SGObject* target) {
    _hashUpdateEntry* u = findUpdate(m_pHashForUpdates, target);
    return u && !u->entry->markedForDeletion;
}

// --- the tick -----------------------------------------------------------------

void SGScheduler::update(float dt) {
    retain();  // a callback may drop the last outside reference to us
    m_bUpdateHashLocked = true;
    if (m_fTimeScale != 1.0f) dt *= m_fTimeScale;

    _listEntry *entry = nullptr, *tmp = nullptr;
    _listEntry** lists[] = {&m_pUpdatesNegList, &m_pUpdates0List, &m_pUpdatesPosList};
    for (_listEntry** list : lists) {
        // Entries are only marked while locked, so the saved next stays valid.
        DL_FOREACH_SAFE(*list, entry, tmp) {
            if (!entry->paused && !entry->markedForDeletion) entry->target->update(dt);
        }
    }

    for (_hashSelectorEntry* elt = m_pHashForTimers; elt;) {
        m_pCurrentTarget = elt;
        m_bCurrentTargetSalvaged = false;
        if (!elt->paused && elt->timers) {
            // The count is re-read after every call: timers added meanwhile run too.
            for (elt->timerIndex = 0; elt->timerIndex < static_cast<int>(elt->timers->num); ++elt->timerIndex) {
                elt->currentTimer = static_cast<SGTimer*>(elt->timers->arr[elt->timerIndex]);
                elt->currentTimerSalvaged = false;
                elt->currentTimer->update(dt);
                if (elt->currentTimerSalvaged) elt->currentTimer->release();
                elt->currentTimer = nullptr;
            }
        }
        _hashSelectorEntry* next = static_cast<_hashSelectorEntry*>(elt->hh.next);
        if (m_bCurrentTargetSalvaged && (!elt->timers || elt->timers->num == 0)) removeHashElement(elt);
        elt = next;
    }

    // The sweep only runs after a frame that marked an update for removal.
    if (m_bUpdatesMarked) {
        m_bUpdatesMarked = false;
        for (_listEntry** list : lists) {
            DL_FOREACH_SAFE(*list, entry, tmp) {
                if (entry->markedForDeletion) removeUpdateFromHash(entry);
            }
        }
    }

    m_bUpdateHashLocked = false;
    m_pCurrentTarget = nullptr;
    if (m_nDeferDepth == 0) flushDeferredReleases();
    release();
}

}  // namespace sg2d
