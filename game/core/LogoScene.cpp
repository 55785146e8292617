/*
 * Shows a title and a centred picture, and on request swaps in a numbered test picture. A static
 * initialiser registers the scene factory, so the scene can be opened by its code without any
 * caller naming this class. A folder choice is only stored when made; the timed update consumes
 * it, loads the picture, then clears the choice so that another can be accepted.
 */
#include "game/core/LogoScene.h"
#include "game/ui/SceneOf.h"
#include "game/ui/SetUpMaker.h"

#include <cstdio>

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/MainController.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {

// Scene code 0 is the logo scene wherever this code is linked in.
const bool s_registered = [] {
    MainController::registerSceneFactory(MainController::kSceneLogo, &LogoScene::scene);
    return true;
}();

}  // namespace

sg2d::SGScene* LogoScene::scene() {
    (void)s_registered;
    return ui::sceneOrEmpty(create());
}

LogoScene* LogoScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new LogoScene(), &LogoScene::init);
}

LogoScene::~LogoScene() { sg2d::SGLog("LogoScene: DELETE LogoScene"); }

bool LogoScene::init() {
    frameIndex = 0;
    folderNumber = 0;
    const sg2d::SGSize win = sg2d::SGDirector::sharedDirector()->getWinSize();
    // The base layer must be set up before children are added or the update is scheduled.
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    if (sg2d::SGLabelTTF* title = sg2d::SGLabelTTF::create("Hello World", "Thonburi", 64)) {
        title->setTag(kTitleTag);
        title->setPosition(sg2d::SGPoint(win.width / 2, win.height - 20));
        addChild(title, 1);
    }
    // The title is optional, but a missing picture makes init fail, and create then returns null.
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite("1.png");
    if (picture == nullptr) {
        return false;
    }
    picture->setPosition(sg2d::SGPoint(win.width / 2, win.height / 2));
    addChild(picture, 0);
    schedule(schedule_selector(LogoScene::update), kUpdateSeconds);
    return true;
}

void LogoScene::selectFolder8() {
    // The first choice wins until update clears it: 8 followed by 24 before the next tick still
    // shows folder 8.
    if (folderNumber == 0) {
        folderNumber = 8;
    }
}

void LogoScene::selectFolder24() {
    if (folderNumber == 0) {
        folderNumber = 24;
    }
}

void LogoScene::update(float) {
    if (folderNumber <= 0) {
        return;
    }
    char path[64];
    // Folder 24 with frame 0 gives "test/png24/0.png", well inside the 64 bytes.
    std::snprintf(path, sizeof path, "test/png%d/%d.png", folderNumber, frameIndex);
    if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path)) {
        addChild(picture);
    } else {
        sg2d::SGLog("LogoScene: no picture %s", path);
    }
    if (auto* title = dynamic_cast<sg2d::SGLabelTTF*>(getChildByTag(kTitleTag))) {
        title->setString(path);
    }
    // Cleared even when the picture failed to load, so a missing file is tried once, not every
    // second.
    frameIndex = 0;
    folderNumber = 0;
}

void LogoScene::onEnter() { sg2d::SGLayer::onEnter(); }

void LogoScene::onEnterTransitionDidFinish() {
    sg2d::SGLayer::onEnterTransitionDidFinish();
    sg2d::SGLog("LogoScene: onEnterTransitionDidFinish");
}

void LogoScene::onExit() { sg2d::SGLayer::onExit(); }

}  // namespace quorvel
