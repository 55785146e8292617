// Voice samples from OpenAL-soft's default capture device (16-bit mono).
#pragma once

#include "engine/quorvelsoft/platform/QVVoicePcmSource.h"

class QVOpenALCaptureSource : public QVVoicePcmSource {
public:
    ~QVOpenALCaptureSource() override;
    bool start(int sampleRate) override;
    int read(int16_t* out, int max) override;
    void stop() override;

private:
    void* m_device = nullptr;
};
