#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGScheduler.h"

using namespace sg2d;

namespace {

std::vector<std::string>* g_log = nullptr;

// A target that records its per-frame updates and timer calls.
struct Probe : SGObject {
    std::string name;
    std::vector<float> ticks;   // arguments of tick()
    std::vector<float> other;   // arguments of tock()
    std::vector<float> updates;
    std::function<void(Probe*)> onTick;
    std::function<void(Probe*)> onUpdate;
    int* alive = nullptr;

    explicit Probe(std::string n, int* a = nullptr) : name(std::move(n)), alive(a) {
        if (alive) ++*alive;
    }
    ~Probe() override {
        if (alive) --*alive;
    }
    void update(float dt) override {
        updates.push_back(dt);
        if (g_log) g_log->push_back(name);
        if (onUpdate) onUpdate(this);
    }
    void tick(float dt) {
        ticks.push_back(dt);
        if (g_log) g_log->push_back(name + ".tick");
        if (onTick) onTick(this);
    }
    void tock(float dt) { other.push_back(dt); }
};

struct SchedulerTest : ::testing::Test {
    SGScheduler* s = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        s = new SGScheduler();
        g_log = &log;
    }
    void TearDown() override {
        g_log = nullptr;
        s->release();
        SGPoolManager::destroySharedManager();
    }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) s->update(dt);
    }
};

}  // namespace

TEST_F(SchedulerTest, UpdatesRunByPriorityZeroInArrivalOrder) {
    struct Sched {
        const char* name;
        int priority;
    };
    const Sched order[] = {{"p5", 5}, {"n1", -1}, {"z1", 0}, {"sys", kSGPrioritySystem}, {"z2", 0},
                           {"n3", -3}, {"p2", 2}, {"z3", 0}, {"p2b", 2}, {"n1b", -1}};
    std::vector<Probe*> probes;
    for (const auto& o : order) {
        auto* p = new Probe(o.name);
        s->scheduleUpdateForTarget(p, o.priority, false);
        probes.push_back(p);
    }
    s->update(0.5f);
    const std::vector<std::string> want = {"sys", "n3", "n1", "n1b", "z1", "z2", "z3", "p2", "p2b", "p5"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(probes[0]->updates, std::vector<float>{0.5f});
    for (Probe* p : probes) p->release();  // the scheduler still holds them
    s->unscheduleEverything();
}

TEST_F(SchedulerTest, RescheduleKeepsOldPriority) {
    Probe a("a"), b("b");
    s->scheduleUpdateForTarget(&a, 10, false);
    s->scheduleUpdateForTarget(&b, 0, false);
    s->scheduleUpdateForTarget(&a, -10, false);  // already scheduled: nothing changes
    s->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    s->unscheduleAllForTarget(&a);
    s->unscheduleAllForTarget(&b);
    EXPECT_EQ(a.retainCount(), 1u);
}

TEST_F(SchedulerTest, IntervalZeroFiresEveryFrameFromTheSecond) {
    Probe p("p");
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 0.0f, false);
    s->update(0.1f);
    EXPECT_TRUE(p.ticks.empty());
    s->update(0.2f);
    s->update(0.3f);
    ASSERT_EQ(p.ticks.size(), 2u);
    EXPECT_FLOAT_EQ(p.ticks[0], 0.2f);
    EXPECT_FLOAT_EQ(p.ticks[1], 0.3f);
    s->unscheduleAllForTarget(&p);
}

// Frames of no time (a held clock) before a timer's first timed frame do
// not start it: it fires at the same timed frame however many came first,
// as a looping picture keeps its phase whether or not the clock was held
// while its answer came in.
TEST_F(SchedulerTest, FramesOfNoTimeBeforeTheFirstTimedOneLeaveTheTimersPhase) {
    std::vector<int> unheld;
    for (int held : {0, 1, 5}) {
        SCOPED_TRACE(held);
        Probe p("p");
        s->scheduleSelector(schedule_selector(Probe::tick), &p, 0.05f, false);
        frames(held, 0.0f);
        std::vector<int> firedAt;
        for (int frame = 1; frame <= 12; ++frame) {
            const size_t before = p.ticks.size();
            s->update(1.0f / 60.0f);
            if (p.ticks.size() != before) firedAt.push_back(frame);
        }
        // The first timed frame starts it; it fires once 0.05 s are counted.
        ASSERT_FALSE(firedAt.empty());
        EXPECT_GE(firedAt.front(), 4);
        if (held == 0) unheld = firedAt;
        EXPECT_EQ(firedAt, unheld) << "the held frames moved the timer's phase";
        s->unscheduleAllForTarget(&p);
    }
}

TEST_F(SchedulerTest, IntervalOfOneSecondAtThirtyFramesPerSecond) {
    Probe p("p");
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 1.0f, false);
    const float dt = 1.0f / 30.0f;
    int frame = 0;
    while (p.ticks.empty() && frame < 100) {
        s->update(dt);
        ++frame;
    }
    // Frame 1 starts the timer; float accumulation of 1/30 reaches 1.0 at the
    // 30th or 31st counted step.
    EXPECT_GE(frame, 31);
    EXPECT_LE(frame, 32);
    EXPECT_GE(p.ticks[0], 1.0f);
    s->unscheduleAllForTarget(&p);
}

TEST_F(SchedulerTest, RepeatAndDelayOnAControlledClock) {
    Probe p("p");
    p.retain();
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 1.0f, 2, 0.5f, false);
    EXPECT_EQ(p.retainCount(), 3u);  // ours twice, the scheduler's once
    std::vector<int> firedAt;  // in tenths of a second after the first frame
    s->update(0.1f);           // starts the timer
    for (int tenth = 1; tenth <= 40; ++tenth) {
        size_t before = p.ticks.size();
        s->update(0.1f);
        if (p.ticks.size() != before) firedAt.push_back(tenth);
    }
    EXPECT_EQ(firedAt, (std::vector<int>{5, 15, 25}));
    EXPECT_FALSE(s->isScheduled(schedule_selector(Probe::tick), &p));
    EXPECT_EQ(p.retainCount(), 2u);  // the scheduler let the target go
    EXPECT_NEAR(p.ticks[0], 0.5f, 1e-4);
    p.release();
}

TEST_F(SchedulerTest, OneShotTimerFiresOnceAfterItsInterval) {
    Probe p("p");
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 0.25f, 0, 0.0f, false);
    frames(10, 0.1f);
    ASSERT_EQ(p.ticks.size(), 1u);
    EXPECT_NEAR(p.ticks[0], 0.3f, 1e-5);  // accumulated time, not the step
    EXPECT_FALSE(s->isScheduled(schedule_selector(Probe::tick), &p));
}

TEST_F(SchedulerTest, SchedulingTheSameSelectorAgainOnlyChangesTheInterval) {
    Probe p("p");
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 1.0f, false);
    s->update(0.1f);
    s->update(0.4f);  // elapsed 0.4
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 0.5f, false);
    s->update(0.1f);  // 0.5 >= new interval: fires with the kept elapsed time
    ASSERT_EQ(p.ticks.size(), 1u);
    EXPECT_NEAR(p.ticks[0], 0.5f, 1e-5);
    s->unscheduleAllForTarget(&p);
}

TEST_F(SchedulerTest, TimerUnschedulingItselfInItsCallback) {
    int alive = 0;
    auto* p = new Probe("p", &alive);
    p->onTick = [this](Probe* self) {
        s->unscheduleSelector(schedule_selector(Probe::tick), self);
        EXPECT_FALSE(s->isScheduled(schedule_selector(Probe::tick), self));
        // The tick must not step this timer again once the callback
        // returns (ASan would flag a step on the slot that went).
    };
    s->scheduleSelector(schedule_selector(Probe::tick), p, 0.0f, 0, 0.0f, false);
    p->release();  // only the scheduler holds the target now
    s->update(0.1f);
    s->update(0.1f);  // fires, unschedules itself (twice: by hand, then as used up)
    EXPECT_EQ(alive, 0);  // entry gone after its turn, target released after the tick
    s->update(0.1f);
}

// Three timers on one target; one callback takes timers of its own target
// out: the walk goes on with the next timer still there, none twice.
struct TrioProbe : SGObject {
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;
    void one(float) { called("one"); }
    void two(float) { called("two"); }
    void three(float) { called("three"); }
    void called(const std::string& name) {
        calls.push_back(name);
        if (onCall) onCall(name);
    }
};

TEST_F(SchedulerTest, ACallbackRemovingTimersOfItsOwnTargetLeavesTheRestInTurn) {
    const SEL_SCHEDULE one = schedule_selector(TrioProbe::one);
    const SEL_SCHEDULE two = schedule_selector(TrioProbe::two);
    const SEL_SCHEDULE three = schedule_selector(TrioProbe::three);
    struct Case {
        const char* caller;
        std::vector<SEL_SCHEDULE> removed;
        std::vector<std::string> thisTick;
        std::vector<std::string> nextTick;
    };
    const Case cases[] = {
        {"two", {one}, {"one", "two", "three"}, {"two", "three"}},
        {"one", {two}, {"one", "three"}, {"one", "three"}},
        {"two", {two, three}, {"one", "two"}, {"one"}},
        {"two", {one, two}, {"one", "two", "three"}, {"three"}},
    };
    for (const Case& c : cases) {
        TrioProbe p;
        for (SEL_SCHEDULE sel : {one, two, three}) s->scheduleSelector(sel, &p, 0.0f, false);
        s->update(0.1f);  // the timers' uncounted first step
        bool done = false;
        p.onCall = [&](const std::string& name) {
            if (name != c.caller || done) return;
            done = true;
            for (SEL_SCHEDULE sel : c.removed) s->unscheduleSelector(sel, &p);
        };
        s->update(0.1f);
        EXPECT_EQ(p.calls, c.thisTick) << c.caller;
        p.calls.clear();
        s->update(0.1f);
        EXPECT_EQ(p.calls, c.nextTick) << c.caller;
        s->unscheduleAllForTarget(&p);
    }
}

TEST_F(SchedulerTest, CallbackUnschedulingALaterTargetSkipsItThisTick) {
    Probe a("a"), b("b"), c("c");
    s->scheduleUpdateForTarget(&a, 0, false);
    s->scheduleUpdateForTarget(&b, 0, false);
    s->scheduleUpdateForTarget(&c, 1, false);
    a.onUpdate = [&](Probe*) {
        s->unscheduleUpdateForTarget(&b);
        s->unscheduleAllForTarget(&c);
    };
    s->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(s->hasUpdateFor(&b));
    EXPECT_EQ(b.retainCount(), 1u);
    s->unscheduleAllForTarget(&a);
}

TEST_F(SchedulerTest, ReschedulingInTheSameTickCancelsTheRemoval) {
    Probe a("a"), b("b");
    s->scheduleUpdateForTarget(&a, 0, false);
    s->scheduleUpdateForTarget(&b, 3, false);
    a.onUpdate = [&](Probe*) {
        s->unscheduleUpdateForTarget(&b);
        s->scheduleUpdateForTarget(&b, -5, false);  // keeps the old entry and priority
    };
    s->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    a.onUpdate = nullptr;
    log.clear();
    s->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    s->unscheduleEverything();
}

TEST_F(SchedulerTest, PauseStopsTimersAndUpdatesWithoutAccumulating) {
    Probe p("p");
    s->scheduleUpdateForTarget(&p, 0, false);
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 1.0f, false);
    s->update(0.1f);  // starts the timer; one update
    s->update(0.5f);
    s->pauseTarget(&p);
    EXPECT_TRUE(s->isTargetPaused(&p));
    frames(10, 1.0f);
    EXPECT_EQ(p.updates.size(), 2u);
    EXPECT_TRUE(p.ticks.empty());
    s->resumeTarget(&p);
    EXPECT_FALSE(s->isTargetPaused(&p));
    s->update(0.4f);
    EXPECT_EQ(p.updates.size(), 3u);
    EXPECT_TRUE(p.ticks.empty());  // 0.9 s: the paused time did not count
    s->update(0.1f);
    ASSERT_EQ(p.ticks.size(), 1u);
    s->unscheduleAllForTarget(&p);
}

TEST_F(SchedulerTest, PausedArgumentAndExistingEntryKeepsItsFlag) {
    Probe p("p");
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 0.0f, true);
    s->scheduleSelector(schedule_selector(Probe::tock), &p, 0.0f, false);  // entry stays paused
    frames(3, 0.1f);
    EXPECT_TRUE(p.ticks.empty());
    EXPECT_TRUE(p.other.empty());
    s->resumeTarget(&p);
    frames(2, 0.1f);
    EXPECT_EQ(p.ticks.size(), 1u);
    EXPECT_EQ(p.other.size(), 1u);
    s->unscheduleAllForTarget(&p);
}

TEST_F(SchedulerTest, UnscheduleFromPriorityKeepsLowerOnes) {
    Probe neg("neg"), zero("zero"), pos("pos"), timed("timed");
    s->scheduleUpdateForTarget(&neg, -2, false);
    s->scheduleUpdateForTarget(&zero, 0, false);
    s->scheduleUpdateForTarget(&pos, 4, false);
    s->scheduleSelector(schedule_selector(Probe::tick), &timed, 0.0f, false);
    s->unscheduleFromPriority(1);
    EXPECT_TRUE(s->hasUpdateFor(&neg));
    EXPECT_TRUE(s->hasUpdateFor(&zero));
    EXPECT_FALSE(s->hasUpdateFor(&pos));
    EXPECT_FALSE(s->isScheduled(schedule_selector(Probe::tick), &timed));
    s->unscheduleFromPriority(-2);
    EXPECT_FALSE(s->hasUpdateFor(&neg));
    EXPECT_FALSE(s->hasUpdateFor(&zero));
    EXPECT_EQ(neg.retainCount(), 1u);
    // Null arguments are ignored.
    s->unscheduleSelector(nullptr, &neg);
    s->unscheduleSelector(schedule_selector(Probe::tick), nullptr);
    s->unscheduleAllForTarget(nullptr);
    s->unscheduleUpdateForTarget(nullptr);
}

namespace {
// When destroyed, takes another target out of the same scheduler.
struct Unscheduler : SGObject {
    SGScheduler* s = nullptr;
    SGObject* victim = nullptr;
    int* alive = nullptr;
    ~Unscheduler() override {
        if (victim) s->unscheduleAllForTarget(victim);
        --*alive;
    }
    void tick(float) {}
};
}  // namespace

TEST_F(SchedulerTest, RemovalsDuringTheWalkNeverTouchFreedEntries) {
    int alive = 0;
    // a's timer unschedules a itself; a's destructor removes b, the next entry.
    auto* a = new Unscheduler();
    auto* b = new Unscheduler();
    auto* c = new Probe("c");
    a->alive = b->alive = &alive;
    alive = 2;
    a->s = b->s = s;
    a->victim = b;
    s->scheduleSelector(schedule_selector(Unscheduler::tick), a, 0.0f, 0, 0.0f, false);
    s->scheduleSelector(schedule_selector(Unscheduler::tick), b, 0.0f, false);
    s->scheduleSelector(schedule_selector(Probe::tick), c, 0.0f, false);
    s->scheduleUpdateForTarget(b, 0, false);
    a->release();
    b->release();
    c->onTick = [this](Probe*) { s->unscheduleEverything(); };
    s->update(0.1f);
    s->update(0.1f);  // a is used up; c empties the scheduler from its callback
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(c->retainCount(), 1u);
    c->release();
    s->update(0.1f);
}

TEST_F(SchedulerTest, DestroyingTheSchedulerReleasesEveryTarget) {
    int alive = 0;
    auto* p = new Probe("p", &alive);
    s->scheduleUpdateForTarget(p, 0, false);
    s->scheduleSelector(schedule_selector(Probe::tick), p, 1.0f, false);
    p->release();
    EXPECT_EQ(alive, 1);
    s->release();
    s = new SGScheduler();
    EXPECT_EQ(alive, 0);
}

TEST_F(SchedulerTest, TimerAddedDuringItsEntrysTurnRunsInTheSameTurn) {
    Probe p("p");
    p.onTick = [this](Probe* self) { s->scheduleSelector(schedule_selector(Probe::tock), self, 0.0f, false); };
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 0.0f, false);
    s->update(0.1f);
    s->update(0.1f);  // tick fires and adds tock, whose first (uncounted) step follows at once
    EXPECT_EQ(p.ticks.size(), 1u);
    EXPECT_TRUE(p.other.empty());
    s->update(0.1f);
    EXPECT_EQ(p.other.size(), 1u);
    s->unscheduleAllForTarget(&p);
}

TEST_F(SchedulerTest, UsedUpTimerDoesNotRemoveItsReplacement) {
    Probe p("p");
    int rearmed = 0;
    p.onTick = [&](Probe* self) {
        if (rearmed++ > 0) return;
        // Replace this one-shot timer by a new one with the same selector.
        s->unscheduleSelector(schedule_selector(Probe::tick), self);
        s->scheduleSelector(schedule_selector(Probe::tick), self, 0.0f, 0, 0.0f, false);
    };
    s->scheduleSelector(schedule_selector(Probe::tick), &p, 0.0f, 0, 0.0f, false);
    s->update(0.1f);
    s->update(0.1f);  // fires, replaces itself, then is used up
    EXPECT_TRUE(s->isScheduled(schedule_selector(Probe::tick), &p));
    frames(3, 0.1f);
    EXPECT_EQ(p.ticks.size(), 2u);
    EXPECT_FALSE(s->isScheduled(schedule_selector(Probe::tick), &p));
}

// Removals marked from a timer callback are swept in that same tick; ticks
// that mark nothing skip the sweep and keep every other update.
TEST_F(SchedulerTest, AnUpdateRemovedFromATimerCallbackGoesInThatTickAndTheOthersStay) {
    Probe a("a"), b("b"), t("t");
    s->scheduleUpdateForTarget(&a, -1, false);
    s->scheduleUpdateForTarget(&b, 2, false);
    s->scheduleSelector(schedule_selector(Probe::tick), &t, 0.0f, false);
    frames(1, 0.1f);  // the timer's first frame is not counted
    t.onTick = [&](Probe*) { s->unscheduleUpdateForTarget(&b); };
    frames(1, 0.1f);
    EXPECT_FALSE(s->hasUpdateFor(&b));
    EXPECT_EQ(b.retainCount(), 1u) << "released by the end of the tick that removed it";
    t.onTick = nullptr;
    log.clear();
    frames(3, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "t.tick", "a", "t.tick", "a", "t.tick"}));
    s->unscheduleEverything();
}

// Entries scheduled from an update callback: the walk goes on from the entry
// that followed the caller, so an entry placed before that one waits for the
// next tick and one placed after it runs in this tick; an entry appended
// behind the last one waits too.
TEST_F(SchedulerTest, UpdatesScheduledDuringTheWalkRunFromTheFollowingEntryOn) {
    Probe a("a"), b("b"), c("c"), early("early"), late("late"), tail("tail"), zero("zero");
    s->scheduleUpdateForTarget(&a, 1, false);
    s->scheduleUpdateForTarget(&b, 3, false);
    s->scheduleUpdateForTarget(&c, 5, false);
    a.onUpdate = [&](Probe*) {
        s->scheduleUpdateForTarget(&early, 2, false);  // between a and b: skipped this tick
        s->scheduleUpdateForTarget(&late, 4, false);   // after b: runs
        s->scheduleUpdateForTarget(&zero, 0, false);   // an earlier list: skipped
    };
    c.onUpdate = [&](Probe*) { s->scheduleUpdateForTarget(&tail, 9, false); };  // behind the last one
    s->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "late", "c"}));
    a.onUpdate = nullptr;
    c.onUpdate = nullptr;
    log.clear();
    s->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "a", "early", "b", "late", "c", "tail"}));
    s->unscheduleEverything();
}

// Many targets taken out between ticks and one put back: the rest keep their
// order, the returned one goes last, and every reference is given back.
TEST_F(SchedulerTest, RemovalsBetweenTicksKeepTheOrderOfTheRest) {
    std::vector<Probe*> probes;
    for (int i = 0; i < 40; ++i) {
        auto* p = new Probe("p" + std::to_string(i));
        s->scheduleUpdateForTarget(p, 0, false);
        s->scheduleSelector(schedule_selector(Probe::tick), p, 0.0f, false);
        probes.push_back(p);
    }
    s->update(0.1f);  // starts the timers
    for (int i = 0; i < 40; ++i) {
        if (i % 4 != 3) {
            s->unscheduleAllForTarget(probes[size_t(i)]);
            EXPECT_EQ(probes[size_t(i)]->retainCount(), 1u);
        }
    }
    s->scheduleUpdateForTarget(probes[0], 0, false);
    s->scheduleSelector(schedule_selector(Probe::tick), probes[0], 0.0f, false);
    log.clear();
    s->update(0.1f);
    std::vector<std::string> want;
    for (int i = 3; i < 40; i += 4) want.push_back("p" + std::to_string(i));
    want.push_back("p0");
    for (int i = 3; i < 40; i += 4) want.push_back("p" + std::to_string(i) + ".tick");
    EXPECT_EQ(log, want) << "p0's new timer starts uncounted";
    EXPECT_TRUE(s->isScheduled(schedule_selector(Probe::tick), probes[0]));
    s->pauseTarget(probes[7]);
    EXPECT_TRUE(s->isTargetPaused(probes[7]));
    EXPECT_FALSE(s->isTargetPaused(probes[1]));
    s->unscheduleEverything();
    for (Probe* p : probes) {
        EXPECT_EQ(p->retainCount(), 1u);
        p->release();
    }
}

// A timer callback that schedules another target: the new target's timer
// takes its first, uncounted step in the same tick (its entry comes after
// the running one), and an update scheduled there waits for the next tick,
// the updates having run already.
TEST_F(SchedulerTest, ATargetScheduledFromATimerStartsInTheSameTick) {
    Probe a("a"), b("b");
    s->scheduleSelector(schedule_selector(Probe::tick), &a, 0.0f, false);
    s->update(0.1f);  // a's first step
    a.onTick = [&](Probe*) {
        s->scheduleSelector(schedule_selector(Probe::tick), &b, 0.0f, false);
        s->scheduleUpdateForTarget(&b, 0, false);
    };
    s->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.tick"}));
    a.onTick = nullptr;
    log.clear();
    s->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a.tick", "b.tick"}));
    s->unscheduleEverything();
}

// The counts a test reads for growth: entries taken out inside a tick are
// gone from them at once, not after the sweep.
TEST_F(SchedulerTest, CountsLeaveOutWhatATickTookOut) {
    auto* a = new Probe("a");
    auto* b = new Probe("b");
    s->scheduleUpdateForTarget(a, 0, false);
    s->scheduleUpdateForTarget(b, 1, false);
    s->scheduleSelector(schedule_selector(Probe::tick), a, 0.0f, false);
    s->scheduleSelector(schedule_selector(Probe::tock), a, 0.0f, false);
    s->scheduleSelector(schedule_selector(Probe::tick), b, 0.0f, true);
    EXPECT_EQ(s->updateCount(), 2u);
    EXPECT_EQ(s->timerCount(), 3u) << "a paused timer counts";
    size_t updatesSeen = 0, timersSeen = 0;
    a->onUpdate = [&](Probe* self) {
        s->unscheduleUpdateForTarget(b);
        s->unscheduleSelector(schedule_selector(Probe::tock), self);
        updatesSeen = s->updateCount();
        timersSeen = s->timerCount();
        self->onUpdate = nullptr;
    };
    s->update(0.1f);
    EXPECT_EQ(updatesSeen, 1u);
    EXPECT_EQ(timersSeen, 2u);
    EXPECT_EQ(s->updateCount(), 1u);
    s->unscheduleAllForTarget(a);
    s->unscheduleAllForTarget(b);
    EXPECT_EQ(s->updateCount(), 0u);
    EXPECT_EQ(s->timerCount(), 0u);
    a->release();
    b->release();
}
