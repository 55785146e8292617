// Shared pieces of the director tests: a controlled clock, a view without a
// platform window, scenes that record their lifecycle, and a fixture that
// gives every test a fresh director on that clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGTime.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace sg2dtest {

class ManualClock : public sg2d::SGClockSource {
public:
    double t = 1000.0;
    double now() override { return t; }
    void advance(double seconds) { t += seconds; }
};

// A view of a given frame size; counts swaps and reports its destruction.
class FrameView : public sg2d::SGEGLView {
public:
    FrameView(float w, float h, bool* destroyed = nullptr) : m_destroyed(destroyed) {
        setFrameSize(w, h);
    }
    ~FrameView() override {
        if (m_destroyed) *m_destroyed = true;
    }
    void end() override { ++ends; }
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override { ++swaps; }
    int swaps = 0;
    int ends = 0;

private:
    bool* m_destroyed;
};

class RecordingScene : public sg2d::SGScene {
public:
    static RecordingScene* make(const std::string& name, std::vector<std::string>* log) {
        RecordingScene* s = new RecordingScene();
        s->m_name = name;
        s->m_log = log;
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override { note("onEnter"); SGScene::onEnter(); }
    void onEnterTransitionDidFinish() override {
        note("onEnterTransitionDidFinish");
        SGScene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("onExitTransitionDidStart");
        SGScene::onExitTransitionDidStart();
    }
    void onExit() override { note("onExit"); SGScene::onExit(); }
    void cleanup() override { note("cleanup"); SGScene::cleanup(); }

private:
    void note(const char* what) {
        if (m_log) m_log->push_back(m_name + "." + what);
    }
    std::string m_name;
    std::vector<std::string>* m_log = nullptr;
};

// Every test gets a fresh director driven by `clock`, with GL current and
// the fixture's target bound; the director is torn down afterwards.
class DirectorTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        if (sg2d::SGDirector* old = sg2d::SGDirector::peekSharedDirector()) {
            old->purgeDirector();
        }
        sg2d::SGTime::setClockSource(&clock);
        director = sg2d::SGDirector::sharedDirector();
    }
    void TearDown() override {
        if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) {
            d->purgeDirector();
        }
        sg2d::SGDirector::setApplicationHooks(nullptr);
        sg2d::SGTime::setClockSource(nullptr);
        GLTest::TearDown();
    }
    // A view of the given frame, handed to the director (which owns it).
    FrameView* attachView(float w, float h, bool* destroyed = nullptr) {
        FrameView* v = new FrameView(w, h, destroyed);
        director->setOpenGLView(v);
        return v;
    }
    // One turn of the frame loop, `dt` seconds after the previous one.
    void frame(double dt = 1.0 / 60) {
        clock.advance(dt);
        director->mainLoop();
    }

    ManualClock clock;
    sg2d::SGDirector* director = nullptr;
    // Lifecycle log of recording scenes; outlives the teardown's purge.
    std::vector<std::string> log;
};

}  // namespace sg2dtest
