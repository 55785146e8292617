// The scene of scene code 4: the start-up download of the packs the update
// scene's resource check found missing. It owns no download logic: every
// frame it reads the start-up updater's state and tells it when to download
// and when to unpack, shows the progress (bar with its star, percentage,
// megabytes, remaining time, speed, kind of network), a waiting overlay
// while packs are unpacked and mounted, failures in boxes, and switches to
// the login scene once the packs are mounted. Meanwhile a loading
// animation, scrolling tips and a slideshow of six pictures play.
//
// On Wi-Fi the download starts at once; on a mobile network the download
// tip asks first; without network the scene shows one box whose button
// quits.
//
// Boxes: 20 free space short, 41 unpack failed, 153 a transfer failed, 12
// the back key's exit question. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/quorvelsoft/io/UnzipListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace sg2d {
class SGScene;
}  // namespace sg2d

namespace quorvel {

class DownLoadResources;
class DownloadAside;
class TextShow;
class TopMessage;

class DownloadScene : public sg2d::SGLayer, public ui::UECompTouchListener, public qv::UnzipListener {
public:
    enum BoxTag { kBoxBack = 12, kBoxFreeSpace = 20, kBoxUnzip = 41, kBoxNetwork = 153 };
    static constexpr int kPictureCount = 6;
    static const char* const kPictures[kPictureCount];
    static constexpr int kZOver = 100;

    DownloadScene();
    ~DownloadScene() override;

    static sg2d::SGScene* scene();
    static DownloadScene* create();
    static DownloadScene* getInstance();

    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void keyBackClicked() override;
    void onComponentClicked(const std::string&, qv_uiedit::UEComponent*) override {}
    void onUnzipFailed(int code) override;
    void onUnzipProgress(const qv::UnzipProgress&) override {}
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;

    void startDownload();
    void showProgress(float fraction);
    void showItemProgress(const std::string& name, float fraction);
    void showDownloading(float dt);
    void showUnzipping();
    void playIntro();
    void onIntroShown();
    void onLoadingLoopEnd(ui::SimpleAnimat* animation);
    void playSlideshow();

    bool isDownloadStarted() const { return downloadStarted; }
    DownLoadResources* getUpdater() const { return updater; }
    sg2d::SGLabelTTF* getPercentageLabel() const { return percentageLabel; }
    sg2d::SGLabelTTF* getSizeLabel() const { return sizeLabel; }
    sg2d::SGLabelTTF* getItemLabel() const { return itemLabel; }
    sg2d::SGLabelTTF* getUnzipLabel() const { return unzipLabel; }
    sg2d::SGLabelTTF* getMobileWarning() const { return mobileWarning; }
    TextShow* getTimeText() const { return timeText; }
    TextShow* getNetworkText() const { return networkText; }
    TextShow* getSpeedText() const { return speedText; }
    sg2d::SGProgressTimer* getProgressBar() const { return progressBar; }
    ui::SimpleAnimat* getProgressStar() const { return progressStar; }
    DownloadAside* getTips() const { return tips; }
    sg2d::SGSprite* getPicture(int i) const { return i >= 0 && i < kPictureCount ? pictures[i] : nullptr; }
    TopMessage* getWaitingOverlay() const { return waitingOverlay; }
    ui::UESurfaceNode* getBox(int tag);

private:
    // The end of the intro when there is no loading animation to wait for.
    void onIntroPaused();
    void buildProgressElements();
    void showWaitingOverlay();
    void setProgressShown(bool shown);

    std::atomic<int32_t> unzipError{0};
    DownLoadResources* updater = nullptr;
    sg2d::SGLabelTTF* percentageLabel = nullptr;
    sg2d::SGLabelTTF* sizeLabel = nullptr;
    TextShow* timeText = nullptr;
    sg2d::SGLabelTTF* itemLabel = nullptr;
    sg2d::SGLabelTTF* unzipLabel = nullptr;
    TextShow* networkText = nullptr;
    TextShow* speedText = nullptr;
    sg2d::SGLabelTTF* mobileWarning = nullptr;
    sg2d::SGProgressTimer* progressBar = nullptr;
    DownloadAside* tips = nullptr;
    ui::SimpleAnimat* loadingAnimation = nullptr;
    sg2d::SGSprite* pictures[kPictureCount] = {};
    TopMessage* waitingOverlay = nullptr;
    bool downloadStarted = false;
    int32_t networkKind = 0;
    ui::SimpleAnimat* progressStar = nullptr;
    float starStartX = 0;
    float starY = 0;
    float barWidth = 0;
};

}  // namespace quorvel
