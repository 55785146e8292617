#include "game/features/update/DownloadScene.h"
#include "game/ui/SceneOf.h"
#include "game/ui/SetUpMaker.h"

#include <cstdio>
#include <deque>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/SdkChannel.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/DownloadAside.h"
#include "game/features/update/DownloadTip.h"
#include "game/features/update/FreeSpaceInfo.h"
#include "game/features/update/UpdateScreens.h"
#include "game/net/SocketController.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

DownloadScene* s_instance = nullptr;

std::string text(int table, int id) { return UpdateScreens::text(table, id); }

sg2d::SGSprite* sprite(const char* path) { return UpdateScreens::sprite("DownloadScene", path); }

double currentSpeed() { return UpdateScreens::currentSpeed(); }

void fill(TextShow* show, const std::string& markup) { UpdateScreens::fill(show, markup); }

// What scene code 4 shows when the download scene cannot start: the device
// has no network. The one button quits.
class NoNetworkLayer : public sg2d::SGLayer, public ui::UECompTouchListener {
public:
    static NoNetworkLayer* create() {
        return ui::inited(new NoNetworkLayer());
    }
    bool init() override {
        if (!sg2d::SGLayer::init()) return false;
        setScaleY(-1);
        setPosition(ui::getVisibleOrigin());
        setContentSize(ui::getVisibleSize());
        UpdateScreens::showBox(this, this, DownloadScene::kBoxNetwork, text(9, 39), text(9, 26), std::string(), 1);
        return true;
    }
    void onSurfaceComponentClicked(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) override {
        if (UpdateScreens::buttonOf(component) != UpdateScreens::kNone) UpdateScreens::quitGame();
    }
};

}  // namespace

const char* const DownloadScene::kPictures[kPictureCount] = {
    "res://uieffect/loadingScene/humanWarrior.jpg", "res://uieffect/loadingScene/humanMage.jpg",
    "res://uieffect/loadingScene/humanHealer.jpg",  "res://uieffect/loadingScene/demonWarrior.jpg",
    "res://uieffect/loadingScene/demonMage.jpg",    "res://uieffect/loadingScene/demonHealer.jpg",
};

DownloadScene::DownloadScene() = default;

DownloadScene::~DownloadScene() {
    if (s_instance == this) s_instance = nullptr;
}

sg2d::SGScene* DownloadScene::scene() {
    // With no network to download over, the player is told so instead.
    sg2d::SGNode* layer = create();
    if (layer == nullptr) layer = NoNetworkLayer::create();
    return ui::sceneOrEmpty(layer);
}

DownloadScene* DownloadScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new DownloadScene(), &DownloadScene::init);
}

DownloadScene* DownloadScene::getInstance() { return s_instance; }

bool DownloadScene::init() {
    s_instance = this;
    if (!sg2d::SGLayer::init()) return false;
    setScaleY(-1);
    setPosition(ui::getVisibleOrigin());
    setContentSize(ui::getVisibleSize());
    setKeypadEnabled(true);
    updater = DownLoadResources::getInstance(1);

    FreeSpaceInfo space;
    updater->checkFreeSpace(space);
    if (space.shortKB != 0) {
        UpdateScreens::showBox(this, this, kBoxFreeSpace, UpdateScreens::freeSpaceText(space.needKB), text(15, 11),
                               text(15, 12), 1);
        return true;
    }
    networkKind = UpdateScreens::networkType();
    if (networkKind == PlatformHelper::kNetworkMobile) {
        const uint64_t total = updater->getTotalBytes();
        const uint64_t done = updater->getDownloadedBytes();
        DownloadTip* tip = DownloadTip::create(UpdateScreens::remainingSizeText(total > done ? total - done : 0));
        if (tip != nullptr) {
            tip->setContentSize(sg2d::SGDirector::sharedDirector()->getWinSize());
            tip->setPosition(ui::getVisibleOffset());
            addChild(tip);
        }
        return true;
    }
    if (networkKind <= PlatformHelper::kNetworkWiFi) {
        startDownload();
        return true;
    }
    SocketController::setLastError(SocketController::kErrorNoNetwork);
    return false;
}

void DownloadScene::startDownload() {
    if (downloadStarted) return;  // the tip's box and its Wi-Fi watch may both ask
    downloadStarted = true;
    const sg2d::SGSize size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    loadingAnimation =
        ui::SimpleAnimat::create(MyResourceManager::getInstance(1), "res://uieffect/loadingRes/maploading.xml", "tiles");
    if (loadingAnimation != nullptr) {
        loadingAnimation->setAnimation(0);
        addChild(loadingAnimation);
        loadingAnimation->setPosition(sg2d::SGPoint(w / 2, h / 2));
        loadingAnimation->setFrameInterval(0.1f);
        loadingAnimation->setLoopCallback(this, simpleanimat_selector(DownloadScene::onLoadingLoopEnd));
    }
    std::deque<std::string> lines;
    if (SdkChannel::isTwGroupA()) {
        for (int i = 9; i >= 1; --i) lines.push_back(text(18, i));
    } else {
        for (int i = 5; i >= 1; --i) lines.push_back(text(15, i));
    }
    tips = UpdateScreens::addTips(this, lines, w, h, kZOver);
    for (int i = 0; i < kPictureCount; ++i) {
        pictures[i] = sprite(kPictures[i]);
        addChild(pictures[i]);
        pictures[i]->setOpacity(0);
        pictures[i]->setPosition(sg2d::SGPoint(w / 2, h / 2));
        pictures[i]->setScaleY(-1);
    }
    playIntro();
    UpdateScreens::showNetworkLine(this, networkText, networkKind);
    showProgress(0);
    sg2d::SGLogDebug("DownloadScene: 00000>");
    scheduleUpdate();
}

void DownloadScene::showProgress(float fraction) {
    const uint64_t total = updater != nullptr ? updater->getTotalBytes() : 0;
    const uint64_t done = updater != nullptr ? updater->getDownloadedBytes() : 0;
    if (sizeLabel != nullptr) sizeLabel->setString(UpdateScreens::sizeText(done, total).c_str());
    if (timeText != nullptr && updater != nullptr) fill(timeText, UpdateScreens::timeLeftMarkup(updater->getRemainingSeconds(), currentSpeed()));
    if (speedText != nullptr) fill(speedText, UpdateScreens::speedLine(currentSpeed()));
    UpdateScreens::followNetwork(this, networkText, mobileWarning, networkKind);
    if (percentageLabel == nullptr) {
        buildProgressElements();
        return;
    }
    const float percent = fraction * 100;
    if (progressBar != nullptr) progressBar->setPercentage(percent);
    if (progressStar != nullptr) progressStar->setPosition(sg2d::SGPoint(starStartX + barWidth * fraction, starY));
    char line[32];
    std::snprintf(line, sizeof line, "%.2f%%", percent);
    percentageLabel->setString(line);
}

void DownloadScene::buildProgressElements() {
    const sg2d::SGSize size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    sg2d::SGSprite* background = sprite("res://fonts/20.png");
    background->setPosition(sg2d::SGPoint(w / 2, h - 25));
    addChild(background, kZOver);
    background->setScaleY(-1);
    progressBar = UpdateScreens::addProgressBar(background, "DownloadScene");
    if (progressBar != nullptr) barWidth = progressBar->getContentSize().width;
    starStartX = w / 2 - barWidth / 2;
    starY = h - 20;
    progressStar = UpdateScreens::addProgressStar(this, starStartX, starY, kZOver);
    if (progressBar != nullptr) {
        progressBar->setAnchorPoint(sg2d::SGPoint(0, 0));
        progressBar->setPosition(sg2d::SGPoint(0, 0));
    }
    sg2d::SGSprite* foreground = sprite("res://fonts/22.png");
    background->addChild(foreground);
    foreground->setAnchorPoint(sg2d::SGPoint(0, 0));
    percentageLabel = UpdateScreens::addPercentageLabel(background, "0.00%");
    const uint64_t total = updater != nullptr ? updater->getTotalBytes() : 0;
    const uint64_t done = updater != nullptr ? updater->getDownloadedBytes() : 0;
    sizeLabel = UpdateScreens::addSizeLabel(background, UpdateScreens::sizeText(done, total).c_str());
    timeText = UpdateScreens::addTextLine(this, w / 2, w / 2 + 160, h - 65);
    if (updater != nullptr) fill(timeText, UpdateScreens::timeLeftMarkup(updater->getRemainingSeconds(), currentSpeed()));
    speedText = UpdateScreens::addTextLine(this, w / 2, w / 2 - 80, h - 65);
    fill(speedText, UpdateScreens::speedLine(currentSpeed()));
    mobileWarning = UpdateScreens::addMobileWarning(this, text(15, 25), w / 2, h / 2 - 190);
}

void DownloadScene::showItemProgress(const std::string& name, float fraction) {
    std::string line;
    if (!name.empty()) {
        char percent[32];
        std::snprintf(percent, sizeof percent, ": %.2f%%", fraction * 100);
        line = name + percent;
    }
    if (itemLabel == nullptr) {
        itemLabel = sg2d::SGLabelTTF::create(line.c_str(), "Arial", 18);
        if (itemLabel == nullptr) return;
        itemLabel->setScaleY(-1);
        const sg2d::SGSize size = getContentSize();
        itemLabel->setPosition(sg2d::SGPoint(size.width / 2, size.height - 92));
        addChild(itemLabel);
    } else {
        itemLabel->setString(line.c_str());
    }
}

void DownloadScene::showDownloading(float dt) {
    std::string name;
    const float fraction = updater->getUnzipProgress(name);
    showItemProgress(name, fraction);
    showProgress(updater->getProgress(dt));
}

void DownloadScene::setProgressShown(bool shown) {
    sg2d::SGNode* nodes[] = {itemLabel, sizeLabel, timeText, networkText, speedText, mobileWarning};
    for (sg2d::SGNode* n : nodes) {
        if (n != nullptr) n->setVisible(shown);
    }
}

void DownloadScene::showUnzipping() {
    setProgressShown(false);
    UpdateScreens::endProgress(progressBar, progressStar);
    if (percentageLabel != nullptr) percentageLabel->setString(updater->getMessage().c_str());
    if (unzipLabel != nullptr) {
        char line[16];
        std::snprintf(line, sizeof line, "%d%%", updater->getUnzipPercent());
        unzipLabel->setString(line);
    }
}

void DownloadScene::showWaitingOverlay() {
    if (waitingOverlay != nullptr) return;
    const float barY = progressBar != nullptr ? progressBar->getPositionY() : 0;
    if (!UpdateScreens::makeWaitingOverlay(this, waitingOverlay, kZOver, barY)) return;
    unzipLabel = UpdateScreens::addUnzipLine(waitingOverlay, "0");
    waitingOverlay->startWaiting(nullptr, 10000000, -1);
}

void DownloadScene::playIntro() {
    if (tips != nullptr) {
        tips->setVisible(true);
        tips->restartScroll();
    }
    if (loadingAnimation == nullptr) {
        // Without the animation the intro is a pause of the same length.
        runAction(sg2d::SGSequence::create(sg2d::SGDelayTime::create(3),
                                           sg2d::SGCallFunc::create(this, callfunc_selector(DownloadScene::onIntroPaused)),
                                           nullptr));
        return;
    }
    loadingAnimation->setAnimateFrame(0, 0);
    loadingAnimation->runAction(sg2d::SGSequence::create(
        sg2d::SGFadeIn::create(3), sg2d::SGCallFunc::create(this, callfunc_selector(DownloadScene::onIntroShown)),
        nullptr));
}

void DownloadScene::onIntroShown() {
    if (loadingAnimation == nullptr) return;
    loadingAnimation->unscheduleUpdate();
    loadingAnimation->play(true);
}

void DownloadScene::onIntroPaused() { onLoadingLoopEnd(nullptr); }

void DownloadScene::onLoadingLoopEnd(ui::SimpleAnimat*) {
    if (loadingAnimation != nullptr) loadingAnimation->runAction(sg2d::SGFadeOut::create(1));
    if (tips != nullptr) tips->setVisible(false);
    playSlideshow();
}

void DownloadScene::playSlideshow() {
    static const float kDelays[kPictureCount] = {1, 7, 14, 21, 28, 35};
    for (int i = 0; i < kPictureCount; ++i) {
        if (pictures[i] == nullptr) continue;
        sg2d::SGFiniteTimeAction* last = i == kPictureCount - 1
                                             ? static_cast<sg2d::SGFiniteTimeAction*>(sg2d::SGCallFunc::create(
                                                   this, callfunc_selector(DownloadScene::playIntro)))
                                             : static_cast<sg2d::SGFiniteTimeAction*>(sg2d::SGDelayTime::create(0));
        pictures[i]->runAction(sg2d::SGSequence::create(sg2d::SGDelayTime::create(kDelays[i]), sg2d::SGFadeIn::create(1),
                                                        sg2d::SGDelayTime::create(6), sg2d::SGFadeOut::create(1), last,
                                                        nullptr));
    }
}

void DownloadScene::update(float dt) {
    const int32_t error = unzipError.exchange(0);
    if (error != 0) {
        UpdateScreens::showBox(this, this, kBoxUnzip, text(15, 19), text(15, 11), text(15, 12), 3);
    }
    if (updater == nullptr) return;
    if (updater->getDownLoadEvent() == DownloadState::kPackListReady) updater->startDownload();
    const DownloadState event = updater->getDownLoadEvent();
    if (event == DownloadState::kUnpackPending) {
        // Listening before the unpack starts: a failure at once must not be lost.
        updater->setUnzipListener(this);
        updater->setDownLoadEvent(DownloadState::kUnpacking);
        showWaitingOverlay();
    } else if (event == DownloadState::kDownloading) {
        showDownloading(dt);
    } else if (event == DownloadState::kUnpacking) {
        showUnzipping();
    } else if (event == DownloadState::kTransferFailed) {
        if (getBox(kBoxNetwork) == nullptr) {
            // A full disk is no network fault: say which it was.
            const std::string why = updater->getFileError() != 0 ? text(15, 29) : text(9, 31);
            UpdateScreens::showBox(this, this, kBoxNetwork, why, text(9, 26), std::string(), 1);
        }
        unscheduleUpdate();
    } else if (event == DownloadState::kMounting) {
        updater->update();  // the pending mount, here on the main thread
    }
    if (updater->isMountedAll()) {
        delete updater;
        updater = nullptr;
        unscheduleUpdate();
        MainController::getInstance()->changeScene(MainController::kSceneLogin);
    }
}

void DownloadScene::onUnzipFailed(int code) {
    if (code != 0) unzipError.store(code);
}

void DownloadScene::onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    if (surface == nullptr) return;
    const UpdateScreens::Button button = UpdateScreens::buttonOf(component);
    if (button == UpdateScreens::kNone) return;
    switch (surface->getTag()) {
        case kBoxFreeSpace:
        case kBoxNetwork:
            UpdateScreens::exitApplication();
            break;
        case kBoxUnzip:
            if (button == UpdateScreens::kCancel) {
                UpdateScreens::exitApplication();
                break;
            }
            DownLoadResources::getInstance(1)->parseVersionFile();
            UpdateScreens::closeBox(surface);
            setProgressShown(true);
            UpdateScreens::dropWaitingOverlay(waitingOverlay, unzipLabel);
            break;
        case kBoxBack:
            if (button == UpdateScreens::kCancel) {
                UpdateScreens::closeBox(surface);
                sg2d::SGLogDebug("DownloadScene: Exit cancled");
            } else {
                sg2d::SGLogDebug("DownloadScene: SGDirector sharedDirector()->end();");
                UpdateScreens::quitGame();
            }
            break;
        default:
            break;
    }
}

void DownloadScene::keyBackClicked() {
    if (getBox(kBoxBack) != nullptr) return;
    UpdateScreens::showBox(this, this, kBoxBack, text(15, 17), text(15, 11), text(15, 12), 3);
}

void DownloadScene::onExit() {
    if (updater != nullptr) {
        delete updater;
        updater = nullptr;
    }
    sg2d::SGLayer::onExit();
}

ui::UESurfaceNode* DownloadScene::getBox(int tag) { return UpdateScreens::findBox(this, tag); }

}  // namespace quorvel
