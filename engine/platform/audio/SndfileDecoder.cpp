#include "engine/platform/audio/SndfileDecoder.h"

#include <sndfile.h>

#include <cstring>

namespace sgaudio {

std::unique_ptr<AudioDecoder> SndfileDecoder::open(const std::string& path) {
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (f == nullptr) return nullptr;
    if (info.channels <= 0 || info.samplerate <= 0 || info.samplerate > 384000) {
        sf_close(f);
        return nullptr;
    }
    std::unique_ptr<SndfileDecoder> d(new SndfileDecoder());
    d->m_file = f;
    d->m_fileChannels = info.channels;
    d->m_channels = info.channels > 2 ? 2 : info.channels;
    d->m_sampleRate = info.samplerate;
    return d;
}

SndfileDecoder::~SndfileDecoder() {
    if (m_file != nullptr) sf_close(m_file);
}

long SndfileDecoder::read(int16_t* out, long maxFrames) {
    if (m_file == nullptr || maxFrames <= 0) return 0;
    if (m_fileChannels == m_channels) {
        sf_count_t got = sf_readf_short(m_file, out, maxFrames);
        return got > 0 ? static_cast<long>(got) : 0;
    }
    m_scratch.resize(static_cast<size_t>(maxFrames * m_fileChannels));
    sf_count_t got = sf_readf_short(m_file, m_scratch.data(), maxFrames);
    if (got <= 0) return 0;
    for (sf_count_t i = 0; i < got; ++i) {
        out[i * 2] = m_scratch[static_cast<size_t>(i * m_fileChannels)];
        out[i * 2 + 1] = m_scratch[static_cast<size_t>(i * m_fileChannels + 1)];
    }
    return static_cast<long>(got);
}

bool SndfileDecoder::rewind() {
    return m_file != nullptr && sf_seek(m_file, 0, SEEK_SET) == 0;
}

}  // namespace sgaudio
