// What the sound control asks of the audio facade, as an interface: the
// running game plays through sgaudio::SoundEngine, a test installs a
// recorder and reads back what was asked.
//
//   quorvel::SoundOutput::setInstance(&recorder);  // not owned
//   ...
//   quorvel::SoundOutput::setInstance(nullptr);    // the audio facade again
#pragma once

namespace quorvel {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // The installed output, else the one over sgaudio::SoundEngine.
    static SoundOutput* getInstance();
    static void setInstance(SoundOutput* output);

    virtual void preloadBackgroundMusic(const char* path);
    virtual void playBackgroundMusic(const char* path, bool loop);
    virtual void stopBackgroundMusic();
    virtual void setBackgroundMusicVolume(float volume);
    virtual void setEffectsVolume(float volume);
    virtual unsigned int playEffect(const char* path, bool loop);
    virtual void preloadEffect(const char* path);
    virtual void stopAllEffects();
    // Shuts the audio facade down.
    virtual void end();
};

}  // namespace quorvel
