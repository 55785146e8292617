// What the chat window asks of the voice chain: the recorder (start, stop
// with or without sending, its input level, the channel an upload is sent
// on), the recording screen (cancel picture, countdown, level meter) and
// the player (stop everything, forget the files waiting to play). The
// chain is the voice manager (VoiceCallBackManager) with the recording
// indicator (ChatRecordingUI); tests may install their own.
//
//   quorvel::VoiceChain::install(&chain);   // null puts the voice manager back
//   quorvel::VoiceChain::get()->startRecording("");
//
// A finished upload is sent on the channel and to the partner the
// recording stopped with. Main thread only.
#pragma once

#include <string>

namespace quorvel {

class MenuManage;

class VoiceChain {
public:
    virtual ~VoiceChain() = default;

    // The recorder. `file` empty lets the chain name the file. False when
    // no microphone opened: nothing records, and the chain has said so.
    virtual bool startRecording(const std::string& file) = 0;
    // Stops the recorder; with `send` the recording is encoded and uploaded.
    virtual void stopRecording(bool send) = 0;
    // The input level, 0 to 100.
    virtual int getRecordingLevel() = 0;
    // The chat store's send channel when the recording stopped: an upload
    // that finishes with no chat window open is sent on it.
    virtual void setRecordingChannel(int channel) = 0;

    // The recording screen, opened over the chat window on its stack.
    virtual void openRecordingScreen(MenuManage* stack) = 0;
    virtual void closeRecordingScreen() = 0;
    virtual bool hasRecordingScreen() = 0;
    virtual void setCancelState(bool cancel) = 0;
    virtual bool isCancelState() = 0;
    virtual void setCountdownText(const std::string& text) = 0;
    virtual void setLevel(int level) = 0;

    // The player: stops what plays, drops every queued message.
    virtual void stopAndClearQueue() = 0;
    // Forgets the files waiting to be fetched for automatic playback.
    virtual void clearPendingFiles() = 0;

    // The installed chain, or the voice manager's.
    static VoiceChain* get();
    // Not owned; null restores the voice manager's.
    static void install(VoiceChain* chain);
};

}  // namespace quorvel
