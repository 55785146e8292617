// The libsndfile reader behind AudioDecoder (WAV, OGG/Vorbis, FLAC, ...).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio/AudioDecoder.h"

struct sf_private_tag;

namespace sgaudio {

class SndfileDecoder : public AudioDecoder {
public:
    static std::unique_ptr<AudioDecoder> open(const std::string& path);
    ~SndfileDecoder() override;

    long read(int16_t* out, long maxFrames) override;
    bool rewind() override;

private:
    SndfileDecoder() = default;
    sf_private_tag* m_file = nullptr;
    int m_fileChannels = 0;
    std::vector<int16_t> m_scratch;
};

}  // namespace sgaudio
