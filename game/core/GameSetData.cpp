/*
 * Keeps one process-wide settings object in step with a small fixed-layout file, the sound control
 * and the particle switch. The first getInstance() creates the object and loads it, and load()
 * passes each sound value on as it is read. Setters change the object and the live systems but not
 * the file, so a change outlasts the process only after save(). load() and save() share one byte
 * layout and must change together. The particle switch and its hook live outside the object, so
 * they survive destroyInstance().
 */
#include "game/core/GameSetData.h"

#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "game/core/DocumentsRoot.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"

namespace quorvel {

namespace {

GameSetData* s_settings = nullptr;
void (*s_particleHook)(bool) = nullptr;
bool s_particleDraw = true;

int16_t le16(const uint8_t* at) {
    return static_cast<int16_t>(at[0] | (at[1] << 8));
}

int32_t le32(const uint8_t* at) {
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more never
    // shifts into a signed int's sign bit.
    return static_cast<int32_t>(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 |
                                uint32_t(at[3]) << 24);
}

}  // namespace

GameSetData* GameSetData::getInstance() {
    if (s_settings == nullptr) {
        // The pointer is stored before load() runs, so a call to getInstance() made during loading
        // finds this object instead of creating a second one.
        s_settings = new GameSetData();
        s_settings->load();
    }
    return s_settings;
}

GameSetData* GameSetData::peekInstance() {
    return s_settings;
}

void GameSetData::destroyInstance() {
    delete s_settings;
}

GameSetData::~GameSetData() {
    // Clearing the pointer here lets the next getInstance() build and load a new object after
    // destroyInstance(), and keeps peekInstance() from returning a deleted one.
    if (s_settings == this) {
        s_settings = nullptr;
    }
}

// Installing a hook does not call it. Whoever installs one must read isParticleDrawEnabled() to
// pick up a value that was set earlier.
void GameSetData::setParticleDrawHook(void (*hook)(bool)) {
    s_particleHook = hook;
}

bool GameSetData::isParticleDrawEnabled() {
    return s_particleDraw;
}

void GameSetData::setParticleDraw(bool enabled) {
    s_particleDraw = enabled;
    if (s_particleHook != nullptr) {
        s_particleHook(enabled);
    }
}

void GameSetData::load() {
    DocumentsRoot root;
    SoundController* sound = SoundController::getInstance(1);
    std::unique_ptr<qv::FileControl> file(qv::FileControl::create(kFileName, "rb", qv::FileControl::kSave, 1));
    if (!file) {
        sg2d::SGLogDebug("GameSetData: loading gameset null");
        musicOn = 1;
        sound->setMusicOn(1, false);
        musicVolume = effectsVolume = 50;
        sound->setMusicVolume(50);
        sound->setEffectsVolume(50);
        effectsOn = 1;
        sound->setEffectsOn(1, false);
        showNames = teamAutoReply = reservedFlagA = 1;
        displayLevel = 0;
        setParticleDraw(true);
        cardFlipOption = 0;
        reservedFlagB = 1;
        refuseInvites = 0;
        return;
    }
    sg2d::SGLog("GameSetData: loading gameset");
    uint8_t bytes[kFileSize] = {};
    const int got = file->read(bytes, kFileSize);
    const int have = got < 0 ? 0 : got;
    // From here on `have` is the count of valid bytes, with a failed read counted as 0, and each
    // field checks its own offset against it.
    if (have < kFileSize) {
        sg2d::SGLog("GameSetData: %s holds %d of %d bytes, the rest keep their defaults", kFileName, have,
                    kFileSize);
    }
    // A field past the end of a short file keeps its default.
    auto flagAt = [&](int offset, uint8_t& field) {
        // Only a stored 1 means on; any other byte, such as 2, reads as 0.
        if (offset < have) field = bytes[offset] == 1 ? 1 : 0;
    };
    flagAt(0, musicOn);
    sound->setMusicOn(musicOn, false);
    if (have >= 3) {
        musicVolume = le16(bytes + 1);
    }
    sound->setMusicVolume(musicVolume);
    musicVolume = 50;
    sound->setMusicVolume(50);
    flagAt(3, effectsOn);
    sound->setEffectsOn(effectsOn, false);
    if (have >= 6) {
        effectsVolume = le16(bytes + 4);
    }
    sound->setEffectsVolume(effectsVolume);
    effectsVolume = 50;
    sound->setEffectsVolume(50);
    flagAt(6, showNames);
    flagAt(7, teamAutoReply);
    flagAt(8, reservedFlagA);
    if (have >= 13) {
        displayLevel = le32(bytes + 9);
    }
    setParticleDraw(displayLevel == 0);
    flagAt(13, cardFlipOption);
    flagAt(14, refuseInvites);
    // Offset 15 is written from checkbox8Option and not read back.
    flagAt(16, reservedFlagB);
}

// The byte order is the one load() reads: music volume at 1-2, effects volume at 4-5, display
// level at 9-12, low byte first. A new field belongs at the end with a larger kFileSize, or the
// offsets of older files shift.
bool GameSetData::save() {
    DocumentsRoot root;
    const int32_t level = getDisplayLevel();
    const uint8_t bytes[kFileSize] = {
        musicOn,
        uint8_t(musicVolume),
        uint8_t(uint16_t(musicVolume) >> 8),
        effectsOn,
        uint8_t(effectsVolume),
        uint8_t(uint16_t(effectsVolume) >> 8),
        showNames,
        teamAutoReply,
        reservedFlagA,
        uint8_t(level),
        uint8_t(uint32_t(level) >> 8),
        uint8_t(uint32_t(level) >> 16),
        uint8_t(uint32_t(level) >> 24),
        cardFlipOption,
        refuseInvites,
        checkbox8Option,
        reservedFlagB,
    };
    // Never rewritten in place: a kill or a full disk mid-save keeps the last file.
    if (!qv::FileControl::saveFile(kFileName, bytes, kFileSize)) {
        sg2d::SGLogWarning("GameSetData: %s cannot be written, settings kept in memory only", kFileName);
        return false;
    }
    return true;
}

// A temporary change reaches the sound control but leaves the stored field alone, so a later
// save() still writes the player's own choice.
void GameSetData::setMusicOn(uint8_t value, bool temporary) {
    if (!temporary) {
        musicOn = value;
    }
    SoundController::getInstance(1)->setMusicOn(value, temporary);
}

void GameSetData::setEffectsOn(uint8_t value, bool temporary) {
    if (!temporary) {
        effectsOn = value;
    }
    SoundController::getInstance(1)->setEffectsOn(value, temporary);
}

int32_t GameSetData::getDisplayLevel() const {
    if (g_userData != nullptr && g_userData->sceneFlags().displayLevelForced != 0) {
        return g_userData->sceneFlags().forcedDisplayLevel;
    }
    return displayLevel;
}

// The particle switch follows the value passed in, even when it is temporary and getDisplayLevel()
// goes on returning the stored level.
void GameSetData::setDisplayLevel(int32_t value, bool temporary) {
    if (!temporary) {
        displayLevel = value;
    }
    setParticleDraw(value == 0);
}

}  // namespace quorvel
