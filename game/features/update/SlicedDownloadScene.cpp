/*
 * Drives a part downloader from its scheduled update and shows the downloader's state in a bar,
 * labels, an overlay and message boxes. init creates the downloader, checks the free space, builds
 * the display and only then schedules update, which does the rest until the parts are mounted or a
 * transfer fails. Box clicks and the back key come in from the side and may exit or replace the
 * downloader. The slideshow runs apart from all this on actions and callbacks: playIntro,
 * onLoadingLoopEnd, then showNextPicture until a round ends and playIntro starts again. Only
 * unzipError is written from another thread.
 */
#include "game/features/update/SlicedDownloadScene.h"
#include "game/ui/SceneOf.h"
#include "game/ui/SetUpMaker.h"

#include <deque>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/UserData.h"
#include "game/features/update/DLPartResources.h"
#include "game/features/update/DownloadAside.h"
#include "game/features/update/DownloadScene.h"
#include "game/features/update/FreeSpaceInfo.h"
#include "game/features/update/UpdateScreens.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

uint8_t partDownloadFinished = 0;

namespace {

std::string text(int table, int id) { return UpdateScreens::text(table, id); }

sg2d::SGSprite* sprite(const char* path) { return UpdateScreens::sprite("SlicedDownloadScene", path); }

double currentSpeed() { return UpdateScreens::currentSpeed(); }

void fill(TextShow* show, const std::string& markup) { UpdateScreens::fill(show, markup); }

// Asked again at each makeDownloader, so a restart after a failed unpack uses the parts wanted at
// that moment. Without a controller the list is empty.
std::vector<std::string> wantedParts() {
    MainController* main = MainController::getInstance();
    return main != nullptr ? main->slicedDownloadParts() : std::vector<std::string>();
}

}  // namespace

SlicedDownloadScene::SlicedDownloadScene() = default;

// Both pointers may be null here: cleanup has normally dropped the picture sequence, and update
// clears the downloader after the mount.
SlicedDownloadScene::~SlicedDownloadScene() {
    if (pictureSequence != nullptr) pictureSequence->release();
    delete downloader;
}

sg2d::SGScene* SlicedDownloadScene::scene() {
    return ui::sceneOf(create());
}

SlicedDownloadScene* SlicedDownloadScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new SlicedDownloadScene(), &SlicedDownloadScene::init);
}

// Overwrites the pointer without freeing what it held, so a caller that replaces a downloader
// deletes the old one first.
void SlicedDownloadScene::makeDownloader() {
    downloader = new DLPartResources();
    downloader->loadPartRecords(wantedParts());
}

bool SlicedDownloadScene::init() {
    MainController::getInstance()->closeConnection();
    if (!sg2d::SGLayer::init()) return false;
    setPosition(ui::getVisibleOrigin());
    const sg2d::SGSize visible = ui::getVisibleSize();
    setContentSize(visible);
    setKeypadEnabled(true);
    // Turns the layer's y axis over. A child that has to appear upright takes a scaleY of -1 of
    // its own, as the pictures and the bar's background do: -1 * -1 = 1.
    setScaleY(-1);
    makeDownloader();

    FreeSpaceInfo space;
    downloader->checkFreeSpace(space);
    // Short of space, the scene consists of the box alone. It still counts as set up, but update
    // is not scheduled, so the downloader is never driven, and the display pointers stay null.
    if (space.shortKB != 0) {
        UpdateScreens::showBox(this, this, kBoxFreeSpace, UpdateScreens::freeSpaceText(space.needKB), text(15, 11),
                               text(15, 12), 1);
        return true;
    }
    const float w = visible.width;
    const float h = visible.height;
    for (int i = 0; i < DownloadScene::kPictureCount; ++i) {
        sg2d::SGSprite* picture = sprite(DownloadScene::kPictures[i]);
        picture->setPosition(sg2d::SGPoint(w / 2, h / 2));
        picture->setScaleY(-1);
        addChild(picture, i, i);
        // Hidden until its turn; showNextPicture turns each one on and off by its index in this
        // list.
        picture->setVisible(false);
        picture->setOpacity(255);
        pictures.push_back(picture);
    }
    loadingAnimation =
        ui::SimpleAnimat::create(MyResourceManager::getInstance(1), "res://uieffect/loadingRes/maploading.xml", "tiles");
    // The animation may be missing; playIntro then runs a timed pause in its place.
    if (loadingAnimation != nullptr) {
        loadingAnimation->setAnimation(0);
        loadingAnimation->setPosition(sg2d::SGPoint(w / 2, h / 2));
        loadingAnimation->setFrameInterval(0.1f);
        loadingAnimation->setLoopCallback(this, simpleanimat_selector(SlicedDownloadScene::onLoadingLoopEnd));
        addChild(loadingAnimation);
    }
    std::deque<std::string> lines;
    for (int i = 5; i >= 1; --i) lines.push_back(text(15, i));
    tips = UpdateScreens::addTips(this, lines, w, h, kZOver);
    sg2d::SGSprite* background = sprite("res://fonts/20.png");
    background->setPosition(sg2d::SGPoint(w / 2, h - 30));
    addChild(background, kZOver);
    background->setScaleY(-1);
    const sg2d::SGSize back = background->getContentSize();
    progressBar = UpdateScreens::addProgressBar(background, "SlicedDownloadScene");
    if (progressBar != nullptr) {
        progressBar->setPosition(sg2d::SGPoint(back.width / 2, back.height / 2));
        barWidth = progressBar->getContentSize().width;
    }
    // Left end of the bar, which is centred on the screen: a width of 960 and a bar of 600 give
    // 480 - 300 = 180. Without a bar barWidth stays 0 and the star rests at the centre.
    starStartX = w / 2 - barWidth / 2;
    starY = h - 20;
    progressStar = UpdateScreens::addProgressStar(this, starStartX, starY, kZOver);
    sg2d::SGSprite* foreground = sprite("res://fonts/22.png");
    foreground->setPosition(sg2d::SGPoint(back.width / 2, back.height / 2));
    background->addChild(foreground);
    percentageLabel = UpdateScreens::addPercentageLabel(background, " ");
    sizeLabel = UpdateScreens::addSizeLabel(background, " ");
    timeText = UpdateScreens::addTextLine(this, w / 2, w / 2 + 160, h - 65);
    networkKind = UpdateScreens::networkType();
    UpdateScreens::showNetworkLine(this, networkText, networkKind);
    speedText = UpdateScreens::addTextLine(this, w / 2, w / 2 - 80, h - 65);
    mobileWarning = UpdateScreens::addMobileWarning(this, " ", w / 2, h / 2 - 190);
    playIntro();
    // From here on the downloader advances, one step per frame.
    scheduleUpdate();
    return true;
}

void SlicedDownloadScene::update(float dt) {
    if (downloader == nullptr) return;
    downloader->update();  // starts at kPackListReady, mounts at kMounting (main thread)
    // Reading and clearing in one step shows one box per stored failure, and a code that arrives
    // during the call is kept for the next frame.
    if (unzipError.exchange(0) != 0) {
        UpdateScreens::showBox(this, this, kBoxUnzip, text(15, 19), text(15, 11), text(15, 12), 3);
    }
    switch (downloader->getDownLoadEvent()) {
        case DownloadState::kUnpacking: showUnzipping(); break;
        case DownloadState::kDownloading: showDownloading(dt); break;
        // Final for the scene: with update unscheduled nothing polls the downloader again, and a
        // click on a button of this box exits the application.
        case DownloadState::kTransferFailed:
            if (getBox(kBoxNetwork) == nullptr) {
                UpdateScreens::showBox(this, this, kBoxNetwork, text(9, 31), text(9, 26), std::string(), 1);
            }
            unscheduleUpdate();
            break;
        // Passed again by a downloader made after a failed unpack, which starts without a listener
        // and needs its own overlay.
        case DownloadState::kUnpackPending:
            // Listening before the unpack starts: a failure at once must not be lost.
            downloader->setUnzipListener(this);
            downloader->setDownLoadEvent(DownloadState::kUnpacking);
            showWaitingOverlay();
            break;
        default: break;
    }
    // Checked after the switch because the downloader is gone afterwards. The null pointer keeps a
    // further update and the destructor away from it, and the flag is set before the scene change
    // so that the login scene can find it.
    if (downloader->isMountedAll()) {
        delete downloader;
        downloader = nullptr;
        partDownloadFinished = 1;
        unscheduleUpdate();
        MainController::getInstance()->changeScene(MainController::kSceneLogin);
    }
}

void SlicedDownloadScene::cleanup() {
    // The kept picture sequence calls back into this scene and so holds it:
    // kept past the scene's end, the scene and its boxes would never go.
    SG_SAFE_RELEASE_NULL(pictureSequence);
    sg2d::SGLayer::cleanup();
}

void SlicedDownloadScene::showDownloading(float dt) {
    // Taken once per frame, as it is given the frame time, and shared by label, bar and star so
    // that they agree. A fraction of 0.25 reads 25.00% and puts the star at 180 + 600 * 0.25 = 330
    // for a bar of 600 that starts at 180.
    const float fraction = downloader->getProgress(dt);
    if (percentageLabel != nullptr) percentageLabel->setString(qv::formatPlaceholders("{0%.2f}%", fraction * 100).c_str());
    if (progressBar != nullptr) progressBar->setPercentage(fraction * 100);
    if (progressStar != nullptr) progressStar->setPosition(sg2d::SGPoint(starStartX + barWidth * fraction, starY));
    if (sizeLabel != nullptr) {
        sizeLabel->setString(UpdateScreens::sizeText(downloader->getDownloadedBytes(), downloader->getTotalBytes()).c_str());
    }
    fill(timeText, UpdateScreens::timeLeftMarkup(downloader->getRemainingSeconds(), currentSpeed()));
    fill(speedText, UpdateScreens::speedLine(currentSpeed()));
    UpdateScreens::followNetwork(this, networkText, mobileWarning, networkKind);
}

// Leaves percentageLabel out, since it stays on screen during the unpack with a fixed text in
// place of the number.
void SlicedDownloadScene::setProgressShown(bool shown) {
    sg2d::SGNode* nodes[] = {sizeLabel, timeText, networkText, speedText, mobileWarning};
    for (sg2d::SGNode* n : nodes) {
        if (n != nullptr) n->setVisible(shown);
    }
}

// Runs every frame of the unpack. The percentage comes from the task thread's counter, and
// unzipLabel exists only once the waiting overlay was made.
void SlicedDownloadScene::showUnzipping() {
    setProgressShown(false);
    UpdateScreens::endProgress(progressBar, progressStar);
    if (unzipLabel != nullptr) {
        unzipLabel->setString(qv::formatPlaceholders("{0%d}%", downloader->getUnzipPercent()).c_str());
    }
}

void SlicedDownloadScene::showWaitingOverlay() {
    const float barY = progressBar != nullptr ? progressBar->getPositionY() : 0;
    // On false the rest is skipped, so unzipLabel and the percentage text keep what they had.
    if (!UpdateScreens::makeWaitingOverlay(this, waitingOverlay, kZOver, barY)) return;
    unzipLabel = UpdateScreens::addUnzipLine(waitingOverlay, " ");
    waitingOverlay->startWaiting(nullptr, 10000000, -1);
    if (percentageLabel != nullptr) percentageLabel->setString(text(9, 5).c_str());
}

// Starts a round of the slideshow, first from init and later from the end of the last picture.
// Running actions are stopped so that no fade or callback of the old round reaches into the new
// one.
void SlicedDownloadScene::playIntro() {
    if (loadingAnimation != nullptr) loadingAnimation->stopAllActions();
    for (sg2d::SGNode* picture : pictures) picture->stopAllActions();
    // With no kept sequence, makePictureSequence builds one that leads to showNextPicture again;
    // the one left from the last round leads back here.
    SG_SAFE_RELEASE_NULL(pictureSequence);
    // showNextPicture counts up before it shows, so -1 makes picture 0 the first.
    pictureIndex = -1;
    if (tips != nullptr) {
        tips->setVisible(true);
        tips->restartScroll();
    }
    if (loadingAnimation == nullptr) {
        // Without the animation the intro is a pause of the same length.
        runAction(sg2d::SGSequence::create(
            sg2d::SGDelayTime::create(3),
            sg2d::SGCallFunc::create(this, callfunc_selector(SlicedDownloadScene::onIntroPaused)), nullptr));
        return;
    }
    // Made transparent first, as the previous round or the initial state may have left it visible
    // before the fade-in.
    loadingAnimation->setOpacity(0);
    loadingAnimation->runAction(sg2d::SGSequence::create(
        sg2d::SGFadeIn::create(3), sg2d::SGCallFunc::create(this, callfunc_selector(SlicedDownloadScene::onIntroShown)),
        nullptr));
}

void SlicedDownloadScene::onIntroShown() {
    if (loadingAnimation == nullptr) return;
    // Back to the first frame before playing, since a later round finds the animation where the
    // earlier one left it.
    loadingAnimation->setAnimateFrame(0, 0);
    loadingAnimation->unscheduleUpdate();
    loadingAnimation->play(true);
}

void SlicedDownloadScene::onIntroPaused() { onLoadingLoopEnd(nullptr); }

// Ends the intro on both ways in: the animation's loop callback, and onIntroPaused, which has no
// animation to pass. The argument is therefore not used.
void SlicedDownloadScene::onLoadingLoopEnd(ui::SimpleAnimat*) {
    if (loadingAnimation != nullptr) loadingAnimation->runAction(sg2d::SGFadeOut::create(1));
    if (tips != nullptr) tips->setVisible(false);
    showNextPicture();
}

void SlicedDownloadScene::showNextPicture() {
    const int count = static_cast<int>(pictures.size());
    if (pictureIndex >= 0 && pictureIndex < count) pictures[static_cast<size_t>(pictureIndex)]->setVisible(false);
    ++pictureIndex;
    // Past the last picture the slideshow stops here, with nothing queued to go on.
    if (pictureIndex < 0 || pictureIndex >= count) return;
    sg2d::SGNode* picture = pictures[static_cast<size_t>(pictureIndex)];
    picture->runAction(makePictureSequence());
    picture->setVisible(true);
}

// Returns the action for the picture at pictureIndex: one second in, six seconds still, one second
// out, then a callback. Index 0 builds the sequence that calls showNextPicture, 1 to 4 copy it,
// and 5 builds one that calls playIntro and so closes the round.
sg2d::SGAction* SlicedDownloadScene::makePictureSequence() {
    if (pictureSequence != nullptr && pictureIndex < 5) {
        // An action runs on one target at a time, so the kept sequence serves as a pattern and
        // each picture gets a copy. autorelease gives up the reference that copy returns, leaving
        // the picture as its holder.
        auto* copy = static_cast<sg2d::SGAction*>(pictureSequence->copy());
        copy->autorelease();
        return copy;
    }
    const bool last = pictureSequence != nullptr;
    if (pictureSequence != nullptr) pictureSequence->release();
    sg2d::SEL_CallFunc next = last ? callfunc_selector(SlicedDownloadScene::playIntro)
                                   : callfunc_selector(SlicedDownloadScene::showNextPicture);
    pictureSequence = sg2d::SGSequence::create(sg2d::SGFadeIn::create(1), sg2d::SGDelayTime::create(6),
                                               sg2d::SGFadeOut::create(1), sg2d::SGCallFunc::create(this, next), nullptr);
    // create returns an autoreleased object, so without this the kept pointer would dangle after
    // the frame. cleanup, playIntro or the next rebuild gives the reference back.
    pictureSequence->retain();
    auto* copy = static_cast<sg2d::SGAction*>(pictureSequence->copy());
    copy->autorelease();
    return copy;
}

// May run on the task thread, so it only stores the code; update opens the box on the main thread.
// Zero is ignored because it stands for no failure there.
void SlicedDownloadScene::onUnzipFailed(int code) {
    if (code != 0) unzipError.store(code);
}

void SlicedDownloadScene::onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    if (surface == nullptr) return;
    const UpdateScreens::Button button = UpdateScreens::buttonOf(component);
    if (button == UpdateScreens::kNone) return;
    switch (surface->getTag()) {
        case kBoxUnzip:
            if (button == UpdateScreens::kCancel) {
                UpdateScreens::closeBox(surface);
                UpdateScreens::exitApplication();
            } else if (button == UpdateScreens::kOk) {
                UpdateScreens::closeBox(surface);
                setProgressShown(true);
                UpdateScreens::dropWaitingOverlay(waitingOverlay, unzipLabel);
                // Overlay and label are dropped before the restart, so the display is back in its
                // download form. update is still scheduled after a failed unpack and drives the
                // new downloader from the next frame.
                delete downloader;
                makeDownloader();
            }
            break;
        case kBoxBack:
            if (button == UpdateScreens::kCancel) {
                UpdateScreens::closeBox(surface);
            } else if (button == UpdateScreens::kOk) {
                UpdateScreens::closeBox(surface);
                UpdateScreens::quitGame();
            }
            break;
        // Both boxes leave the player no way on, so whichever button is pressed exits.
        case kBoxFreeSpace:
        case kBoxNetwork:
            UpdateScreens::exitApplication();
            break;
        default:
            break;
    }
}

void SlicedDownloadScene::keyBackClicked() {
    // One exit question at a time: further presses of the key are ignored while the box is open.
    // The download goes on behind it.
    if (getBox(kBoxBack) != nullptr) return;
    UpdateScreens::showBox(this, this, kBoxBack, text(15, 17), text(15, 11), text(15, 12), 3);
}

ui::UESurfaceNode* SlicedDownloadScene::getBox(int tag) { return UpdateScreens::findBox(this, tag); }

}  // namespace quorvel
