#include "engine/platform/audio/Mpg123Decoder.h"

#include <mpg123.h>

#include <mutex>

namespace sgaudio {

namespace {
void initLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}
}  // namespace

std::unique_ptr<AudioDecoder> Mpg123Decoder::open(const std::string& path) {
    initLibraryOnce();
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (h == nullptr) return nullptr;
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Only 16-bit signed output, at whatever rate and channel count the
    // stream has, so the reader never has to convert.
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open(h, path.c_str()) != MPG123_OK ||
        mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        (channels != 1 && channels != 2) || encoding != MPG123_ENC_SIGNED_16) {
        mpg123_close(h);
        mpg123_delete(h);
        return nullptr;
    }
    // The format is fixed from here on.
    mpg123_format_none(h);
    mpg123_format(h, rate, channels, MPG123_ENC_SIGNED_16);
    std::unique_ptr<Mpg123Decoder> d(new Mpg123Decoder());
    d->m_handle = h;
    d->m_channels = channels;
    d->m_sampleRate = static_cast<int>(rate);
    return d;
}

Mpg123Decoder::~Mpg123Decoder() {
    if (m_handle != nullptr) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

long Mpg123Decoder::read(int16_t* out, long maxFrames) {
    if (m_handle == nullptr || maxFrames <= 0) return 0;
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(m_channels);
    size_t wanted = static_cast<size_t>(maxFrames) * frameBytes;
    size_t total = 0;
    unsigned char* dst = reinterpret_cast<unsigned char*>(out);
    while (total < wanted) {
        size_t done = 0;
        int rc = mpg123_read(m_handle, dst + total, wanted - total, &done);
        total += done;
        if (rc == MPG123_NEW_FORMAT) continue;
        if (rc != MPG123_OK) break;
        if (done == 0) break;
    }
    return static_cast<long>(total / frameBytes);
}

bool Mpg123Decoder::rewind() {
    return m_handle != nullptr && mpg123_seek(m_handle, 0, SEEK_SET) >= 0;
}

}  // namespace sgaudio
