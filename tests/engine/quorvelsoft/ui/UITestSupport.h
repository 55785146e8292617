// Shared pieces of the UI tests: a fresh director on a controlled clock with
// a view the size of the GL target, a running scene holding a stage, and
// under the stage a layer flipped vertically (scale y -1, placed at the top),
// so that a component's local coordinates are view pixels minus its
// position. Touches are injected through the view as the platform would.
// Also a component that writes what happens to it into a log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/platform/SGEGLViewProtocol.h"
#include "engine/quorvelsoft/ui/ITouchListener.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UIStage.h"
#include "tests/engine/director/DirectorTestSupport.h"

namespace uitest {

using Log = std::vector<std::string>;

// A component that logs "<name>.<hook>" for every hook it is given.
class Probe : public qv::UICompoment {
public:
    static Probe* make(const std::string& name, Log* log, int w, int h, bool touchable = true) {
        Probe* p = new Probe(name, log, w, h);
        p->init();
        p->setTouchEnabled(touchable);
        p->autorelease();
        return p;
    }
    void onTouchBegan(const qv::TouchEvent*) override { note("began"); }
    void onTouchMoved(const qv::TouchEvent*) override { note("moved"); }
    void onTouchEnded(const qv::TouchEvent*) override { note("ended"); }
    void onTouchCancelled(const qv::TouchEvent*) override { note("cancelled"); }
    void onFocused() override { note("focused"); }
    void onLostFocus() override { note("lost"); }
    void onStartDragDrop() override { note("dragStart"); }
    void onStopDragDrop(qv::UICompoment* target) override {
        note("dragStop:" + (target ? static_cast<Probe*>(target)->name : std::string("none")));
    }
    void onAcceptDragDrop(qv::UICompoment*) override { note("accept"); }
    void on_ccTouchForceCancel() override { note("forceCancel"); }
    bool isTouchEndAccepted(const qv::TouchEvent*) override { return acceptEnd; }

    std::string name;
    bool acceptEnd = true;

private:
    Probe(const std::string& n, Log* l, int w, int h) : qv::UICompoment(w, h), name(n), log(l) {}
    void note(const std::string& what) {
        if (log) log->push_back(name + "." + what);
    }
    Log* log;
};

class Listener : public qv::ITouchListener {
public:
    void onTouchBegan(qv::UICompoment*, const qv::TouchEvent*) override { ++began; }
    void onTouchMoved(qv::UICompoment*, const qv::TouchEvent*) override { ++moved; }
    void onTouchEnded(qv::UICompoment*, const qv::TouchEvent*) override { ++ended; }
    int began = 0, moved = 0, ended = 0;
};

template <class StageT = qv::UIStage>
class UIFixtureT : public sg2dtest::DirectorTest {
protected:
    static constexpr int kW = 160;
    static constexpr int kH = 120;
    int targetWidth() const override { return kW; }
    int targetHeight() const override { return kH; }

    void SetUp() override {
        sg2dtest::DirectorTest::SetUp();
        sg2d::SGTouchCapture::sharedTouchCapture()->reset();
        sg2d::SGEGLViewProtocol::resetTouchTable();
        view = attachView(static_cast<float>(targetWidth()), static_cast<float>(targetHeight()));
        director->setProjection(sg2d::kSGDirectorProjection2D);
        scene = sg2d::SGScene::create();
        stage = new StageT();
        stage->init();
        stage->autorelease();
        scene->addChild(stage);
        layer = sg2d::SGNode::create();
        layer->setScaleY(-1);
        layer->setPosition(sg2d::SGPoint(0, static_cast<float>(targetHeight())));
        stage->addChild(layer);
        director->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        sg2d::SGTouchCapture::sharedTouchCapture()->reset();
        sg2d::SGEGLViewProtocol::resetTouchTable();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2dtest::DirectorTest::TearDown();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    // A component placed at (x, y) of the flipped layer (or of `parent`).
    template <class T>
    T* place(T* c, float x, float y, sg2d::SGNode* parent = nullptr) {
        c->setPosition(sg2d::SGPoint(x, y));
        (parent ? parent : layer)->addChild(c);
        return c;
    }
    void touch(int phase, float x, float y, int id = 1) {
        int ids[] = {id};
        float xs[] = {x};
        float ys[] = {y};
        switch (phase) {
            case 0: view->handleTouchesBegin(1, ids, xs, ys); break;
            case 1: view->handleTouchesMove(1, ids, xs, ys); break;
            case 2: view->handleTouchesEnd(1, ids, xs, ys); break;
            default: view->handleTouchesCancel(1, ids, xs, ys); break;
        }
    }
    void down(float x, float y) { touch(0, x, y); }
    void moveTo(float x, float y) { touch(1, x, y); }
    void up(float x, float y) { touch(2, x, y); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

    sg2dtest::FrameView* view = nullptr;
    sg2d::SGScene* scene = nullptr;
    StageT* stage = nullptr;
    sg2d::SGNode* layer = nullptr;
    Log log;
};

using UIFixture = UIFixtureT<>;

}  // namespace uitest
