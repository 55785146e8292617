/*
 * Carries a voice message from microphone to chat line, and plays received ones singly. A stopped
 * recording waits in a list while three separate reports arrive: its end, its bytes and the
 * upload's answer; only then is the chat message sent. Playback is tracked by the playing bubbles,
 * the name whose automatic turn it is and the playing flag, and updateAutoPlay starts something
 * new only when all of them are idle. Bubbles are borrowed pointers that must be reported on
 * creation and destruction. Platform calls go through a replaceable table of functions.
 */
#include "game/features/chat/VoiceCallBackManager.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/platform/QVVocieController_C.h"
#include "engine/quorvelsoft/platform/QVVoiceController.h"
#include "game/core/PublicConst.h"
#include "game/core/SoundController.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatVoice.h"
#include "game/features/chat/VoiceRoomShow.h"
#include "game/net/LoginInfo.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

// Read when a recording is stopped, not when it is sent, so a later change affects only later
// recordings.
int voiceChatChannel = VoiceCallBackManager::kNoChannel;

namespace {

constexpr int kTextNoPartner = 20;
constexpr const char* kStored = "1";

VoiceCallBackManager* s_manager = nullptr;
// Null selects kPlatformHelper. platform() looks here on every call, so a table set with
// setPlatform works from the next call on and must outlive its use.
const VoicePlatform* s_platform = nullptr;

// Whether the microphone is open (a start without a capture device leaves
// it shut) and whether a voice plays.
bool platformRecording() {
    QVVocieController_C::getInstance();
    return QVVocieController_C::getController()->_isRecording;
}
bool platformPlaying() {
    QVVocieController_C::getInstance();
    return QVVocieController_C::getController()->_isPlaying;
}
void platformStartRecording(const char* path, void (*finish)(const char*, const char*),
                            void (*data)(const void*, int)) {
    PlatformHelper::startRecording(path, finish, data);
}

const VoicePlatform kPlatformHelper = {
    &platformStartRecording, &PlatformHelper::stopRecording, &PlatformHelper::startPlayVoice,
    &PlatformHelper::stopPlayVoice, &PlatformHelper::getVoiceMeter, &platformRecording, &platformPlaying,
};

// Players name files with a folder or without; the player and the cache
// know them by their base name.
bool sameVoice(const std::string& a, const std::string& b) {
    return !a.empty() && getVoiceFileName(a) == getVoiceFileName(b);
}

std::string partnerName() { return ChatData::getInstance()->getPrivateTarget(); }

void showMusic(bool on) {
    SoundController* sound = SoundController::getInstance(1);
    if (sound == nullptr) return;
    if (on) {
        sound->playMusic();
    } else {
        sound->stopMusic();
    }
}

}  // namespace

// The player and recorder take plain function pointers, so these three functions find the manager
// themselves. A null string becomes an empty one first, because building a std::string from null
// is undefined.
void recording_finish_call_ios(const char* amrPath, const char* seconds) {
    sg2d::SGLogDebug("VoiceCallBackManager: recording finished, %s s", seconds != nullptr ? seconds : "");
    VoiceCallBackManager::getInstance()->onRecordingFinished(amrPath != nullptr ? amrPath : "",
                                                             seconds != nullptr ? seconds : "");
}

void upload_data_call_ios(const void* data, int length) {
    sg2d::SGLogDebug("VoiceCallBackManager: recording data, %d bytes", length);
    VoiceCallBackManager::getInstance()->onRecordingData(data, length);
}

void play_finish_call_ios(const char* fileName) {
    VoiceCallBackManager::getInstance()->playVoiceFinish(fileName != nullptr ? fileName : "");
}

VoiceCallBackManager* VoiceCallBackManager::getInstance() {
    if (s_manager == nullptr) s_manager = new VoiceCallBackManager();
    return s_manager;
}

void VoiceCallBackManager::setPlatform(const VoicePlatform* p) { s_platform = p; }

const VoicePlatform& VoiceCallBackManager::platform() const {
    return s_platform != nullptr ? *s_platform : kPlatformHelper;
}

// Clears the session's state without calling the platform. liveBubbles stays, because existing
// bubbles still report their own destruction, and recordingNumber stays, so working names are not
// reused.
void VoiceCallBackManager::reset() {
    lastRecordSeconds = "0";
    playingBubbles.clear();
    autoPlayNames.clear();
    currentAutoName.clear();
    recording = false;
    playing = false;
    recordingName.clear();
    stopped.clear();
    voiceChatChannel = kNoChannel;
}

// --- recording -------------------------------------------------------------

bool VoiceCallBackManager::startRecording() {
    showMusic(false);
    // Playback ends before the microphone opens, and music is already off; a failed start below
    // turns the music back on and clears the flag.
    stopAll();
    recording = true;
    // Each recording its own working file: a stop while the one before is
    // still uploading cannot overwrite it.
    recordingName = std::string(kWorkingName) + "-" + std::to_string(++recordingNumber);
    const std::string path = getVoiceCacheFullPath(recordingName + ".wav");
    if (!path.empty()) {
        qv::FileControl::createDirectories("res/cache/v");
        platform().startRecording(path.c_str(), &recording_finish_call_ios, &upload_data_call_ios);
    }
    // The platform's start reports nothing itself, so success is read from its state afterwards.
    if (path.empty() || !platform().isRecording()) {
        sg2d::SGLogWarning("VoiceCallBackManager: the microphone did not open");
        recording = false;
        showMusic(true);
        return false;
    }
    return true;
}

void VoiceCallBackManager::stopRecording(bool upload) {
    showMusic(true);
    // The entry is queued before the platform is told to stop, so it can be found even if the
    // finish report arrives inside that call. Channel and partner are fixed here: switching from
    // one private partner to another during the upload does not redirect the message. With no
    // recording under way, nothing is queued.
    if (upload && recording) {
        Recording r;
        r.amrName = recordingName + ".amr";
        r.channel = voiceChatChannel;
        r.partner = partnerName();
        stopped.push_back(r);
    }
    platform().stopRecording(upload ? 1 : 0);
    recording = false;
}

void VoiceCallBackManager::onRecordingFinished(const std::string& amrPath, const std::string& seconds) {
    lastRecordSeconds = seconds;
    const std::string name = getVoiceFileName(amrPath);
    // Matches by base name, the .amr name built in stopRecording; the first unfinished entry takes
    // the length. A recording stopped without upload has no entry, and only lastRecordSeconds
    // changes for it.
    for (Recording& r : stopped) {
        if (r.amrName == name && !r.finished) {
            r.seconds = seconds;
            r.finished = true;
            return;
        }
    }
}

void VoiceCallBackManager::onRecordingData(const void* data, int length) {
    if (data == nullptr || length <= 0) return;
    // The bytes belong to the recording whose end was reported last.
    auto it = std::find_if(stopped.rbegin(), stopped.rend(), [](const Recording& r) {
        return r.finished && r.upload == 0;
    });
    if (it == stopped.rend()) {
        sg2d::SGLogWarning("VoiceCallBackManager: recording data nobody waits for");
        return;
    }
    VoiceRequest* request = VoiceRequest::getInstance();
    // Listening starts before the upload does, so its result has somewhere to go.
    request->addListener(this);
    const std::string account = g_loginInfo != nullptr ? g_loginInfo->account : std::string();
    it->upload = request->upload(PublicConst::getInstance()->getAppId(), account,
                                 static_cast<const uint8_t*>(data), length);
}

int VoiceCallBackManager::getRecordingLevel() {
    if (!recording) return 0;
    // Keeps the level within 0 to 100 whatever the meter reports: -5 gives 0 and 130 gives 100.
    return std::clamp(platform().meter(), 0, 100);
}

// --- results ---------------------------------------------------------------

void VoiceCallBackManager::onRequestResult(VoiceRequestPack pack) {
    notice::stopWaiting();
    if (pack.getType() == VoiceRequestPack::kUpload) {
        onUploaded(pack);
    } else if (pack.getType() == VoiceRequestPack::kDownload) {
        onDownloaded(pack);
    }
}

void VoiceCallBackManager::onUploaded(const VoiceRequestPack& pack) {
    // An upload number of 0 means not started, so such entries are left out even if the pack also
    // carries 0. Results that fit no entry, for example after reset, are ignored.
    auto it = std::find_if(stopped.begin(), stopped.end(),
                           [&](const Recording& r) { return r.upload != 0 && r.upload == pack.getUpload(); });
    if (it == stopped.end()) return;
    // Copied before the erase, which would leave a reference into the list invalid. Every path
    // below has therefore finished with the entry, whether or not a message is sent.
    const Recording r = *it;
    stopped.erase(it);
    if (pack.isFailed()) {
        sg2d::SGLogWarning("VoiceCallBackManager: the upload failed, nothing is sent");
        notice::unreadable();
        return;
    }
    const std::string reply = pack.getText();
    const std::string status = getJsonValue(reply, "status");
    const std::string message = getJsonValue(reply, "message");
    const std::string fileName = getJsonValue(reply, "filename");
    if (status != kStored) {
        // A refusal says why; an answer without a status or a reason says so.
        if (!message.empty()) notice::redServer(message);
        else notice::unreadable();
        return;
    }
    if (fileName.empty()) return;
    // The server's name is checked before the message goes out, so a name that cannot be a cache
    // path reaches neither the chat nor the rename.
    const std::string target = getVoiceCachePath(fileName);
    if (target.empty()) {
        sg2d::SGLogWarning("VoiceCallBackManager: the server's file name was refused, nothing is sent");
        return;
    }
    // Sending comes first, so a failed rename costs only the local copy and not the message.
    sendVoice(r, fileName);
    // The sender's own line then plays from the cache.
    if (!qv::FileControl::renameFile(std::string("res/cache/v/") + r.amrName, target)) {
        sg2d::SGLogDebug("VoiceCallBackManager: the working file was not kept");
    }
}

// Uses the length reported for this recording, and falls back to the last reported one when it is
// empty. Without a channel, or with one that has no channel word, the message is dropped silently;
// a private one without a partner shows a notice instead.
void VoiceCallBackManager::sendVoice(const Recording& r, const std::string& fileName) {
    const std::string content = chat::buildVoiceContent(fileName, r.seconds.empty() ? lastRecordSeconds : r.seconds);
    if (r.channel == kNoChannel) return;
    if (r.channel == kPrivateChannel) {
        if (r.partner.empty()) {
            notice::red(UITextLookup::kWarning, kTextNoPartner);
            return;
        }
        SendHandler::sendSecreteChatMessage(0, r.partner, content, {}, 0);
        return;
    }
    const uint32_t code = chat::channelWord(r.channel);
    if (code == 0) return;
    SendHandler::sendChatMessage(code, content, {}, 0);
}

void VoiceCallBackManager::onDownloaded(const VoiceRequestPack& pack) {
    const std::string name = pack.getText();
    if (name.empty()) {
        stopAll();
        return;
    }
    if (pack.isFailed()) {
        // Nothing of a cut file is kept (a second tap fetches it whole);
        // the player hears that it did not come, and its turn ends.
        notice::unreadable();
        // Passes false because this voice never started: stopping the player here could cut off
        // another one.
        dropBubble(name, false);
        if (sameVoice(currentAutoName, name)) currentAutoName.clear();
        removeAutoPlay(name);
        if (ChatVoice* voice = ChatVoice::current()) voice->removeAutoVoice(name);
        return;
    }
    startPlay(getVoiceCacheFullPath(name));
    // The bubble moves only if the player accepted the file and the chat window is visible; the
    // sound itself does not depend on either the window or a bubble.
    if (!playing) return;
    ChatVoice* voice = ChatVoice::current();
    if (voice == nullptr || !voice->isWindowVisible()) return;
    for (VoiceRoomShow* b : playingBubbles) {
        if (sameVoice(b->getFileName(), name)) {
            b->startAnimation();
            break;
        }
    }
}

// --- playback --------------------------------------------------------------

void VoiceCallBackManager::startPlay(const std::string& path) {
    if (path.empty()) return;
    playing = true;
    platform().startPlay(path.c_str(), &play_finish_call_ios);
    // A player that refused (recording, or busy with another) will not call back.
    if (!platform().isPlaying()) playing = false;
}

void VoiceCallBackManager::playFile(const std::string& absolutePath) { startPlay(absolutePath); }

void VoiceCallBackManager::stopPlayback() { platform().stopPlay(); }

// Handles the first matching bubble and returns at once, since erase makes the iterator unusable.
void VoiceCallBackManager::dropBubble(const std::string& fileName, bool stopPlayer) {
    for (auto it = playingBubbles.begin(); it != playingBubbles.end(); ++it) {
        if (!sameVoice((*it)->getFileName(), fileName)) continue;
        (*it)->stopAnimation();
        if (stopPlayer) stopPlayback();
        playingBubbles.erase(it);
        return;
    }
}

void VoiceCallBackManager::playVoiceFinish(const std::string& fileName) {
    if (fileName.empty()) {
        sg2d::SGLogDebug("VoiceCallBackManager: playVoiceFinish file name is empty");
        return;
    }
    // The finished voice leaves both queues and gives up its turn before playing goes false, so
    // the next updateAutoPlay picks the voice after it and not the same one again.
    dropBubble(fileName, true);
    if (ChatVoice* voice = ChatVoice::current()) voice->removeAutoVoice(fileName);
    if (sameVoice(currentAutoName, fileName)) currentAutoName.clear();
    removeAutoPlay(fileName);
    playing = false;
}

// Returns false, touching nothing, when there is neither a playing bubble nor an automatic name;
// otherwise both are cleared and the result is true.
bool VoiceCallBackManager::stopAll() {
    if (playingBubbles.empty()) {
        if (currentAutoName.empty()) return false;
        stopPlayback();
        currentAutoName.clear();
    } else if (!currentAutoName.empty()) {
        stopPlayback();
        currentAutoName.clear();
    }
    // Works on a copy with the list already empty, because a finish report arriving during
    // stopPlayback would erase from playingBubbles and break a loop over it.
    const std::vector<VoiceRoomShow*> bubbles = playingBubbles;
    playingBubbles.clear();
    for (VoiceRoomShow* b : bubbles) {
        b->stopAnimation();
        stopPlayback();
    }
    playing = false;
    return true;
}

void VoiceCallBackManager::addPlayingBubble(VoiceRoomShow* bubble) {
    if (bubble == nullptr) return;
    // One entry per file name: a second bubble with the same name is not added, and the first
    // keeps its place.
    for (VoiceRoomShow* b : playingBubbles) {
        if (b->getFileName() == bubble->getFileName()) return;
    }
    playingBubbles.push_back(bubble);
}

void VoiceCallBackManager::bubbleCreated(VoiceRoomShow* bubble) {
    if (bubble != nullptr) liveBubbles.push_back(bubble);
}

// Has to run before a bubble's memory goes, since findBubble and the playback loops dereference
// these pointers unchecked. A bubble that was not playing is simply absent from the second list.
void VoiceCallBackManager::bubbleDestroyed(VoiceRoomShow* bubble) {
    liveBubbles.erase(std::remove(liveBubbles.begin(), liveBubbles.end(), bubble), liveBubbles.end());
    auto it = std::find(playingBubbles.begin(), playingBubbles.end(), bubble);
    if (it != playingBubbles.end()) playingBubbles.erase(it);
}

VoiceRoomShow* VoiceCallBackManager::findBubble(const std::string& fileName) const {
    for (VoiceRoomShow* b : liveBubbles) {
        if (b->getFileName() == fileName) return b;
    }
    return nullptr;
}

void VoiceCallBackManager::addAutoPlay(const std::string& name) {
    if (name.empty() || std::find(autoPlayNames.begin(), autoPlayNames.end(), name) != autoPlayNames.end()) return;
    autoPlayNames.push_back(name);
}

// Compares base names, while addAutoPlay compares whole strings. One call removes one entry, so
// two spellings of the same voice need two calls.
void VoiceCallBackManager::removeAutoPlay(const std::string& name) {
    if (name.empty()) return;
    auto it = std::find_if(autoPlayNames.begin(), autoPlayNames.end(),
                           [&](const std::string& n) { return sameVoice(n, name); });
    if (it != autoPlayNames.end()) autoPlayNames.erase(it);
}

void VoiceCallBackManager::clearAutoPlay() { autoPlayNames.clear(); }

// Starts at most one voice per call. While a ChatVoice exists its queue alone decides, even when
// empty; autoPlayNames serves only when there is none.
void VoiceCallBackManager::updateAutoPlay() {
    if (!playingBubbles.empty() || !currentAutoName.empty() || recording || playing) return;
    if (ChatVoice* voice = ChatVoice::current()) {
        const std::vector<std::string> queue = voice->getAutoVoiceQueue();
        if (queue.empty()) return;
        sg2d::SGLogDebug("VoiceCallBackManager: chat room auto-plays %s", queue.front().c_str());
        if (VoiceRoomShow* bubble = findBubble(queue.front())) {
            bubble->play();
            return;
        }
        // Not laid out (scrolled away): it still plays, by its name.
        currentAutoName = queue.front();
    } else {
        if (autoPlayNames.empty()) return;
        currentAutoName = autoPlayNames.front();
    }
    if (currentAutoName.empty()) return;
    const std::string path = prepareVoiceFile(currentAutoName);
    if (!path.empty()) {
        startPlay(path);
        // A refused start frees the turn but leaves the name queued, so a later call tries it
        // again.
        if (!playing) currentAutoName.clear();
        return;
    }
    if (!isVoiceFileName(currentAutoName) || getVoiceFileName(currentAutoName).empty()) {
        // A name that can never be fetched gives its turn away.
        removeAutoPlay(currentAutoName);
        if (ChatVoice* voice = ChatVoice::current()) voice->removeAutoVoice(currentAutoName);
        currentAutoName.clear();
        return;
    }
    sg2d::SGLogDebug("VoiceCallBackManager: auto-play needs a download");
    // currentAutoName stays set during the download, which keeps other voices from starting
    // automatically; onDownloaded plays the file, or clears the name if it failed.
    VoiceRequest::getInstance()->addListener(this);
}

}  // namespace quorvel
