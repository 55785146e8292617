// The voice recorder: pulls 16-bit mono samples at 8000 Hz from a PCM
// source into a WAV file, measures their level ten times a second on the
// director's scheduler, and reports the finished file to its delegate on a
// later scheduler turn, as a platform recorder reports the end of recording.
//
// The source is the OpenAL capture device unless a factory is installed
// (tests, headless runs).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/platform/VoiceRecorderBaseVC.h"

class QVVoicePcmSource;
struct sf_private_tag;

class ChatVoiceRecorderVC : public VoiceRecorderBaseVC {
public:
    using SourceFactory = std::function<std::unique_ptr<QVVoicePcmSource>()>;
    // Null restores the capture device.
    static void setPcmSourceFactory(SourceFactory factory);

    ChatVoiceRecorderVC();
    ~ChatVoiceRecorderVC() override;

    // directory (made when missing) + "/" + file name; false when nothing
    // was started.
    bool beginRecordByFileName(const std::string& directory, const std::string& fileName);
    void endStopRecording();
    void startTimer();
    void stopTimer();
    void updateMetersPower(float dt);
    void audioRecorderDidFinishRecording(bool successfully);
    void audioRecorderBeginInterruption();
    void audioRecorderEndInterruption();
    bool isRecording() const { return m_recording; }
    // A recording ended but not yet reported is reported now.
    void flushPendingFinish();

    // Average power of 16-bit samples in decibels, -160 to 0.
    static float averagePowerDb(const int16_t* samples, int count);

private:
    void deliverFinish(float dt);
    // Moves ready samples into the file; at most maxSamples.
    int pump(int maxSamples);
    void closeFile();

    std::unique_ptr<QVVoicePcmSource> m_source;
    sf_private_tag* m_wav = nullptr;
    std::vector<int16_t> m_buffer;
    float m_lastPower = -160.0f;
    bool m_recording = false;
    bool m_timerRunning = false;
    bool m_finishPending = false;
};
