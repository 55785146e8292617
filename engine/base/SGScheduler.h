// Calls engine and game code back in time: per-frame updates ordered by
// priority, and interval timers with an optional first delay and repeat count.
//
// The director owns one scheduler and ticks it once per frame. Any callback
// may schedule or unschedule anything, itself included, while the scheduler
// is walking its lists: removals during a tick are deferred (an update entry
// is only marked; a timer taken out while its callback runs is not stepped
// again; targets let go during a tick are released after it). Every
// scheduled target is retained until it is unscheduled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/SGObject.h"
#include "engine/base/SGTimer.h"

namespace sg2d {

struct SGSchedulerTables;

// The action manager's priority: steps before every other update.
inline constexpr int kSGPrioritySystem = INT32_MIN;
inline constexpr int kSGPriorityNonSystemMin = INT32_MIN + 1;

class SGScheduler : public SGObject {
public:
    SGScheduler();
    ~SGScheduler() override;

    float getTimeScale() const { return m_fTimeScale; }

    // The per-frame tick.
    void update(float dt) override;

    // repeat: calls after the first are repeat more (kSGRepeatForever: no end).
    // A selector already scheduled for the target only gets the new interval.
    void scheduleSelector(SEL_SCHEDULE selector, SGObject* target, float interval, uint32_t repeat, float delay,
                          bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, SGObject* target, float interval, bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, SGObject* target);

    // The target's update(dt) every frame. Equal priorities keep their order.
    void scheduleUpdateForTarget(SGObject* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const SGObject* target);

    void unscheduleAllForTarget(SGObject* target);
    void unscheduleFromPriority(int minPriority);
    void unscheduleEverything();

    void pauseTarget(SGObject* target);
    void resumeTarget(SGObject* target);
    bool isTargetPaused(SGObject* target);

    // Introspection for tests and diagnostics.
    bool isScheduled(SEL_SCHEDULE selector, SGObject* target);
    bool hasUpdateFor(const SGObject* target);
    // Live entries only (those taken out but not yet swept are not counted).
    size_t timerCount() const;
    size_t updateCount() const;

private:
    // Takes the target's update entry out now (the tick is not walking).
    void removeUpdateFromHash(const SGObject* target);
    void insertUpdate(int list, SGObject* target, int priority, bool paused);
    void removeHashElement(uint32_t element);
    // Drops the entries removed since the last sweep; never during a walk.
    void sweepUpdates();
    void sweepTimers();
    // Releases now, or after the walk when one is under way.
    void releaseTarget(SGObject* target);
    void flushDeferredReleases();

    float m_fTimeScale = 1.0f;
    // The update lists and timer entries in flat arrays, walked by index:
    // a tick touches contiguous memory instead of linked nodes.
    SGSchedulerTables* m_tables = nullptr;
    bool m_bUpdateHashLocked = false;
    int m_nDeferDepth = 0;
    std::vector<SGObject*> m_deferredReleases;
};

}  // namespace sg2d
