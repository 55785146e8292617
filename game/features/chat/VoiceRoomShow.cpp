/*
 * Builds a chat bubble from a background, a speaker sprite and a length label, and passes taps on
 * to VoiceCallBackManager. The manager hears of the bubble at the end of build() and again from
 * the destructor. play() lists the bubble with the manager first, then either plays the cached
 * file or leaves the manager listening for the download; whether the speaker is moving decides
 * what the next tap does.
 */
#include "game/features/chat/VoiceRoomShow.h"
#include "game/ui/SetUpMaker.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/features/chat/VoiceRequest.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"

namespace quorvel {

VoiceRoomShow* VoiceRoomShow::create(const std::string& file, const std::string& seconds) {
    return ui::SetUpMaker::setUpOrDrop(new VoiceRoomShow(), &VoiceRoomShow::build, file, seconds);
}

// Also runs for a bubble whose build() failed before bubbleCreated(), so the manager must accept
// one it was never told of.
VoiceRoomShow::~VoiceRoomShow() { VoiceCallBackManager::getInstance()->bubbleDestroyed(this); }

bool VoiceRoomShow::build(const std::string& file, const std::string& seconds) {
    fileName = file;
    secondsText = seconds;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    float size[2] = {0, 0};
    qv::UILayerRect* layer =
        decoder != nullptr ? decoder->makeAtlasLayerRect(kAtlas, kImageSet, kImage, kStyle, kCorner, size) : nullptr;
    if (layer == nullptr || size[0] <= 0 || size[1] <= 0) {
        sg2d::SGLogWarning("VoiceRoomShow: no bubble picture");
        delete layer;
        return false;
    }
    setSize(unsigned(size[0]), unsigned(size[1]));
    setBackground(layer);
    const float w = size[0], h = size[1];
    speaker = ui::SimpleAnimat::createFromFile(kEffect, kSprite);
    if (speaker != nullptr) {
        speaker->setLoopForever(true);
        showLastFrame();
        speaker->setPosition(sg2d::SGPoint(kSpeakerX, h / 2));
        speaker->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        addChild(speaker);
    }
    if (sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(seconds.c_str(), "song", float(kLabelSize))) {
        label->setColor(sg2d::sgColor3B{0, 0, 0});
        // Anchored at its right edge, the text grows leftwards: in a bubble 120 wide it ends at
        // 115 whatever its length.
        label->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
        label->setPosition(sg2d::SGPoint(w - kLabelRight, h / 2));
        // Component space runs downwards.
        label->setScaleY(-1);
        addChild(label);
    }
    setTouchEnabled(true);
    VoiceCallBackManager::getInstance()->bubbleCreated(this);
    return true;
}

// The rest pose is the animation's last frame, index 3 of 4; an animation without frames is left
// alone, as there is no such index.
void VoiceRoomShow::showLastFrame() {
    if (speaker == nullptr || speaker->getSpriteMeta() == nullptr) return;
    const int animation = speaker->getCurrentAnimate();
    const int frames = speaker->getSpriteMeta()->getFrameCount(animation);
    if (frames > 0) speaker->setAnimateFrame(animation, frames - 1);
}

bool VoiceRoomShow::isAnimating() const { return speaker != nullptr && speaker->isPlaying(); }

void VoiceRoomShow::startAnimation() {
    if (speaker != nullptr) speaker->play(false);
}

void VoiceRoomShow::stopAnimation() {
    if (speaker == nullptr || !speaker->isPlaying()) return;
    speaker->stop();
    showLastFrame();
}

void VoiceRoomShow::stopPlaying() {
    stopAnimation();
    VoiceCallBackManager::getInstance()->stopPlayback();
}

void VoiceRoomShow::play() {
    if (fileName.empty()) return;
    VoiceCallBackManager* manager = VoiceCallBackManager::getInstance();
    const std::string path = prepareVoiceFile(fileName);
    sg2d::SGLogDebug("VoiceRoomShow: play %s", path.empty() ? "after its download" : "from the cache");
    manager->addPlayingBubble(this);
    if (!path.empty()) {
        manager->playFile(path);
        // The speaker moves only when playback really began, so a file that would not start leaves
        // it at rest.
        if (manager->isPlaying()) startAnimation();
        return;
    }
    // The download may already be running, but dispatchResult() hands results out on this same
    // thread, so none can be missed before the manager is listed. Repeated taps do not list it
    // twice.
    VoiceRequest::getInstance()->addListener(manager);
}

// Without a speaker sprite a tap does nothing.
void VoiceRoomShow::onTouchBegan(const qv::TouchEvent*) {
    if (speaker == nullptr) return;
    if (speaker->isPlaying()) {
        stopPlaying();
        return;
    }
    if (!VoiceCallBackManager::getInstance()->stopAll()) play();
}

}  // namespace quorvel
