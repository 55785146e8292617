// The player's device-local settings: music and effects switches, their
// volumes, name labels, display level and a few screen flags, kept in the
// 17-byte file "gameset.dat" of the save area (Documents). Loading pushes the
// sound switches and volumes into the sound control; both volumes always end
// at 50 percent.
//
//   quorvel::GameSetData* s = quorvel::GameSetData::getInstance();
//   s->setMusicOn(0, false);
//   s->save();
//   quorvel::GameSetData::destroyInstance();   // the next reader loads the file again
//
// Main thread only.
#pragma once

#include <cstdint>

namespace quorvel {

class GameSetData {
public:
    static constexpr int kFileSize = 17;
    static constexpr const char* kFileName = "gameset.dat";

    static GameSetData* getInstance();
    static GameSetData* peekInstance();
    static void destroyInstance();
    virtual ~GameSetData();

    void load();
    // False (and the settings stay in memory only) when the file cannot be written.
    bool save();

    uint8_t isMusicOn() const { return musicOn; }
    void setMusicOn(uint8_t value, bool temporary);
    uint8_t isEffectsOn() const { return effectsOn; }
    void setEffectsOn(uint8_t value, bool temporary);
    uint8_t isShowNames() const { return showNames; }
    void setShowNames(uint8_t v) { showNames = v; }
    uint8_t isTeamAutoReply() const { return teamAutoReply; }
    void setTeamAutoReply(uint8_t v) { teamAutoReply = v; }
    uint8_t getCardFlipOption() const { return cardFlipOption; }
    void setCardFlipOption(uint8_t v) { cardFlipOption = v; }
    uint8_t isRefuseInvites() const { return refuseInvites; }
    void setRefuseInvites(uint8_t v) { refuseInvites = v; }
    // The player data's override while it is set, else the stored level.
    int32_t getDisplayLevel() const;
    void setDisplayLevel(int32_t value, bool temporary);
    uint8_t getCheckbox8Option() const { return checkbox8Option; }
    void setCheckbox8Option(uint8_t) {}
    int16_t getMusicVolume() const { return musicVolume; }
    int16_t getEffectsVolume() const { return effectsVolume; }

    // The process-wide particle-drawing switch that display level 0 turns on.
    // The particle system installs its own setter; until then the value is
    // only kept here.
    static void setParticleDrawHook(void (*hook)(bool));
    static bool isParticleDrawEnabled();

    GameSetData(const GameSetData&) = delete;
    GameSetData& operator=(const GameSetData&) = delete;

private:
    GameSetData() = default;
    static void setParticleDraw(bool enabled);

    uint8_t musicOn = 1;
    int16_t musicVolume = 50;
    int16_t effectsVolume = 50;
    uint8_t effectsOn = 1;
    uint8_t showNames = 1;
    uint8_t reservedFlagA = 1;
    uint8_t teamAutoReply = 1;
    int32_t displayLevel = 0;
    uint8_t cardFlipOption = 0;
    uint8_t reservedFlagB = 1;
    uint8_t refuseInvites = 0;
    uint8_t checkbox8Option = 0;
};

}  // namespace quorvel
