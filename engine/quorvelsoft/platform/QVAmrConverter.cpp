/*
 * Converts voice files between WAV and AMR narrow-band, one speech frame at a time. Both
 * directions return 0 on success and -1 on failure, and delete an output they opened if it failed
 * or received no frame. Encoding streams from the input, while decoding first loads the whole file
 * so that each frame's length can be checked before the decoder sees it.
 */
#include "engine/quorvelsoft/platform/QVAmrConverter.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>
#include <sndfile.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/platform/SGCommon.h"

namespace {
const char kMagic[] = "#!AMR\n";
// The array also holds a terminating zero that is not part of the file header, so this length is
// used instead of sizeof.
constexpr int kMagicLen = 6;
// Speech bytes after the one header byte, by frame type (modes 0-7, SID 8).
const int kFrameBytes[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 0, 0, 0, 0, 0, 0, 0};
constexpr int kMR122 = 7;  // enum Mode's MR122
}  // namespace

int QVAmrConverter::wavToAmr(const std::string& wavPath, const std::string& amrPath) {
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    SNDFILE* in = sf_open(wavPath.c_str(), SFM_READ, &info);
    if (in == nullptr) {
        sg2d::SGLog("QVAmrConverter: cannot read %s", wavPath.c_str());
        return -1;
    }
    // Nothing here resamples, so another rate is refused. Extra channels are accepted, since the
    // loop takes just the first.
    if (info.samplerate != kSampleRate || info.channels < 1) {
        sg2d::SGLog("QVAmrConverter: %s is not 8000 Hz PCM", wavPath.c_str());
        sf_close(in);
        return -1;
    }
    FILE* out = std::fopen(amrPath.c_str(), "wb");
    if (out == nullptr) {
        sg2d::SGLog("QVAmrConverter: cannot write %s", amrPath.c_str());
        sf_close(in);
        return -1;
    }
    // The argument 0 turns off discontinuous transmission, so pauses are coded like speech.
    void* enc = Encoder_Interface_init(0);
    bool ok = enc != nullptr && std::fwrite(kMagic, 1, kMagicLen, out) == static_cast<size_t>(kMagicLen);
    int frames = 0;
    // libsndfile counts one sample of every channel as a frame, so the block needs room for all
    // channels.
    std::vector<short> block(static_cast<size_t>(kFrameSamples * info.channels));
    short pcm[kFrameSamples];
    unsigned char coded[64];
    while (ok) {
        sf_count_t got = sf_readf_short(in, block.data(), kFrameSamples);
        if (got <= 0) break;
        // The first channel, and silence after the end of a short last block.
        for (int i = 0; i < kFrameSamples; ++i)
            pcm[i] = i < got ? block[static_cast<size_t>(i * info.channels)] : 0;
        // An MR122 frame is one header byte and 31 speech bytes, 32 in all, which fits the 64-byte
        // buffer.
        int n = Encoder_Interface_Encode(enc, static_cast<Mode>(kMR122), pcm, coded, 0);
        if (n <= 0 || std::fwrite(coded, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            ok = false;
            break;
        }
        ++frames;
    }
    if (enc != nullptr) Encoder_Interface_exit(enc);
    sf_close(in);
    // fclose stands first so it runs even after an earlier failure. Its result counts too, because
    // buffered bytes may be written only now.
    ok = std::fclose(out) == 0 && ok;
    // An input without samples also fails, rather than leave a file of nothing but the header.
    if (!ok || frames == 0) {
        std::remove(amrPath.c_str());
        return -1;
    }
    return 0;
}

int QVAmrConverter::amrToWav(const std::string& amrPath, const std::string& wavPath) {
    FILE* in = std::fopen(amrPath.c_str(), "rb");
    if (in == nullptr) {
        sg2d::SGLog("QVAmrConverter: cannot read %s", amrPath.c_str());
        return -1;
    }
    std::vector<unsigned char> data;
    unsigned char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof(chunk), in)) > 0) {
        data.insert(data.end(), chunk, chunk + n);
        // Stops as soon as the limit is passed, so at most one chunk beyond it is held in memory.
        if (static_cast<long>(data.size()) > kMaxAmrBytes) break;
    }
    std::fclose(in);
    if (static_cast<long>(data.size()) > kMaxAmrBytes) {
        sg2d::SGLog("QVAmrConverter: %s is too large for a voice file", amrPath.c_str());
        return -1;
    }
    // The size is tested first, so the comparison cannot read past a shorter file.
    if (data.size() < static_cast<size_t>(kMagicLen) || std::memcmp(data.data(), kMagic, kMagicLen) != 0) {
        sg2d::SGLog("QVAmrConverter: %s is not an AMR file", amrPath.c_str());
        return -1;
    }
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(wavPath.c_str(), SFM_WRITE, &info);
    if (out == nullptr) {
        sg2d::SGLog("QVAmrConverter: cannot write %s", wavPath.c_str());
        return -1;
    }
    void* dec = Decoder_Interface_init();
    int frames = 0;
    bool ok = dec != nullptr;
    size_t pos = kMagicLen;
    short pcm[kFrameSamples];
    while (ok && pos < data.size()) {
        // The frame type is in bits 3 to 6 of the header byte. 0x3C gives type 7, hence 1 + 31 =
        // 32 bytes.
        int type = (data[pos] >> 3) & 0x0F;
        if (type == 15) {  // no data: a frame of just its header
            ++pos;
            continue;
        }
        size_t size = 1 + static_cast<size_t>(kFrameBytes[type]);
        // The decoder reads as many bytes as the type implies, so a cut frame must not reach it.
        // Leaving the loop keeps ok true: the frames decoded so far remain a valid result.
        if (kFrameBytes[type] == 0 || pos + size > data.size()) break;  // reserved type or cut short
        Decoder_Interface_Decode(dec, data.data() + pos, pcm, 0);
        if (sf_writef_short(out, pcm, kFrameSamples) != kFrameSamples) ok = false;
        pos += size;
        ++frames;
    }
    if (dec != nullptr) Decoder_Interface_exit(dec);
    // Closed before the possible unlink, and on success this completes the WAV header.
    sf_close(out);
    if (!ok || frames == 0) {
        ::unlink(wavPath.c_str());
        return -1;
    }
    return 0;
}
