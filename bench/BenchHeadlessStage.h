// The headless stage the scene benchmarks run on: a GL host with a view of
// the given size made current, a clock the benchmark steps by hand, and the
// director set up for 2D drawing without its statistics overlay.
#pragma once

#include "engine/base/SGDirector.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGTime.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"

namespace benchgl {

class SteppedClock : public sg2d::SGClockSource {
public:
    double t = 100.0;
    double now() override { return t; }
};

struct HeadlessStage {
    sg2d::SGHeadlessGLHost* host = nullptr;
    sg2d::EAGLView* view = nullptr;
    bool ok = false;

    HeadlessStage(int width, int height) {
        host = sg2d::SGHeadlessGLHost::create(width, height);
        if (host == nullptr) return;
        sg2d::SGGLHost::setCurrent(host);
        view = sg2d::EAGLView::viewWithFrame(sg2d::SGRect(0, 0, float(width), float(height)),
                                             sg2d::kEAGLColorFormatRGBA8, 0x88F0, false, host, false, 0);
        if (view == nullptr) return;
        view->retain();
        view->layoutSubviews();
        ok = true;
    }
    ~HeadlessStage() {
        if (view) view->release();
        if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) d->purgeDirector();
        sg2d::SGGLHost::setCurrent(nullptr);
        delete host;
    }
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;
};

// The shared director, drawing into the stage's view in 2D.
inline sg2d::SGDirector* startDirector() {
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    director->setOpenGLView(&sg2d::SGEGLView::sharedOpenGLView());
    director->setProjection(sg2d::kSGDirectorProjection2D);
    director->setDisplayStats(false);
    return director;
}

// A node under `parent` with y turned over a screen of `height`, as the
// game's root layer and HUD turn it.
inline sg2d::SGNode* addFlipped(sg2d::SGNode* parent, float height) {
    sg2d::SGNode* node = sg2d::SGNode::create();
    node->setScaleY(-1);
    node->setPosition(sg2d::SGPoint(0, height));
    parent->addChild(node);
    return node;
}

}  // namespace benchgl
