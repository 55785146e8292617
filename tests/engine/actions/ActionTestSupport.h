// Test-only actions that record what the action machinery does to them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/SGActionInstant.h"
#include "engine/actions/SGActionInterval.h"
#include "engine/base/SGAutoreleasePool.h"

namespace sg2d::test {

// One shared journal so the order of calls across actions can be checked.
struct Journal {
    std::vector<std::string> events;
    void add(const std::string& name, const char* what) { events.push_back(name + ":" + what); }
    // Three decimals turn a progress of 0.25 into "a:0.250", so tests can compare whole event
    // strings without float noise.
    void addT(const std::string& name, float t) {
        char buf[32];
        std::snprintf(buf, sizeof buf, ":%.3f", t);
        events.push_back(name + buf);
    }
    // Compares whole strings, so "a:start" does not count the start of a copy ("a':start") or of a
    // reverse ("a~:start").
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += (e == event) ? 1 : 0;
        return n;
    }
};

// Borrows the journal, which must outlive the start, update and stop calls made on the action.
class RecordingInterval : public SGActionInterval {
public:
    RecordingInterval(Journal* journal, std::string name, float duration)
        : m_journal(journal), m_name(std::move(name)) {
        initWithDuration(duration);
    }
    static RecordingInterval* create(Journal* journal, const std::string& name, float duration) {
        auto* a = new RecordingInterval(journal, name, duration);
        a->autorelease();
        return a;
    }
    // An object already placed in the zone is filled in. Otherwise a new one is made and wrapped
    // in a zone, so that the base class copies its fields into this object instead of creating its
    // own. The caller owns the reference that a new copy starts with.
    SGObject* copyWithZone(SGZone* zone) override {
        SGZone* newZone = nullptr;
        RecordingInterval* copy = nullptr;
        if (zone && zone->m_pCopyObject) {
            copy = static_cast<RecordingInterval*>(zone->m_pCopyObject);
        } else {
            // The zero duration is a placeholder until the base class copies the real one. The
            // added quote mark keeps the copy's events apart from the original's.
            copy = new RecordingInterval(m_journal, m_name + "'", 0.0f);
            zone = newZone = new SGZone(copy);
        }
        SGActionInterval::copyWithZone(zone);
        // Null when the caller supplied the zone, so the caller's zone is left alone.
        delete newZone;
        return copy;
    }
    void startWithTarget(SGNode* target) override {
        SGActionInterval::startWithTarget(target);
        m_journal->add(m_name, "start");
    }
    // Does not touch the target, so tests can drive the action with a null one.
    void update(float t) override {
        last = t;
        m_journal->addT(m_name, t);
    }
    void stop() override {
        m_journal->add(m_name, "stop");
        SGActionInterval::stop();
    }
    SGFiniteTimeAction* reverse() override { return create(m_journal, m_name + "~", m_fDuration); }

    // Lies outside the 0 to 1 progress range, so it shows that no update has arrived yet.
    float last = -1.0f;

private:
    Journal* m_journal;
    std::string m_name;
};

class RecordingInstant : public SGActionInstant {
public:
    RecordingInstant(Journal* journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    static RecordingInstant* create(Journal* journal, const std::string& name) {
        auto* a = new RecordingInstant(journal, name);
        a->autorelease();
        return a;
    }
    void startWithTarget(SGNode* target) override {
        SGActionInstant::startWithTarget(target);
        m_journal->add(m_name, "start");
    }
    void update(float t) override { m_journal->addT(m_name, t); }
    void stop() override {
        m_journal->add(m_name, "stop");
        SGActionInstant::stop();
    }

private:
    Journal* m_journal;
    std::string m_name;
};

// Drains whatever the test autoreleased so leak checks see a clean end.
struct ActionTest : ::testing::Test {
    // Runs after a failed ASSERT too. Objects made with new or copy() are not in the pool and need
    // their own release.
    void TearDown() override { SGPoolManager::sharedPoolManager()->pop(); }
};

// Steps an action the way the action manager does, n times with dt.
inline void stepN(SGAction* action, float dt, int n) {
    // Does not look at isDone, so tests can step an action past its end.
    for (int i = 0; i < n; ++i) action->step(dt);
}

}  // namespace sg2d::test
