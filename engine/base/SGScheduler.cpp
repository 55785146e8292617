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

    // Side by side, so the walk's test of both is one load.
    bool held() const { return paused | markedForDeletion; }
};

struct UpdateRef {
    int list;
    uint32_t index;
};

// One scheduled selector, its clock held by value: the tick reads it in
// place, with no pointer hop to a timer object of its own.
struct TimerSlot {
    SEL_SCHEDULE selector = nullptr;
    SGTimerClock clock;
};

// A target's timers, the first one held in the entry itself: most targets
// have one, and the tick then reads it without another cache miss.
class TimerList {
public:
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    TimerSlot& operator[](size_t i) { return i == 0 ? m_first : m_rest[i - 1]; }
    void push_back(const TimerSlot& slot) {
        if (m_count == 0) {
            m_first = slot;
        } else {
            m_rest.push_back(slot);
        }
        ++m_count;
    }
    void erase(size_t i) {
        if (i == 0) {
            if (!m_rest.empty()) {
                m_first = m_rest.front();
                m_rest.erase(m_rest.begin());
            }
        } else {
            m_rest.erase(m_rest.begin() + ptrdiff_t(i - 1));
        }
        --m_count;
    }
    void clear() {
        m_count = 0;
        m_rest.clear();
    }

private:
    TimerSlot m_first;
    std::vector<TimerSlot> m_rest;
    uint32_t m_count = 0;
};

struct TimerElement {
    SGObject* target = nullptr;  // retained; null once taken out, until the sweep
    int timerIndex = 0;          // the running timer while the tick is on this entry
    bool paused = false;
    TimerList timers;
};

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
    int64_t currentElement = -1;          // the entry whose timers run now
    bool currentElementSalvaged = false;  // its timers were taken out meanwhile
    bool currentTimerRemoved = false;     // the running timer was taken out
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

size_t SGScheduler::timerCount() const {
    size_t n = 0;
    for (const TimerElement& e : m_tables->elements) {
        if (e.target != nullptr) n += e.timers.size();
    }
    return n;
}

size_t SGScheduler::updateCount() const {
    size_t n = 0;
    for (const auto& list : m_tables->updates) {
        for (const UpdateEntry& e : list) n += e.target != nullptr && !e.markedForDeletion ? 1 : 0;
    }
    return n;
}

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
            TimerSlot& slot = element->timers[i];
            if (slot.selector == selector) {
                slot.clock.interval = interval;
                return;
            }
        }
    }
    TimerSlot slot;
    slot.selector = selector;
    slot.clock.start(interval, repeat, delay);
    element->timers.push_back(slot);
}

void SGScheduler::unscheduleSelector(SEL_SCHEDULE selector, SGObject* target) {
    if (!target || !selector) return;
    SGSchedulerTables& t = *m_tables;
    auto found = t.elementIndex.find(target);
    if (found == t.elementIndex.end()) return;
    const uint32_t index = found->second;
    TimerElement& element = t.elements[index];
    for (size_t i = 0; i < element.timers.size(); ++i) {
        if (element.timers[i].selector != selector) continue;
        // Running right now: the tick must not finish its step on the slot
        // that moves into its place.
        if (t.currentElement == int64_t(index) && element.timerIndex == static_cast<int>(i)) {
            t.currentTimerRemoved = true;
        }
        element.timers.erase(i);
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
    element.timers.clear();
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
    entry.markedForDeletion = true;  // the walk then skips it on its flags alone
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
        element.timers.clear();
        if (t.currentElement == int64_t(index)) {
            // Only a timer callback of this entry runs while it is current.
            t.currentTimerRemoved = true;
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
        if (e->timers[i].selector == selector) return true;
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

    // Callbacks may add entries (the arrays may move), so the walk re-reads
    // the array after every call; entries are only marked while locked. The
    // walk position is published for inserts only around a call.
    for (int list = 0; list < kListCount; ++list) {
        std::vector<UpdateEntry>& entries = t.updates[list];
        t.walkList = list;
        size_t next = 0;
        const UpdateEntry* data = entries.data();
        size_t size = entries.size();
        while (next < size) {
            const UpdateEntry& e = data[next++];
            if (e.held()) continue;  // taken-out entries are marked too
            t.walkNext = next;
            e.target->update(dt);
            next = t.walkNext;
            data = entries.data();
            size = entries.size();
        }
    }
    t.walkList = -1;
    t.walkNext = kNoWalk;

    // The entries are re-read after every call: entries and timers added
    // meanwhile run too. The running entry and timer are published only
    // around a call, for the removals a callback may make.
    TimerElement* elements = t.elements.data();
    size_t elementCount = t.elements.size();
    TimerElement* e = elements;
    for (size_t i = 0; i < elementCount; ++i, ++e) {
        if (!e->target || e->paused) continue;
        for (int k = 0; k < static_cast<int>(e->timers.size()); ++k) {
            TimerSlot& slot = e->timers[size_t(k)];
            if (!slot.clock.advance(dt)) continue;
            SGObject* target = e->target;
            t.currentElement = int64_t(i);
            e->timerIndex = k;
            (target->*slot.selector)(slot.clock.elapsed);
            elements = t.elements.data();
            elementCount = t.elements.size();
            e = &elements[i];
            if (t.currentTimerRemoved) {
                t.currentTimerRemoved = false;
            } else if (e->timers[size_t(e->timerIndex)].clock.fired()) {
                unscheduleSelector(e->timers[size_t(e->timerIndex)].selector, target);
                t.currentTimerRemoved = false;
            }
            k = e->timerIndex;  // moved back by removals before it
        }
        // Set only by a callback of this entry: the entry is still current.
        if (t.currentElementSalvaged) {
            t.currentElementSalvaged = false;
            t.currentElement = -1;
            if (e->timers.empty()) removeHashElement(uint32_t(i));
        }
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
