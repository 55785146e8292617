// The voice manager: runs every recorded voice message from the microphone
// to the chat, and every received one from the voice server to the
// speaker. It drives the platform recorder and player, uploads a finished
// recording (VoiceRequest), sends the stored name as a chat line when the
// server has kept it, plays a bubble's file when tapped and, while the chat
// window is closed, plays received lines one after another (auto-play).
// One object for the whole run:
//
//   quorvel::voiceChatChannel = 4;                                  // team, for a stop with the window closed
//   quorvel::VoiceCallBackManager::getInstance()->startRecording();
//   quorvel::VoiceCallBackManager::getInstance()->stopRecording(true);
//
// Each recording has its own working file, and its channel and private
// partner are taken at its stop, so uploads that overlap keep their own
// files and audiences. Bubbles are held weakly: one that goes leaves every
// list. The game scene's update calls VoiceRequest::dispatchResult, then
// updateAutoPlay. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/features/chat/VoiceRequest.h"

namespace quorvel {

class VoiceRoomShow;

// The chat channel index a recording stopped with the chat window closed
// is sent on: 2 private, 3 legion, 4 team (0, 1, 5 the window's others);
// -1 sends nothing.
extern int voiceChatChannel;

// The recorder and player the manager drives; PlatformHelper's unless a
// test puts its own in place.
struct VoicePlatform {
    void (*startRecording)(const char* path, void (*finish)(const char*, const char*),
                           void (*data)(const void*, int));
    void (*stopRecording)(int upload);
    void (*startPlay)(const char* path, void (*finish)(const char*));
    void (*stopPlay)();
    int (*meter)();
    bool (*isRecording)();
    bool (*isPlaying)();
};

class VoiceCallBackManager : public VoiceRequestListener {
public:
    static constexpr const char* kWorkingName = "qvdv2test";
    static constexpr int kNoChannel = -1, kPrivateChannel = 2;

    static VoiceCallBackManager* getInstance();
    // Null restores the platform's recorder and player.
    static void setPlatform(const VoicePlatform* platform);
    // Forgets every state (tests and a new session).
    void reset();

    // False when the microphone could not be opened (no capture device).
    bool startRecording();
    void stopRecording(bool upload);
    void playFile(const std::string& absolutePath);
    void stopPlayback();
    int getRecordingLevel();
    bool stopAll();

    void addPlayingBubble(VoiceRoomShow* bubble);
    void addAutoPlay(const std::string& name);
    void removeAutoPlay(const std::string& name);
    void clearAutoPlay();
    void updateAutoPlay();
    void playVoiceFinish(const std::string& fileName);
    void onRequestResult(VoiceRequestPack pack) override;

    // The bubbles' own registration: a bubble lives from one to the other.
    void bubbleCreated(VoiceRoomShow* bubble);
    void bubbleDestroyed(VoiceRoomShow* bubble);
    // The first live bubble of that file, or null.
    VoiceRoomShow* findBubble(const std::string& fileName) const;

    // The platform's callbacks.
    void onRecordingFinished(const std::string& amrPath, const std::string& seconds);
    void onRecordingData(const void* data, int length);

    const std::vector<std::string>& getAutoPlayNames() const { return autoPlayNames; }
    const std::vector<VoiceRoomShow*>& getPlayingBubbles() const { return playingBubbles; }
    const std::string& getCurrentAutoName() const { return currentAutoName; }
    const std::string& getLastRecordSeconds() const { return lastRecordSeconds; }
    bool isRecording() const { return recording; }
    bool isPlaying() const { return playing; }
    // Recordings stopped for sending whose upload has not answered yet.
    size_t getWaitingRecordings() const { return stopped.size(); }

    VoiceCallBackManager(const VoiceCallBackManager&) = delete;
    VoiceCallBackManager& operator=(const VoiceCallBackManager&) = delete;

private:
    // One recording stopped for sending: its working file, its length, and
    // whom it goes to.
    struct Recording {
        std::string amrName;
        std::string seconds;
        int channel = kNoChannel;
        std::string partner;
        uint32_t upload = 0;
        bool finished = false;
    };

    VoiceCallBackManager() = default;
    const VoicePlatform& platform() const;
    void startPlay(const std::string& path);
    void onUploaded(const VoiceRequestPack& pack);
    void onDownloaded(const VoiceRequestPack& pack);
    void sendVoice(const Recording& r, const std::string& fileName);
    void dropBubble(const std::string& fileName, bool stopPlayer);

    std::string lastRecordSeconds = "0";
    std::vector<VoiceRoomShow*> playingBubbles;
    std::vector<VoiceRoomShow*> liveBubbles;
    std::vector<std::string> autoPlayNames;
    std::string currentAutoName;
    bool recording = false;
    bool playing = false;
    uint32_t recordingNumber = 0;
    std::string recordingName;
    std::deque<Recording> stopped;
};

// The HUD button's maker, the store's auto-play names, the pump's step, the
// legion hook and the manager's reset at the end of a login; called once at
// start-up by the chat feature.
void registerVoiceFeature();

// Handed to the platform; they reach the manager.
void recording_finish_call_ios(const char* amrPath, const char* seconds);
void upload_data_call_ios(const void* data, int length);
void play_finish_call_ios(const char* fileName);

}  // namespace quorvel
