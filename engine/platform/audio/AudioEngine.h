// The platform audio engine under the sound facade: one OpenAL-soft output
// device, one streamed background-music source and any number of effect
// sources playing decoded, cached buffers.
//
//   sgaudio::AudioEngine* e = sgaudio::AudioEngine::sharedEngine();
//   unsigned int id = e->playEffect("/full/path/hit.wav", false);   // 0: not played
//   e->playBackgroundMusic("/full/path/town.mp3", true);
//   sgaudio::AudioEngine::end();   // closes the device
//
// When no output device can be opened the engine logs it once and every call
// does nothing (effects give the id 0), so a machine without sound still
// runs the game. Main thread only; the music refill thread is internal.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace sgaudio {

class MusicStream;

class AudioEngine {
public:
    static AudioEngine* sharedEngine();
    // The shared instance when it exists, without creating it.
    static AudioEngine* peekSharedEngine();
    // Stops everything, frees every source and buffer and closes the device.
    static void end();

    void preloadBackgroundMusic(const char* path);
    void playBackgroundMusic(const char* path, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    const std::string& getBackgroundMusicPath() const { return m_musicPath; }

    // Volumes are 0..1 (the facade clamps).
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    // A new non-zero id per effect played; 0 when it could not be played.
    unsigned int playEffect(const char* path, bool loop);
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // A one-off sound decoded afresh (the file may change between calls),
    // at its own gain, not the effects volume; its buffer goes with it.
    // Paused and resumed with the effects. 0 when it could not be played.
    unsigned int playUncached(const char* path, float gain);
    void stopEffect(unsigned int soundId);

    // Effects that are playing or paused now.
    int getActiveEffectCount();
    bool isEffectPlaying(unsigned int soundId);
    // Playing or paused.
    bool isEffectActive(unsigned int soundId);
    bool hasOutputDevice() const { return m_context != nullptr; }

private:
    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool makeCurrent();
    // The cached buffer of the file, decoded on first use; 0 on failure.
    unsigned int effectBuffer(const std::string& path);
    // Frees the sources of effects that have finished.
    void reapStoppedEffects();
    void deleteEffect(unsigned int id, unsigned int source);
    unsigned int startSource(unsigned int buffer, bool loop, float gain);

    void* m_device = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<MusicStream> m_music;
    std::string m_musicPath;
    std::string m_preloadedMusicPath;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    unsigned int m_nextEffectId = 1;
    std::map<std::string, unsigned int> m_effectBuffers;
    std::map<unsigned int, unsigned int> m_effectSources;  // id -> source
    std::map<unsigned int, unsigned int> m_ownedBuffers;   // id -> buffer of an uncached sound
    std::map<unsigned int, float> m_ownGains;              // id -> gain kept by an uncached sound
};

}  // namespace sgaudio
