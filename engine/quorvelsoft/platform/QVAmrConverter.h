// WAV to AMR-NB and back with opencore-amr, for voice messages.
//
// The AMR file is the single-channel storage format of RFC 4867: the magic
// "#!AMR\n" and then 12.2 kbit/s (MR122) frames of 20 ms (160 samples at
// 8000 Hz). The WAV side is 16-bit mono linear PCM at 8000 Hz.
//
//   if (QVAmrConverter::wavToAmr(wavPath, amrPath) != 0) { /* nothing written */ }
#pragma once

#include <string>

class QVAmrConverter {
public:
    // 0 when at least one frame was written; -1 otherwise (no output left).
    static int wavToAmr(const std::string& wavPath, const std::string& amrPath);
    // 0 when at least one frame was decoded into the WAV file; -1 otherwise.
    static int amrToWav(const std::string& amrPath, const std::string& wavPath);

    static constexpr int kSampleRate = 8000;
    static constexpr int kFrameSamples = 160;
    // About half an hour of speech: a larger voice file is not one.
    static constexpr long kMaxAmrBytes = 4L * 1024 * 1024;
};
