#include "game/core/TestMain.h"
#include "game/ui/SceneOf.h"
#include "game/ui/SetUpMaker.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <new>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/textures/SGTexture2D.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"

namespace quorvel {

namespace {

const bool s_registered = [] {
    MainController::registerSceneFactory(MainController::kSceneTest, &TestMain::scene);
    return true;
}();

qv::QVTexture2D* loadTexture(const std::string& image) {
    auto* texture = new qv::QVTexture2D(static_cast<int>(sg2d::SGTexture2D::defaultAlphaPixelFormat()), true,
                                        GL_CLAMP_TO_EDGE);
    if (!texture->initWithImageFile(image)) {
        sg2d::SGLog("TestUICase: %s cannot be loaded", image.c_str());
        delete texture;
        return nullptr;
    }
    return texture;
}

}  // namespace

sg2d::SGScene* TestMain::scene() {
    (void)s_registered;
    return ui::sceneOrEmpty(create());
}

TestMain* TestMain::create() {
    return ui::SetUpMaker::setUpOrDrop(new TestMain(), &TestMain::init);
}

bool TestMain::init() {
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    // Drawing runs downwards, as in the UI.
    setScaleY(-1);
    cases.clear();
    cases.push_back(CaseEntry{kUICase, "2.atc", 1});
    sg2d::SGLog("TestMain: BEGIN");
    runNextCase();
    return true;
}

void TestMain::runNextCase() {
    removeAllChildrenWithCleanup(true);
    if (nextCase >= cases.size()) {
        sg2d::SGLog("TestMain: END");
        cases.clear();
        nextCase = 0;
        return;
    }
    const CaseEntry entry = cases[nextCase];
    ++nextCase;
    sg2d::SGNode* test = nullptr;
    if (entry.kind == kUICase) {
        const sg2d::SGSize size = sg2d::SGDirector::sharedDirector()->getWinSize();
        test = new TestUICase(entry.image, entry.drawsPerPass, static_cast<int>(size.width),
                              static_cast<int>(size.height), this);
    } else {
        test = new TestMemCase();
    }
    test->autorelease();
    addChild(test);
}

TestUICase::TestUICase(const std::string& image, int draws, int width, int height, TestMain* o)
    : qv::UICompoment(width, height), drawsPerPass(draws), owner(o) {
    init();
    first = loadTexture(image);
    second = loadTexture(image);
}

TestUICase::~TestUICase() {
    delete first;
    delete second;
}

void TestUICase::draw() {
    if (passCounter > 50) {
        finished = true;
        scheduleUpdate();
    }
    const std::clock_t now = std::clock();
    if (passCounter > 0) {
        lastFrameMs = static_cast<uint32_t>((now - previousClock) * 1000 / CLOCKS_PER_SEC);
        sg2d::SGLog("TestMain: No.%d: 绘制 %d(次) 耗时 %u(ms)", passCounter, drawsPerPass,
                    lastFrameMs);
    }
    // Remembered on every pass, so the first measured frame starts at the
    // first pass rather than at the start of the process.
    previousClock = now;
    for (int i = 0; i < drawsPerPass; ++i) {
        if (first != nullptr) {
            first->drawAtPoint(sg2d::SGPoint(0, 0));
        }
    }
    ++passCounter;
    if (second != nullptr) {
        second->drawAtPoint(sg2d::SGPoint(10, 10));
    }
    ++passCounter;
    qv::UICompoment::draw();
}

void TestUICase::update(float) {
    if (finished) {
        unscheduleUpdate();
    }
}

TestMemCase::TestMemCase() {
    init();
    ceilingMB = PublicConst::getInstance()->getBudgetMB();
    running = true;
    scheduleUpdate();
}

TestMemCase::~TestMemCase() {
    for (unsigned char* block : blocks) {
        delete[] block;
    }
}

void TestMemCase::stop() {
    running = false;
    unscheduleUpdate();
}

void TestMemCase::update(float) {
    if (!running) {
        return;
    }
    // On Linux an allocation rarely fails before the kernel ends the
    // process, so the case stops at its ceiling instead of at a failure.
    unsigned char* block = nullptr;
    if (static_cast<uint64_t>(allocatedMB) + kBlockMB <= ceilingMB) {
        block = new (std::nothrow) unsigned char[kBlockBytes];
    }
    if (block != nullptr) {
        // Every byte written, so the pages are really taken.
        std::memset(block, '1', kBlockBytes);
        blocks.push_back(block);
        allocatedMB += kBlockMB;
    }
    sg2d::SGLog("TestMain: NO. 最大分配内存容量(字节): %d %d(M) \n", static_cast<int>(PlatformHelper::getSelfMemory() >> 20),
                allocatedMB);
    if (block == nullptr) {
        stop();
    }
}

}  // namespace quorvel
