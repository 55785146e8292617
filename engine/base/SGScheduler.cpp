#include "engine/base/SGScheduler.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace sg2d {

namespace {

// Negative priorities, priority 0 (in arrival order), positive priorities.
constexpr int kListNeg = 0;
constexpr int kList0 = 1;
constexpr int kListPos = 2;
constexpr int kListCount = 3;
constexpr size_t kNoWalk = SIZE_MAX;

struct UpdateEntry {
    SGObject* target;  // retained; null once taken out, until the sweep
    int priority;
    bool paused;
    bool markedForDeletion;
};

struct UpdateRef {
    int list;
    uint32_t index;
};

// A target's timers, the first one held in the entry itself: most targets
// have one, and the tick then reads it without another cache miss.
class TimerList {
public:
    size_t size() const { return m_first ? 1 + m_rest.size() : 0; }
    bool empty() const { return m_first == nullptr; }
    SGTimer* operator[](size_t i) const { return i == 0 ? m_first : m_rest[i - 1]; }
    void push_back(SGTimer* timer) {
        if (!m_first) {
            m_first = timer;
        } else {
            m_rest.push_back(timer);
        }
    }
    void erase(size_t i) {
        if (i == 0) {
            if (m_rest.empty()) {
                m_first = nullptr;
            } else {
                m_first = m_rest.front();
                m_rest.erase(m_rest.begin());
            }
        } else {
            m_rest.erase(m_rest.begin() + ptrdiff_t(i - 1));
        }
    }
    void clear() {
        m_first = nullptr;
        m_rest.clear();
    }

private:
    SGTimer* m_first = nullptr;  // null: no timers
    std::vector<SGTimer*> m_rest;
};

struct TimerElement {
    SGObject* target = nullptr;  // retained; null once taken out, until the sweep
    TimerList timers;  // retained
    int timerIndex = 0;
    SGTimer* currentTimer = nullptr;
    bool currentTimerSalvaged = false;
    bool paused = false;
};

// A timer taken out of the scheduler must not unschedule by selector later:
// that could hit a newer timer with the same selector.
void detachAndRelease(TimerList& timers) {
    for (size_t i = 0; i < timers.size(); ++i) {
        timers[i]->setScheduler(nullptr);
        timers[i]->release();
    }
    timers.clear();
}

}  // namespace

struct SGSchedulerTables {
    std::vector<UpdateEntry> updates[kListCount];
    std::unordered_map<const SGObject*, UpdateRef> updateIndex;
    // The list being walked and the index the walk goes on from: an entry
    // inserted at or before it moves it on, so the walk neither repeats an
    // entry nor visits one inserted just after the current one.
    int walkList = -1;
    size_t walkNext = kNoWalk;
    bool updatesMarked = false;   // an update was marked for removal this tick
    size_t updatesRemoved = 0;    // entries taken out, awaiting the sweep
    size_t updateCount = 0;       // entries in the lists, removed ones included

    // Timer entries in the order their targets were first scheduled.
    std::vector<TimerElement> elements;
    std::unordered_map<const SGObject*, uint32_t> elementIndex;
    int64_t currentElement = -1;
    bool currentElementSalvaged = false;
    size_t elementsRemoved = 0;

    UpdateEntry* findUpdate(const SGObject* target) {
        auto it = updateIndex.find(target);
        if (it == updateIndex.end()) return nullptr;
        return &updates[it->second.list][it->second.index];
    }
    TimerElement* findTimers(const SGObject* target) {
        auto it = elementIndex.find(target);
        return it == elementIndex.end() ? nullptr : &elements[it->second];
    }
};

SGScheduler::SGScheduler() : m_tables(new SGSchedulerTables()) {}

SGScheduler::~SGScheduler() {
    unscheduleEverything();
    flushDeferredReleases();
    delete m_tables;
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
    SGSchedulerTables& t = *m_tables;
    TimerElement* element = t.findTimers(target);
    if (!element) {
        t.elementIndex.emplace(target, uint32_t(t.elements.size()));
        t.elements.emplace_back();
        element = &t.elements.back();
        element->target = target;
        target->retain();
        element->paused = paused;  // an existing entry keeps its own flag
    } else {
        for (size_t i = 0; i < element->timers.size(); ++i) {
            SGTimer* timer = element->timers[i];
            if (timer->getSelector() == selector) {
                timer->setInterval(interval);
                return;
            }
        }
    }
    auto* timer = new SGTimer();
    timer->initWithTarget(target, selector, interval, repeat, delay);
    timer->setScheduler(this);
    element->timers.push_back(timer);  // takes the timer's first reference
}

void SGScheduler::unscheduleSelector(SEL_SCHEDULE selector, SGObject* target) {
    if (!target || !selector) return;
    SGSchedulerTables& t = *m_tables;
    auto found = t.elementIndex.find(target);
    if (found == t.elementIndex.end()) return;
    const uint32_t index = found->second;
    TimerElement& element = t.elements[index];
    for (size_t i = 0; i < element.timers.size(); ++i) {
        SGTimer* timer = element.timers[i];
        if (timer->getSelector() != selector) continue;
        if (timer == element.currentTimer && !element.currentTimerSalvaged) {
            // Running right now: keep it alive until its update returns.
            timer->retain();
            element.currentTimerSalvaged = true;
        }
        timer->setScheduler(nullptr);
        element.timers.erase(i);
        timer->release();
        if (element.timerIndex >= static_cast<int>(i)) --element.timerIndex;
        if (element.timers.empty()) {
            if (t.currentElement == int64_t(index)) {
                t.currentElementSalvaged = true;
            } else {
                removeHashElement(index);
            }
        }
        return;
    }
}

void SGScheduler::removeHashElement(uint32_t index) {
    SGSchedulerTables& t = *m_tables;
    TimerElement& element = t.elements[index];
    SGObject* target = element.target;
    t.elementIndex.erase(target);
    detachAndRelease(element.timers);
    element.target = nullptr;
    element.paused = false;
    ++t.elementsRemoved;
    releaseTarget(target);
    // Swept at the next tick, or once half the entries are gone, so taking
    // many targets out stays linear.
    if (!m_bUpdateHashLocked && m_nDeferDepth == 0 && t.elementsRemoved * 2 > t.elements.size()) sweepTimers();
}

void SGScheduler::sweepTimers() {
    SGSchedulerTables& t = *m_tables;
    if (t.elementsRemoved == 0) return;
    t.elementsRemoved = 0;
    size_t kept = 0;
    for (size_t i = 0; i < t.elements.size(); ++i) {
        if (!t.elements[i].target) continue;
        if (kept != i) {
            t.elements[kept] = std::move(t.elements[i]);
            t.elementIndex[t.elements[kept].target] = uint32_t(kept);
        }
        ++kept;
    }
    t.elements.resize(kept);
}

// --- per-frame updates ------------------------------------------------------

void SGScheduler::insertUpdate(int list, SGObject* target, int priority, bool paused) {
    SGSchedulerTables& t = *m_tables;
    std::vector<UpdateEntry>& entries = t.updates[list];
    size_t at = entries.size();
    if (list != kList0) {
        // Before the first entry of a higher priority: equal ones keep their order.
        for (size_t i = 0; i < entries.size(); ++i) {
            if (priority < entries[i].priority) {
                at = i;
                break;
            }
        }
    }
    entries.insert(entries.begin() + ptrdiff_t(at), UpdateEntry{target, priority, paused, false});
    ++t.updateCount;
    for (size_t i = at + 1; i < entries.size(); ++i) {
        if (entries[i].target) t.updateIndex[entries[i].target].index = uint32_t(i);
    }
    if (t.walkList == list && at <= t.walkNext) ++t.walkNext;
    target->retain();
    t.updateIndex[target] = UpdateRef{list, uint32_t(at)};
}

void SGScheduler::scheduleUpdateForTarget(SGObject* target, int priority, bool paused) {
    if (!target) return;
    if (UpdateEntry* existing = m_tables->findUpdate(target)) {
        // Rescheduled before a deferred removal: keep the old entry.
        existing->markedForDeletion = false;
        return;
    }
    insertUpdate(priority == 0 ? kList0 : (priority < 0 ? kListNeg : kListPos), target,
                 priority == 0 ? 0 : priority, paused);
}

void SGScheduler::removeUpdateFromHash(const SGObject* target) {
    SGSchedulerTables& t = *m_tables;
    auto it = t.updateIndex.find(target);
    if (it == t.updateIndex.end()) return;
    UpdateEntry& entry = t.updates[it->second.list][it->second.index];
    SGObject* retained = entry.target;
    entry.target = nullptr;
    t.updateIndex.erase(it);
    ++t.updatesRemoved;
    releaseTarget(retained);
    if (!m_bUpdateHashLocked && m_nDeferDepth == 0 && t.updatesRemoved * 2 > t.updateCount) sweepUpdates();
}

void SGScheduler::sweepUpdates() {
    SGSchedulerTables& t = *m_tables;
    if (t.updatesRemoved == 0) return;
    t.updatesRemoved = 0;
    for (int list = 0; list < kListCount; ++list) {
        std::vector<UpdateEntry>& entries = t.updates[list];
        size_t kept = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].target) continue;
            if (kept != i) {
                entries[kept] = entries[i];
                t.updateIndex[entries[kept].target].index = uint32_t(kept);
            }
            ++kept;
        }
        entries.resize(kept);
    }
    t.updateCount = t.updates[0].size() + t.updates[1].size() + t.updates[2].size();
}

void SGScheduler::unscheduleUpdateForTarget(const SGObject* target) {
    if (!target) return;
    UpdateEntry* entry = m_tables->findUpdate(target);
    if (!entry) return;
    if (m_bUpdateHashLocked) {
        entry->markedForDeletion = true;
        m_tables->updatesMarked = true;
    } else {
        removeUpdateFromHash(target);
    }
}

// --- bulk removal and pausing -------------------------------------------------

void SGScheduler::unscheduleAllForTarget(SGObject* target) {
    if (!target) return;
    SGSchedulerTables& t = *m_tables;
    auto found = t.elementIndex.find(target);
    if (found != t.elementIndex.end()) {
        const uint32_t index = found->second;
        TimerElement& element = t.elements[index];
        if (element.currentTimer && !element.currentTimerSalvaged) {
            for (size_t i = 0; i < element.timers.size(); ++i) {
                if (element.timers[i] == element.currentTimer) {
                    element.currentTimer->retain();
                    element.currentTimerSalvaged = true;
                    break;
                }
            }
        }
        detachAndRelease(element.timers);
        if (t.currentElement == int64_t(index)) {
            t.currentElementSalvaged = true;
        } else {
            removeHashElement(index);
        }
    }
    unscheduleUpdateForTarget(target);
}

void SGScheduler::unscheduleFromPriority(int minPriority) {
    SGSchedulerTables& t = *m_tables;
    // Targets let go here are released at the end, so a destructor that
    // unschedules other targets cannot pull an entry from under the walk.
    ++m_nDeferDepth;
    std::vector<SGObject*> targets;
    for (const TimerElement& e : t.elements) {
        if (!e.target) continue;
        e.target->retain();
        targets.push_back(e.target);
    }
    for (SGObject* target : targets) {
        unscheduleAllForTarget(target);
        m_deferredReleases.push_back(target);
    }
    // The entries to take out first, then take them: removal may sweep.
    targets.clear();
    for (int list = 0; list < kListCount; ++list) {
        if (list == kListNeg && minPriority >= 0) continue;
        if (list == kList0 && minPriority >= 1) continue;
        for (const UpdateEntry& e : t.updates[list]) {
            if (e.target && e.priority >= minPriority) targets.push_back(e.target);
        }
    }
    for (SGObject* target : targets) unscheduleUpdateForTarget(target);
    --m_nDeferDepth;
    if (m_nDeferDepth == 0 && !m_bUpdateHashLocked) {
        sweepUpdates();
        sweepTimers();
        flushDeferredReleases();
    }
}

void SGScheduler::unscheduleEverything() { unscheduleFromPriority(kSGPrioritySystem); }

void SGScheduler::pauseTarget(SGObject* target) {
    if (!target) return;
    if (TimerElement* e = m_tables->findTimers(target)) e->paused = true;
    if (UpdateEntry* u = m_tables->findUpdate(target)) u->paused = true;
}

void SGScheduler::resumeTarget(SGObject* target) {
    if (!target) return;
    if (TimerElement* e = m_tables->findTimers(target)) e->paused = false;
    if (UpdateEntry* u = m_tables->findUpdate(target)) u->paused = false;
}

bool SGScheduler::isTargetPaused(SGObject* target) {
    if (!target) return false;
    if (TimerElement* e = m_tables->findTimers(target)) return e->paused;
    if (UpdateEntry* u = m_tables->findUpdate(target)) return u->paused;
    return false;
}

bool SGScheduler::isScheduled(SEL_SCHEDULE selector, SGObject* target) {
    TimerElement* e = m_tables->findTimers(target);
    if (!e) return false;
    for (size_t i = 0; i < e->timers.size(); ++i) {
        if (e->timers[i]->getSelector() == selector) return true;
    }
    return false;
}

bool SGScheduler::hasUpdateFor(const SGObject* target) {
    UpdateEntry* u = m_tables->findUpdate(target);
    return u && !u->markedForDeletion;
}

// --- the tick -----------------------------------------------------------------

void SGScheduler::update(float dt) {
    retain();  // a callback may drop the last outside reference to us
    SGSchedulerTables& t = *m_tables;
    sweepUpdates();
    sweepTimers();
    m_bUpdateHashLocked = true;
    if (m_fTimeScale != 1.0f) dt *= m_fTimeScale;

    // Callbacks may add entries (the arrays may move), so every access goes
    // through the index; entries are only marked while locked.
    for (int list = 0; list < kListCount; ++list) {
        std::vector<UpdateEntry>& entries = t.updates[list];
        t.walkList = list;
        t.walkNext = 0;
        while (t.walkNext < entries.size()) {
            const UpdateEntry& e = entries[t.walkNext];
            ++t.walkNext;
            if (e.target && !e.paused && !e.markedForDeletion) e.target->update(dt);
        }
    }
    t.walkList = -1;
    t.walkNext = kNoWalk;

    // The count is re-read after every call: entries and timers added
    // meanwhile run too.
    for (size_t i = 0; i < t.elements.size(); ++i) {
        if (!t.elements[i].target) continue;
        t.currentElement = int64_t(i);
        t.currentElementSalvaged = false;
        if (!t.elements[i].paused) {
            for (t.elements[i].timerIndex = 0;
                 t.elements[i].timerIndex < static_cast<int>(t.elements[i].timers.size());
                 ++t.elements[i].timerIndex) {
                TimerElement& e = t.elements[i];
                SGTimer* timer = e.timers[size_t(e.timerIndex)];
                e.currentTimer = timer;
                e.currentTimerSalvaged = false;
                timer->SGTimer::update(dt);  // the scheduler makes only plain timers
                TimerElement& after = t.elements[i];
                if (after.currentTimerSalvaged) timer->release();
                after.currentTimer = nullptr;
            }
        }
        t.currentElement = -1;
        if (t.currentElementSalvaged && t.elements[i].timers.empty()) removeHashElement(uint32_t(i));
    }
    t.currentElement = -1;

    // The marked entries go only after a tick that marked one.
    if (t.updatesMarked) {
        t.updatesMarked = false;
        for (int list = 0; list < kListCount; ++list) {
            for (UpdateEntry& e : t.updates[list]) {
                if (e.target && e.markedForDeletion) removeUpdateFromHash(e.target);
            }
        }
    }

    m_bUpdateHashLocked = false;
    sweepUpdates();
    sweepTimers();
    if (m_nDeferDepth == 0) flushDeferredReleases();
    release();
}

}  // namespace sg2d
