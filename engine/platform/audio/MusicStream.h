// The background-music stream: one OpenAL source fed from a decoder through a
// small ring of queued buffers, refilled by a thread of its own so a long
// music file is never decoded into memory whole.
//
// Needs a current OpenAL context (the audio engine's). Control calls come
// from the main thread; the refill thread only touches the source's queue.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sgaudio {

class AudioDecoder;

class MusicStream {
public:
    MusicStream();
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Starts playing from the decoder's first frame; false (nothing plays)
    // when the source cannot be made or the file gives no sound.
    bool start(std::unique_ptr<AudioDecoder> decoder, bool loop, float gain);
    void stop();
    void pause();
    void resume();
    void setGain(float gain);
    // True from start until stop or, without looping, the end of the file.
    bool isPlaying();
    bool isPaused();

private:
    static constexpr int kBufferCount = 4;
    static constexpr long kFramesPerBuffer = 8192;

    void run();
    // Decodes into one buffer; false at the end of a file that does not loop.
    bool fillBuffer(unsigned int buffer);

    std::mutex m_mutex;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    std::unique_ptr<AudioDecoder> m_decoder;
    std::vector<short> m_pcm;
    unsigned int m_source = 0;
    unsigned int m_buffers[kBufferCount] = {};
    bool m_active = false;
    bool m_loop = false;
    bool m_paused = false;
    bool m_endOfFile = false;
};

}  // namespace sgaudio
