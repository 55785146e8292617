/*
 * Forwards sound requests to the shared sound engine unless another output is installed.
 * getInstance picks the target at each call, so an install or removal takes effect on the next
 * request made through it.
 */
#include "game/core/SoundOutput.h"

#include "engine/platform/audio/SoundEngine.h"

namespace quorvel {

namespace {
SoundOutput* s_installed = nullptr;
}

SoundOutput* SoundOutput::getInstance() {
    // Built on the first call and kept until the program ends.
    static SoundOutput s_default;
    return s_installed != nullptr ? s_installed : &s_default;
}

void SoundOutput::setInstance(SoundOutput* output) {
    // Only the pointer is kept, so the output must outlive its installation; null brings back the
    // default.
    s_installed = output;
}

void SoundOutput::preloadBackgroundMusic(const char* path) {
    sgaudio::SoundEngine::sharedEngine()->preloadBackgroundMusic(path);
}

void SoundOutput::playBackgroundMusic(const char* path, bool loop) {
    sgaudio::SoundEngine::sharedEngine()->playBackgroundMusic(path, loop);
}

void SoundOutput::stopBackgroundMusic() {
    sgaudio::SoundEngine::sharedEngine()->stopBackgroundMusic(false);
}

void SoundOutput::setBackgroundMusicVolume(float volume) {
    sgaudio::SoundEngine::sharedEngine()->setBackgroundMusicVolume(volume);
}

void SoundOutput::setEffectsVolume(float volume) {
    sgaudio::SoundEngine::sharedEngine()->setEffectsVolume(volume);
}

unsigned int SoundOutput::playEffect(const char* path, bool loop) {
    return sgaudio::SoundEngine::sharedEngine()->playEffect(path, loop);
}

void SoundOutput::preloadEffect(const char* path) {
    sgaudio::SoundEngine::sharedEngine()->preloadEffect(path);
}

void SoundOutput::stopAllEffects() {
    sgaudio::SoundEngine::sharedEngine()->stopAllEffects();
}

void SoundOutput::end() {
    // A static call, unlike the others, so no engine instance is requested just to shut it down.
    sgaudio::SoundEngine::end();
}

}  // namespace quorvel
