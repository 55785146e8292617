// The game's single entry to sound: the current background music number,
// the music and effects switches, the sound file paths of music, tone and
// effect numbers and names, and the preference of a downloaded copy in the
// save area over the bundle's.
//
//   quorvel::SoundController* s = quorvel::SoundController::getInstance(1);
//   s->preloadMusic(3); s->playMusic();            // sound/bg/3.mp3, looping
//   s->playEffectByKind(11);                        // sound/ogg/button.mp3
//
// While the player data's suppression flag is set no music starts and no
// effect or tone plays. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class SoundController {
public:
    // Null unless it exists or create is 1.
    static SoundController* getInstance(int create);
    // Stops the music, ends the audio facade and forgets the controller.
    static void destroyInstance();
    virtual ~SoundController();

    int32_t getMusicId() const { return musicId; }
    uint8_t isMusicOn() const { return musicOn; }
    uint8_t isEffectsOn() const { return effectsOn; }

    void preloadMusic(int32_t number);
    void playMusic();
    void stopMusic();
    void setMusicOn(uint8_t value, bool temporary);
    void setEffectsOn(uint8_t value, bool temporary);
    void setMusicVolume(int percent);
    void setEffectsVolume(int percent);
    void preloadTone(int32_t number);
    unsigned int playTone(int32_t number, bool loop);
    void preloadEffect(const std::string& name);
    unsigned int playEffect(const std::string& name, bool loop);
    // Kinds 0 and 2-19 name an effect; 1 and the rest play nothing.
    unsigned int playEffectByKind(int kind);

    // The save area's copy of a relative sound path when there is one, else
    // the bundle's full path.
    std::string resolveSoundPath(const std::string& relativePath) const;

    static std::string musicPath(int32_t number);
    static std::string tonePath(int32_t number);
    // "sound/ogg/<name>.mp3"; false when the name would leave its directory.
    static bool effectPath(const std::string& name, std::string& out);
    // The effect name of a kind, null for none.
    static const char* effectNameOfKind(int kind);

    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

private:
    SoundController() = default;
    bool suppressed() const;

    int32_t musicId = 0;
    uint8_t musicOn = 1;
    uint8_t effectsOn = 1;
};

}  // namespace quorvel
