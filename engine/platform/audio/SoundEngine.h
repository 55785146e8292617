// The game's one door to sound: background music (one stream at a time) and
// sound effects. A thin singleton that resolves each file name through the
// file utilities and hands the full path to the platform audio engine.
//
//   sgaudio::SoundEngine::sharedEngine()->playBackgroundMusic("music/town.mp3", true);
//   unsigned int id = sgaudio::SoundEngine::sharedEngine()->playEffect("sfx/hit.wav", false);
//   sgaudio::SoundEngine::end();   // at shut-down: also shuts the audio engine down
//
// Main thread only.
#pragma once

#include "engine/base/SGObject.h"

namespace sgaudio {

using TypeInfo = sg2d::TypeInfo;

class SoundEngine : public TypeInfo {
public:
    static SoundEngine* sharedEngine();
    static void end();

    uint32_t getClassTypeInfo() override;

    void preloadBackgroundMusic(const char* pszFilePath);
    void playBackgroundMusic(const char* pszFilePath, bool bLoop = false);
    // The flag is ignored.
    void stopBackgroundMusic(bool bReleaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    unsigned int playEffect(const char* pszFilePath, bool bLoop = false);
    void preloadEffect(const char* pszFilePath);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

private:
    SoundEngine() = default;
};

}  // namespace sgaudio
