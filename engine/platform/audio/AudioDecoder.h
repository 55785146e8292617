// Reads a sound file as interleaved signed 16-bit PCM, a block at a time.
//
// MP3 goes through libmpg123, WAV, OGG and the other container formats
// through libsndfile; the choice is made by the file's ending (".mp3"), with
// the other library tried when the first cannot open the file.
//
//   std::unique_ptr<sgaudio::AudioDecoder> d = sgaudio::AudioDecoder::open(path);
//   if (d) { std::vector<int16_t> pcm; d->readAll(pcm, kMaxFrames); }
//
// Files of more than two channels are given as their first two channels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sgaudio {

class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;

    // Null (and a log line) when no decoder can read the file.
    static std::unique_ptr<AudioDecoder> open(const std::string& path);

    int getChannels() const { return m_channels; }
    int getSampleRate() const { return m_sampleRate; }

    // Up to maxFrames frames into out (maxFrames * channels samples); returns
    // the frames read, 0 at the end of the file or on a decoding error.
    virtual long read(int16_t* out, long maxFrames) = 0;
    // Back to the first frame; false when the file cannot seek.
    virtual bool rewind() = 0;

    // The whole rest of the file, at most maxFrames frames; false when the
    // file holds more than that or decodes to nothing.
    bool readAll(std::vector<int16_t>& out, long maxFrames);

protected:
    AudioDecoder() = default;
    int m_channels = 0;
    int m_sampleRate = 0;
};

}  // namespace sgaudio
