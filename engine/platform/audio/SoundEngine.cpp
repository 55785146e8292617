#include "engine/platform/audio/SoundEngine.h"

#include <string>

#include "engine/platform/SGFileUtils.h"
#include "engine/platform/audio/AudioEngine.h"

namespace sgaudio {

namespace {
SoundEngine* s_soundEngine = nullptr;

std::string fullPath(const char* name) {
    return sg2d::SGFileUtils::sharedFileUtils()->fullPathForFilename(name != nullptr ? name : "");
}

// NaN counts as below 0.
float clampVolume(float v) {
    if (v >= 1.0f) return 1.0f;
    if (v >= 0.0f) return v;
    return 0.0f;
}
}  // namespace

SoundEngine* SoundEngine::sharedEngine() {
    if (s_soundEngine == nullptr) s_soundEngine = new SoundEngine();
    return s_soundEngine;
}

void SoundEngine::end() {
    delete s_soundEngine;
    s_soundEngine = nullptr;
    AudioEngine::end();
}

uint32_t SoundEngine::getClassTypeInfo() { return sg2d::sgTypeNameHash("N7sgaudio11SoundEngineE"); }

void SoundEngine::preloadBackgroundMusic(const char* pszFilePath) {
    AudioEngine::sharedEngine()->preloadBackgroundMusic(fullPath(pszFilePath).c_str());
}

void SoundEngine::playBackgroundMusic(const char* pszFilePath, bool bLoop) {
    AudioEngine::sharedEngine()->playBackgroundMusic(fullPath(pszFilePath).c_str(), bLoop);
}

void SoundEngine::stopBackgroundMusic(bool) { AudioEngine::sharedEngine()->stopBackgroundMusic(); }

void SoundEngine::pauseBackgroundMusic() { AudioEngine::sharedEngine()->pauseBackgroundMusic(); }

void SoundEngine::resumeBackgroundMusic() { AudioEngine::sharedEngine()->resumeBackgroundMusic(); }

void SoundEngine::setBackgroundMusicVolume(float volume) {
    AudioEngine::sharedEngine()->setBackgroundMusicVolume(clampVolume(volume));
}

void SoundEngine::setEffectsVolume(float volume) {
    AudioEngine::sharedEngine()->setEffectsVolume(clampVolume(volume));
}

unsigned int SoundEngine::playEffect(const char* pszFilePath, bool bLoop) {
    return AudioEngine::sharedEngine()->playEffect(fullPath(pszFilePath).c_str(), bLoop);
}

void SoundEngine::preloadEffect(const char* pszFilePath) {
    AudioEngine::sharedEngine()->preloadEffect(fullPath(pszFilePath).c_str());
}

void SoundEngine::pauseAllEffects() { AudioEngine::sharedEngine()->pauseAllEffects(); }

void SoundEngine::resumeAllEffects() { AudioEngine::sharedEngine()->resumeAllEffects(); }

void SoundEngine::stopAllEffects() { AudioEngine::sharedEngine()->stopAllEffects(); }

}  // namespace sgaudio
