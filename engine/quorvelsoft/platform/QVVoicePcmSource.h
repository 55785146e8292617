// Where a voice recording's samples come from: 16-bit mono PCM at the rate
// asked for. The platform's capture device by default; tests and headless
// runs put a source of their own in place.
#pragma once

#include <cstdint>

class QVVoicePcmSource {
public:
    virtual ~QVVoicePcmSource() = default;
    virtual bool start(int sampleRate) = 0;
    // Up to max samples that are ready now, without waiting; 0 when none.
    virtual int read(int16_t* out, int max) = 0;
    virtual void stop() = 0;
};
