// What the voice recorder tells its owner: the input level while recording,
// and the finished WAV file with its length in whole seconds.
#pragma once

#include <string>

class QVVoiceRecorderDelegate {
public:
    virtual ~QVVoiceRecorderDelegate() = default;
    // Average input power in decibels, -160 (silence) to 0 (full scale).
    virtual void updateRecodingMeters(float power) = 0;
    virtual void VoiceRecorderBaseVCRecordFinish(const std::string& wavPath, int seconds) = 0;
};
