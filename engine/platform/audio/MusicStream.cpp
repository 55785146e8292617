#include "engine/platform/audio/MusicStream.h"

#include <AL/al.h>

#include <chrono>

#include "engine/platform/SGCommon.h"
#include "engine/platform/audio/AudioDecoder.h"

namespace sgaudio {

MusicStream::MusicStream() = default;

MusicStream::~MusicStream() { stop(); }

bool MusicStream::start(std::unique_ptr<AudioDecoder> decoder, bool loop, float gain) {
    stop();
    if (!decoder) return false;
    alGetError();
    alGenSources(1, &m_source);
    if (alGetError() != AL_NO_ERROR) {
        m_source = 0;
        sg2d::SGLog("sgaudio: no source for the background music");
        return false;
    }
    alGenBuffers(kBufferCount, m_buffers);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &m_source);
        m_source = 0;
        for (unsigned int& b : m_buffers) b = 0;
        sg2d::SGLog("sgaudio: no buffers for the background music");
        return false;
    }
    m_decoder = std::move(decoder);
    m_loop = loop;
    m_paused = false;
    m_endOfFile = false;
    alSourcef(m_source, AL_GAIN, gain);
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    int queued = 0;
    for (unsigned int b : m_buffers) {
        if (!fillBuffer(b)) break;
        alSourceQueueBuffers(m_source, 1, &b);
        ++queued;
    }
    if (queued == 0) {
        sg2d::SGLog("sgaudio: the background music gives no sound");
        alDeleteSources(1, &m_source);
        alDeleteBuffers(kBufferCount, m_buffers);
        m_source = 0;
        for (unsigned int& b : m_buffers) b = 0;
        m_decoder.reset();
        return false;
    }
    alSourcePlay(m_source);
    m_active = true;
    m_quit = false;
    m_thread = std::thread(&MusicStream::run, this);
    return true;
}

void MusicStream::stop() {
    m_quit = true;
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != 0) {
        alSourceStop(m_source);
        alSourcei(m_source, AL_BUFFER, 0);
        alDeleteSources(1, &m_source);
        alDeleteBuffers(kBufferCount, m_buffers);
        m_source = 0;
        for (unsigned int& b : m_buffers) b = 0;
    }
    m_decoder.reset();
    m_active = false;
    m_paused = false;
}

void MusicStream::pause() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_active || m_paused) return;
    m_paused = true;
    alSourcePause(m_source);
}

void MusicStream::resume() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_active || !m_paused) return;
    m_paused = false;
    alSourcePlay(m_source);
}

void MusicStream::setGain(float gain) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != 0) alSourcef(m_source, AL_GAIN, gain);
}

bool MusicStream::isPlaying() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_active;
}

bool MusicStream::isPaused() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_active && m_paused;
}

bool MusicStream::fillBuffer(unsigned int buffer) {
    if (m_endOfFile || !m_decoder) return false;
    const int channels = m_decoder->getChannels();
    m_pcm.resize(static_cast<size_t>(kFramesPerBuffer * channels));
    long frames = 0;
    bool rewound = false;
    while (frames < kFramesPerBuffer) {
        long got = m_decoder->read(m_pcm.data() + frames * channels, kFramesPerBuffer - frames);
        if (got > 0) {
            frames += got;
            rewound = false;
            continue;
        }
        // A rewind that reads nothing again would spin for ever.
        if (!m_loop || rewound || !m_decoder->rewind()) {
            m_endOfFile = true;
            break;
        }
        rewound = true;
    }
    if (frames == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, m_pcm.data(),
                 static_cast<ALsizei>(frames * channels * static_cast<long>(sizeof(short))),
                 m_decoder->getSampleRate());
    return true;
}

void MusicStream::run() {
    while (!m_quit) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_active && !m_paused) {
                ALint processed = 0;
                alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
                while (processed-- > 0) {
                    ALuint b = 0;
                    alSourceUnqueueBuffers(m_source, 1, &b);
                    if (fillBuffer(b)) alSourceQueueBuffers(m_source, 1, &b);
                }
                ALint queued = 0;
                ALint state = AL_STOPPED;
                alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
                alGetSourcei(m_source, AL_SOURCE_STATE, &state);
                if (state != AL_PLAYING && state != AL_PAUSED) {
                    if (queued > 0) {
                        // Ran dry while the thread was late: carry on.
                        alSourcePlay(m_source);
                    } else if (m_endOfFile) {
                        m_active = false;
                    }
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace sgaudio
