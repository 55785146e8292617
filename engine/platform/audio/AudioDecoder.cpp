/*
 * Opens a sound file with whichever of two decoding libraries accepts it, and collects its samples
 * through the virtual read of the decoder chosen.
 */
#include "engine/platform/audio/AudioDecoder.h"

#include <strings.h>

#include "engine/platform/SGCommon.h"
#include "engine/platform/audio/Mpg123Decoder.h"
#include "engine/platform/audio/SndfileDecoder.h"

namespace sgaudio {

namespace {
bool endsWithNoCase(const std::string& s, const char* suffix) {
    size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}
}  // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& path) {
    std::unique_ptr<AudioDecoder> d;
    if (endsWithNoCase(path, ".mp3")) {
        d = Mpg123Decoder::open(path);
        if (!d) d = SndfileDecoder::open(path);
    } else {
        d = SndfileDecoder::open(path);
        if (!d) d = Mpg123Decoder::open(path);
    }
    if (!d) {
        if (sg2d::SGFirstMention(("sgaudio " + path).c_str()))
            sg2d::SGLogWarning("sgaudio: cannot decode %s", path.c_str());
        else
            sg2d::SGLogDebug("sgaudio: cannot decode %s", path.c_str());
    }
    return d;
}

bool AudioDecoder::readAll(std::vector<int16_t>& out, long maxFrames) {
    out.clear();
    if (m_channels <= 0) return false;
    const long block = 4096;
    long total = 0;
    for (;;) {
        // Makes room for one more block before each read; the resize after the loop cuts off what
        // was not filled. For 5000 mono frames read as 4096 and 904, the vector grows to 9096
        // samples and ends at 5000.
        out.resize(static_cast<size_t>((total + block) * m_channels));
        long got = read(out.data() + total * m_channels, block);
        if (got <= 0) break;
        total += got;
        // Checked after each block, so exactly maxFrames is accepted and a longer file is given up
        // without decoding the rest.
        if (total > maxFrames) {
            out.clear();
            return false;
        }
    }
    out.resize(static_cast<size_t>(total * m_channels));
    return total > 0;
}

}  // namespace sgaudio
