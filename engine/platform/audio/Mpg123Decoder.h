// The libmpg123 reader behind AudioDecoder (MPEG audio layers 1 to 3).
#pragma once

#include <memory>
#include <string>

#include "engine/platform/audio/AudioDecoder.h"

struct mpg123_handle_struct;

namespace sgaudio {

class Mpg123Decoder : public AudioDecoder {
public:
    static std::unique_ptr<AudioDecoder> open(const std::string& path);
    ~Mpg123Decoder() override;

    long read(int16_t* out, long maxFrames) override;
    bool rewind() override;

private:
    Mpg123Decoder() = default;
    mpg123_handle_struct* m_handle = nullptr;
};

}  // namespace sgaudio
