// Owns the voice recorder and the voice player and converts between the
// recorded WAV and the AMR files exchanged with other players. Idle,
// recording or playing, never two at once. Driven by QVVocieController_C;
// everything happens on the main thread, the player's end being polled on
// the director's scheduler.
#pragma once

#include <atomic>
#include <string>

#include "engine/base/SGObject.h"
#include "engine/quorvelsoft/platform/QVVoiceRecorderDelegate.h"

class ChatVoiceRecorderVC;

class QVVoiceController : public sg2d::SGObject, public QVVoiceRecorderDelegate {
public:
    QVVoiceController();
    ~QVVoiceController() override;

    ChatVoiceRecorderVC* getRecorder() { return recorderVC; }

    void VoiceRecorderBaseVCRecordFinish(const std::string& wavPath, int seconds) override;
    void updateRecodingMeters(float power) override;
    float getRecordingMeters() const { return m_meters.load(); }

    // Plays a WAV file; the end comes through the two calls below.
    void playVoiceWav(const std::string& wavPath);
    void stopPlayer();
    void audioPlayerDidFinishPlaying(bool successfully);
    void audioPlayerDecodeErrorDidOccur();

    bool _isRecording = false;
    bool _isPlaying = false;
    bool _needUpLoad = false;
    std::string playingFileName;

private:
    void pollPlayer(float dt);
    void endPlayback(const char* how);

    ChatVoiceRecorderVC* recorderVC = nullptr;
    std::atomic<float> m_meters{-160.0f};
    unsigned int m_soundId = 0;
    bool m_polling = false;
    std::string m_playWavPath;
};
