// The scene of scene code 7: the in-game download of the resource parts
// that the role data wants (UserData::getMissingParts). It closes the game
// connection at once, fetches the parts with its own part downloader,
// unpacks and mounts them behind a waiting overlay, sets
// partDownloadFinished and switches to the login scene. The display follows
// the download scene's rules; its slideshow shows one picture at a time.
//
// Boxes: 100 unpack failed (OK starts over with a new downloader), 101 the
// back key's exit question, 102 free space short, 103 a transfer failed.
// Main thread only; the unpack task reports failures from its own thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/quorvelsoft/io/UnzipListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace sg2d {
class SGAction;
class SGScene;
}  // namespace sg2d

namespace quorvel {

class DLPartResources;
class DownloadAside;
class TextShow;
class TopMessage;

// Set once the wanted parts are mounted; the login scene reads and clears it.
extern uint8_t partDownloadFinished;

class SlicedDownloadScene : public sg2d::SGLayer, public qv::UnzipListener, public ui::UECompTouchListener {
public:
    enum BoxTag { kBoxUnzip = 100, kBoxBack = 101, kBoxFreeSpace = 102, kBoxNetwork = 103 };
    static constexpr int kZOver = 100;

    SlicedDownloadScene();
    ~SlicedDownloadScene() override;

    static sg2d::SGScene* scene();
    static SlicedDownloadScene* create();

    bool init() override;
    void update(float dt) override;
    void cleanup() override;
    void keyBackClicked() override;
    void onUnzipFailed(int code) override;
    void onUnzipProgress(const qv::UnzipProgress&) override {}
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;

    void showDownloading(float dt);
    void showUnzipping();
    void showWaitingOverlay();
    void playIntro();
    void onIntroShown();
    void onLoadingLoopEnd(ui::SimpleAnimat* animation);
    void showNextPicture();
    sg2d::SGAction* makePictureSequence();

    DLPartResources* getDownloader() const { return downloader; }
    int getPictureIndex() const { return pictureIndex; }
    sg2d::SGNode* getPicture(int i) const {
        return i >= 0 && i < static_cast<int>(pictures.size()) ? pictures[static_cast<size_t>(i)] : nullptr;
    }
    sg2d::SGLabelTTF* getPercentageLabel() const { return percentageLabel; }
    sg2d::SGLabelTTF* getSizeLabel() const { return sizeLabel; }
    TextShow* getTimeText() const { return timeText; }
    ui::SimpleAnimat* getProgressStar() const { return progressStar; }
    DownloadAside* getTips() const { return tips; }
    TopMessage* getWaitingOverlay() const { return waitingOverlay; }
    ui::UESurfaceNode* getBox(int tag);

private:
    // The end of the intro when there is no loading animation to wait for.
    void onIntroPaused();
    void makeDownloader();
    void setProgressShown(bool shown);

    ui::SimpleAnimat* progressStar = nullptr;
    float starStartX = 0;
    float starY = 0;
    float barWidth = 0;
    std::vector<sg2d::SGNode*> pictures;
    DownloadAside* tips = nullptr;
    ui::SimpleAnimat* loadingAnimation = nullptr;
    sg2d::SGAction* pictureSequence = nullptr;
    int32_t pictureIndex = -1;
    sg2d::SGProgressTimer* progressBar = nullptr;
    sg2d::SGLabelTTF* sizeLabel = nullptr;
    sg2d::SGLabelTTF* percentageLabel = nullptr;
    TextShow* timeText = nullptr;
    TextShow* networkText = nullptr;
    TextShow* speedText = nullptr;
    sg2d::SGLabelTTF* mobileWarning = nullptr;
    sg2d::SGLabelTTF* unzipLabel = nullptr;
    DLPartResources* downloader = nullptr;
    std::atomic<int32_t> unzipError{0};
    TopMessage* waitingOverlay = nullptr;
    int32_t networkKind = 0;
};

}  // namespace quorvel
