// Nodes and hooks for action tests that run on a real node and a private
// action manager stepped by hand (a controlled clock).
#pragma once

#include <functional>

#include "engine/actions/SGActionManager.h"
#include "engine/nodes/SGNode.h"
#include "engine/nodes/SGRGBAProtocol.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace sg2d::test {

// A node that tells when it is destroyed.
class TrackedNode : public SGNode {
public:
    explicit TrackedNode(bool* destroyed) : m_destroyed(destroyed) {}
    ~TrackedNode() override {
        if (m_destroyed) *m_destroyed = true;
    }

private:
    bool* m_destroyed;
};

// A node with the colour-and-opacity interface, for the fades.
class OpacityNode : public SGNode, public SGRGBAProtocol {
public:
    void setColor(const sgColor3B& c) override { m_color = c; }
    const sgColor3B& getColor() override { return m_color; }
    const sgColor3B& getDisplayedColor() override { return m_color; }
    uint8_t getDisplayedOpacity() override { return opacity; }
    uint8_t getOpacity() override { return opacity; }
    void setOpacity(uint8_t o) override {
        opacity = o;
        ++sets;
    }
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() override { return false; }
    bool isCascadeColorEnabled() override { return false; }
    void setCascadeColorEnabled(bool) override {}
    void updateDisplayedColor(const sgColor3B&) override {}
    bool isCascadeOpacityEnabled() override { return false; }
    void setCascadeOpacityEnabled(bool) override {}
    void updateDisplayedOpacity(uint8_t) override {}

    uint8_t opacity = 255;
    int sets = 0;

private:
    sgColor3B m_color{255, 255, 255};
};

// An interval action whose step runs a hook, to act on the manager from
// inside a step. It counts its steps and stops and reports its destruction.
class HookAction : public SGActionInterval {
public:
    HookAction(float duration, bool* destroyed = nullptr) : m_destroyed(destroyed) { initWithDuration(duration); }
    ~HookAction() override {
        if (m_destroyed) *m_destroyed = true;
    }
    static HookAction* create(float duration, bool* destroyed = nullptr) {
        auto* a = new HookAction(duration, destroyed);
        a->autorelease();
        return a;
    }
    void step(float dt) override {
        ++steps;
        if (onStep) onStep(this);
        // Still alive here even when the hook removed this action.
        stepFinished = true;
        SGActionInterval::step(dt);
    }
    void stop() override {
        ++stops;
        SGActionInterval::stop();
    }

    std::function<void(HookAction*)> onStep;
    int steps = 0;
    int stops = 0;
    bool stepFinished = false;

private:
    bool* m_destroyed;
};

// A fixture with a private action manager the nodes are moved onto, so each
// test drives its own clock: manager->update(dt) is one frame.
struct ManagerTest : ActionTest {
    void SetUp() override { manager = new SGActionManager(); }
    void TearDown() override {
        manager->release();
        ActionTest::TearDown();
    }
    // A retained node on this test's manager; the test releases it.
    template <class T = SGNode, class... Args>
    T* makeNode(Args&&... args) {
        T* node = new T(std::forward<Args>(args)...);
        node->init();
        node->setActionManager(manager);
        return node;
    }
    void frames(float dt, int n) {
        for (int i = 0; i < n; ++i) manager->update(dt);
    }

    SGActionManager* manager = nullptr;
};

}  // namespace sg2d::test
