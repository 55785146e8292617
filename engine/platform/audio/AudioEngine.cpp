/*
 * Plays one streamed piece of music and a set of short effects through a single OpenAL device and
 * context. Effects are decoded whole into buffers: playEffect shares one buffer per path, while
 * playUncached gives each sound a buffer of its own. A started effect is a source kept under an id
 * in m_effectSources until it is stopped, its buffer is unloaded, or a later play call reaps it.
 * Playback calls pass through makeCurrent first, so without a device or context they do nothing.
 */
#include "engine/platform/audio/AudioEngine.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/platform/audio/AudioDecoder.h"
#include "engine/platform/audio/MusicStream.h"

namespace sgaudio {

namespace {
AudioEngine* s_engine = nullptr;
// About three minutes of CD-quality stereo: an effect longer than that is
// not an effect, and decoding it whole would take unbounded memory.
constexpr long kMaxEffectFrames = 44100L * 180;

ALCdevice* dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* ctx(void* p) { return static_cast<ALCcontext*>(p); }

// OpenAL and the sound servers under it write their own complaints to
// standard error while looking for a device; our one line says what
// matters. At debug level they are let through.
class QuietStderr {
public:
    QuietStderr() {
        if (sg2d::SGLogEnabled(sg2d::kSGLogDebug)) {
            return;
        }
        // Flushed first so that text already buffered still reaches the real standard error.
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) {
            return;
        }
        // The copy gets descriptor 3 or higher, clear of the standard three, and is closed on
        // exec.
        m_saved = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
        // If no copy could be made, standard error is left alone, since it could not be restored.
        if (m_saved >= 0) {
            ::dup2(null, 2);
        }
        ::close(null);
    }
    ~QuietStderr() {
        if (m_saved >= 0) {
            // Flushed while the redirection still holds, so what was buffered meanwhile goes to
            // /dev/null.
            std::fflush(stderr);
            ::dup2(m_saved, 2);
            ::close(m_saved);
        }
    }
    // A copy would restore and close the same descriptor twice.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    // -1 means nothing was redirected, and the destructor then does nothing.
    int m_saved = -1;
};
}  // namespace

AudioEngine* AudioEngine::sharedEngine() {
    if (s_engine == nullptr) s_engine = new AudioEngine();
    return s_engine;
}

// Null when there is no engine; unlike sharedEngine, it never opens a device just to answer.
AudioEngine* AudioEngine::peekSharedEngine() { return s_engine; }

void AudioEngine::end() {
    delete s_engine;
    s_engine = nullptr;
}

AudioEngine::AudioEngine() {
    ALCdevice* d = nullptr;
    ALCcontext* c = nullptr;
    {
        // The scope ends before the warnings below, which would otherwise be swallowed too.
        QuietStderr quiet;
        d = alcOpenDevice(nullptr);
        c = d != nullptr ? alcCreateContext(d, nullptr) : nullptr;
    }
    if (d == nullptr) {
        sg2d::SGLogWarning("sgaudio: no audio output device; sound is off");
        return;
    }
    if (c == nullptr) {
        sg2d::SGLogWarning("sgaudio: cannot create an audio context; sound is off");
        // Closed here because the destructor returns early when m_context is null.
        alcCloseDevice(d);
        return;
    }
    // Both members are set only once both objects exist, so testing m_context is enough to know
    // whether there is sound.
    m_device = d;
    m_context = c;
    alcMakeContextCurrent(c);
    m_music = std::make_unique<MusicStream>();
}

AudioEngine::~AudioEngine() {
    if (m_context == nullptr) return;
    // The teardown order matters: sources go before the buffers they hold, as OpenAL refuses to
    // delete a buffer in use, then the context, and the device last.
    makeCurrent();
    m_music.reset();
    for (auto& [id, source] : m_effectSources) deleteEffect(id, source);
    m_effectSources.clear();
    for (auto& [path, buffer] : m_effectBuffers) alDeleteBuffers(1, &buffer);
    m_effectBuffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(ctx(m_context));
    alcCloseDevice(dev(m_device));
}

// The gate for the other methods: false means sound is off. It also makes our context current
// again if another one has taken its place.
bool AudioEngine::makeCurrent() {
    if (m_context == nullptr) return false;
    if (alcGetCurrentContext() != ctx(m_context)) alcMakeContextCurrent(ctx(m_context));
    return true;
}

void AudioEngine::preloadBackgroundMusic(const char* path) {
    if (!makeCurrent() || path == nullptr) return;
    // Music is streamed: preloading checks that the file can be decoded.
    if (AudioDecoder::open(path)) m_preloadedMusicPath = path;
}

void AudioEngine::playBackgroundMusic(const char* path, bool loop) {
    if (!makeCurrent() || path == nullptr) return;
    std::unique_ptr<AudioDecoder> d = AudioDecoder::open(path);
    if (!d) {
        // A file that cannot be decoded also ends the music that was playing.
        m_music->stop();
        m_musicPath.clear();
        return;
    }
    if (m_music->start(std::move(d), loop, m_musicVolume))
        m_musicPath = path;
    else
        m_musicPath.clear();
}

void AudioEngine::stopBackgroundMusic() {
    if (!makeCurrent()) return;
    m_music->stop();
    m_musicPath.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    if (makeCurrent()) m_music->pause();
}

void AudioEngine::resumeBackgroundMusic() {
    if (makeCurrent()) m_music->resume();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    // Paused music counts as not playing.
    return makeCurrent() && m_music->isPlaying() && !m_music->isPaused();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Kept even when sound is off, and handed to the stream at each start.
    m_musicVolume = volume;
    if (makeCurrent()) m_music->setGain(volume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    if (!makeCurrent()) return;
    // Sounds from playUncached have an entry in m_ownGains and keep the gain they were started
    // with.
    for (auto& [id, source] : m_effectSources)
        if (m_ownGains.count(id) == 0) alSourcef(source, AL_GAIN, volume);
}

// Returns the cached buffer for a path, decoding the file on first use. 0 means failure; failures
// are not cached, so the next call tries the file again.
unsigned int AudioEngine::effectBuffer(const std::string& path) {
    auto it = m_effectBuffers.find(path);
    if (it != m_effectBuffers.end()) return it->second;
    std::unique_ptr<AudioDecoder> d = AudioDecoder::open(path);
    if (!d) return 0;
    std::vector<int16_t> pcm;
    if (!d->readAll(pcm, kMaxEffectFrames)) {
        sg2d::SGLog("sgaudio: effect %s is empty or too long", path.c_str());
        return 0;
    }
    // Clears any earlier error, so that the check below speaks only for alGenBuffers.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // OpenAL copies the samples, so pcm may go afterwards. The size is in bytes: 1000 stereo
    // frames are 2000 samples, or 4000 bytes.
    alBufferData(buffer, d->getChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), d->getSampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        sg2d::SGLog("sgaudio: cannot load effect %s", path.c_str());
        return 0;
    }
    m_effectBuffers[path] = buffer;
    return buffer;
}

// Frees a source and, for an uncached sound, its buffer. The source lets go of the buffer first,
// since an attached buffer cannot be deleted. The entry in m_effectSources is left for the caller
// to erase, because callers run this while looping over that map.
void AudioEngine::deleteEffect(unsigned int id, unsigned int source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    auto owned = m_ownedBuffers.find(id);
    if (owned != m_ownedBuffers.end()) {
        alDeleteBuffers(1, &owned->second);
        m_ownedBuffers.erase(owned);
    }
    m_ownGains.erase(id);
}

void AudioEngine::reapStoppedEffects() {
    for (auto it = m_effectSources.begin(); it != m_effectSources.end();) {
        ALint state = AL_STOPPED;
        alGetSourcei(it->second, AL_SOURCE_STATE, &state);
        // Paused effects stay, and so do looping ones, which do not reach the stopped state by
        // themselves.
        if (state == AL_STOPPED) {
            deleteEffect(it->first, it->second);
            it = m_effectSources.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned int AudioEngine::startSource(unsigned int buffer, bool loop, float gain) {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // The source sits at the listener's own position, so distance does not weaken the sound
    // wherever the listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_GAIN, gain);
    alSourcePlay(source);
    unsigned int id = m_nextEffectId++;
    // 0 is the failure value, so the counter skips it when it wraps: 4294967295 is followed by 1.
    if (m_nextEffectId == 0) m_nextEffectId = 1;
    m_effectSources[id] = source;
    return id;
}

unsigned int AudioEngine::playUncached(const char* path, float gain) {
    if (!makeCurrent() || path == nullptr) return 0;
    reapStoppedEffects();
    std::unique_ptr<AudioDecoder> d = AudioDecoder::open(path);
    if (!d) return 0;
    std::vector<int16_t> pcm;
    if (!d->readAll(pcm, kMaxEffectFrames)) {
        sg2d::SGLog("sgaudio: sound %s is empty or too long", path);
        return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, d->getChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), d->getSampleRate());
    // startSource returns 0 only before it attaches the buffer, so the buffer can still be deleted
    // below.
    unsigned int id = alGetError() == AL_NO_ERROR ? startSource(buffer, false, gain) : 0;
    if (id == 0) {
        alDeleteBuffers(1, &buffer);
        sg2d::SGLog("sgaudio: cannot play %s", path);
        return 0;
    }
    // From here the buffer belongs to this id, and deleteEffect frees it together with the source.
    m_ownedBuffers[id] = buffer;
    m_ownGains[id] = gain;
    return id;
}

void AudioEngine::stopEffect(unsigned int soundId) {
    if (!makeCurrent()) return;
    auto it = m_effectSources.find(soundId);
    // An id that has already been reaped or stopped is simply ignored.
    if (it == m_effectSources.end()) return;
    deleteEffect(it->first, it->second);
    m_effectSources.erase(it);
}

bool AudioEngine::isEffectActive(unsigned int soundId) {
    if (!makeCurrent()) return false;
    auto it = m_effectSources.find(soundId);
    if (it == m_effectSources.end()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    // Paused counts as active here, whereas isEffectPlaying accepts only a source that is
    // sounding.
    return state == AL_PLAYING || state == AL_PAUSED;
}

unsigned int AudioEngine::playEffect(const char* path, bool loop) {
    if (!makeCurrent() || path == nullptr) return 0;
    // Finished effects give their sources back first, as OpenAL has a limited number of them.
    reapStoppedEffects();
    ALuint buffer = effectBuffer(path);
    if (buffer == 0) return 0;
    unsigned int id = startSource(buffer, loop, m_effectsVolume);
    if (id == 0) sg2d::SGLog("sgaudio: no free source for effect %s", path);
    return id;
}

void AudioEngine::preloadEffect(const char* path) {
    if (makeCurrent() && path != nullptr) effectBuffer(path);
}

void AudioEngine::unloadEffect(const char* path) {
    if (!makeCurrent() || path == nullptr) return;
    auto it = m_effectBuffers.find(path);
    if (it == m_effectBuffers.end()) return;
    // Sources still holding the buffer must let go of it first.
    for (auto s = m_effectSources.begin(); s != m_effectSources.end();) {
        ALint b = 0;
        alGetSourcei(s->second, AL_BUFFER, &b);
        if (static_cast<ALuint>(b) == it->second) {
            deleteEffect(s->first, s->second);
            s = m_effectSources.erase(s);
        } else {
            ++s;
        }
    }
    // Works only after the loop above, as no effect source holds the buffer any more.
    alDeleteBuffers(1, &it->second);
    m_effectBuffers.erase(it);
}

void AudioEngine::pauseAllEffects() {
    if (!makeCurrent()) return;
    for (auto& [id, source] : m_effectSources) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Only playing sources are paused, so resumeAllEffects finds them by their paused state.
        if (state == AL_PLAYING) alSourcePause(source);
    }
}

void AudioEngine::resumeAllEffects() {
    if (!makeCurrent()) return;
    for (auto& [id, source] : m_effectSources) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Playing a stopped source would start it again from the beginning, so only paused ones
        // are resumed.
        if (state == AL_PAUSED) alSourcePlay(source);
    }
}

void AudioEngine::stopAllEffects() {
    if (!makeCurrent()) return;
    // Buffers of uncached sounds go as well; the cached ones stay, so playing those effects again
    // needs no decoding.
    for (auto& [id, source] : m_effectSources) deleteEffect(id, source);
    m_effectSources.clear();
}

int AudioEngine::getActiveEffectCount() {
    if (!makeCurrent()) return 0;
    int n = 0;
    for (auto& [id, source] : m_effectSources) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Effects that have finished but are not yet reaped are still in the map, so its size
        // would be too high.
        if (state == AL_PLAYING || state == AL_PAUSED) ++n;
    }
    return n;
}

bool AudioEngine::isEffectPlaying(unsigned int soundId) {
    if (!makeCurrent()) return false;
    auto it = m_effectSources.find(soundId);
    if (it == m_effectSources.end()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace sgaudio
