/*
 * Turns music, tone and effect numbers or names into file paths and passes them to SoundOutput,
 * which does the playing. Play calls first check the suppression flag and the matching switch,
 * then build a relative path and resolve it to a full one. The music number is shared state:
 * preloadMusic sets it and playMusic reads it, so preloadMusic has to come first. Play calls for
 * tones and effects return 0 when a check stops them.
 */
#include "game/core/SoundController.h"

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "game/core/SoundOutput.h"
#include "game/core/UserData.h"

namespace quorvel {

namespace {

SoundController* s_controller = nullptr;

// Indexed by effect kind, so the order is fixed: button is kind 11 and item2 is kind 19.
const char* const kEffectNames[20] = {
    "lvup",     "",          "mail",       "undercard", "repair",     "soul",      "privatechat",
    "bossattack", "bossdead", "bosslaugh", "close",     "button",     "draginbag", "getitem",
    "getride",  "getsoul",   "accepttask", "finishtask", "item1",     "item2",
};

}  // namespace

SoundController* SoundController::getInstance(int create) {
    // Only the exact value 1 creates; another nonzero value just returns the current pointer.
    if (s_controller == nullptr && create == 1) {
        s_controller = new SoundController();
    }
    return s_controller;
}

void SoundController::destroyInstance() {
    // The destructor clears s_controller, so a later getInstance(1) builds a fresh one; deleting
    // null does nothing.
    delete s_controller;
}

SoundController::~SoundController() {
    stopMusic();
    SoundOutput::getInstance()->end();
    if (s_controller == this) {
        s_controller = nullptr;
    }
}

bool SoundController::suppressed() const {
    // Without a player store nothing counts as suppressed, so sound can play before one exists.
    return g_userData != nullptr && g_userData->sceneFlags().musicSuppressed != 0;
}

std::string SoundController::musicPath(int32_t number) {
    return "sound/bg/" + std::to_string(number) + ".mp3";
}

std::string SoundController::tonePath(int32_t number) {
    return "sound/tone/" + std::to_string(number) + ".mp3";
}

bool SoundController::effectPath(const std::string& name, std::string& out) {
    return qv::safeJoinPath("sound/ogg/", name + ".mp3", out);
}

const char* SoundController::effectNameOfKind(int kind) {
    if (kind < 0 || kind > 19 || kind == 1) {
        return nullptr;
    }
    return kEffectNames[kind];
}

std::string SoundController::resolveSoundPath(const std::string& relativePath) const {
    // Only the save area is checked here; a file missing there goes straight to the engine's own
    // lookup.
    if (qv::FileControl::exists(relativePath, qv::FileControl::kSave)) {
        std::string full;
        qv::FileControl::getSavePath(full, relativePath.c_str());
        return full;
    }
    return sg2d::SGFileUtils::sharedFileUtils()->fullPathForFilename(relativePath.c_str());
}

void SoundController::preloadMusic(int32_t number) {
    // Stored even for 0, which makes later playMusic calls return at once; music already playing
    // is not stopped here.
    musicId = number;
    if (number != 0) {
        SoundOutput::getInstance()->preloadBackgroundMusic(resolveSoundPath(musicPath(number)).c_str());
    }
}

void SoundController::playMusic() {
    if (suppressed() || musicOn == 0 || musicId == 0) {
        return;
    }
    SoundOutput::getInstance()->playBackgroundMusic(resolveSoundPath(musicPath(musicId)).c_str(), true);
}

void SoundController::stopMusic() {
    SoundOutput::getInstance()->stopBackgroundMusic();
}

void SoundController::setMusicOn(uint8_t value, bool temporary) {
    if (value == musicOn) {
        return;
    }
    // Stored before playMusic runs, since that returns early while musicOn is 0.
    if (!temporary) {
        musicOn = value;
    }
    if (value == 1) {
        playMusic();
    } else {
        stopMusic();
    }
}

void SoundController::setEffectsOn(uint8_t value, bool temporary) {
    if (!temporary) {
        effectsOn = value;
    }
    // Cuts effects already sounding; the switch alone only blocks new ones.
    if (value == 0) {
        SoundOutput::getInstance()->stopAllEffects();
    }
}

void SoundController::setMusicVolume(int percent) {
    // The output takes a fraction: 75 percent is passed as 0.75.
    SoundOutput::getInstance()->setBackgroundMusicVolume(static_cast<float>(percent) / 100.0f);
}

void SoundController::setEffectsVolume(int percent) {
    SoundOutput::getInstance()->setEffectsVolume(static_cast<float>(percent) / 100.0f);
}

void SoundController::preloadTone(int32_t number) {
    if (number != 0) {
        SoundOutput::getInstance()->preloadEffect(resolveSoundPath(tonePath(number)).c_str());
    }
}

unsigned int SoundController::playTone(int32_t number, bool loop) {
    if (suppressed() || effectsOn == 0 || number == 0) {
        return 0;
    }
    const std::string relative = tonePath(number);
    // Checked in both places, so a tone number without a file ends quietly with 0.
    if (!qv::FileControl::exists(relative, qv::FileControl::kBundle | qv::FileControl::kSave)) {
        return 0;
    }
    return SoundOutput::getInstance()->playEffect(resolveSoundPath(relative).c_str(), loop);
}

void SoundController::preloadEffect(const std::string& name) {
    std::string relative;
    if (effectPath(name, relative)) {
        SoundOutput::getInstance()->preloadEffect(resolveSoundPath(relative).c_str());
    }
}

unsigned int SoundController::playEffect(const std::string& name, bool loop) {
    if (suppressed() || effectsOn == 0) {
        return 0;
    }
    std::string relative;
    if (!effectPath(name, relative)) {
        return 0;
    }
    return SoundOutput::getInstance()->playEffect(resolveSoundPath(relative).c_str(), loop);
}

unsigned int SoundController::playEffectByKind(int kind) {
    const char* effect = effectNameOfKind(kind);
    // The null test has to come before playEffect, whose std::string parameter cannot be built
    // from null.
    if (effect == nullptr || suppressed() || effectsOn == 0) {
        return 0;
    }
    return playEffect(effect, false);
}

}  // namespace quorvel
