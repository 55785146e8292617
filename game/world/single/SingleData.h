// The prologue's script (new_player/singleconfig.xml, kept parsed by the
// account data): its monster definitions and placements, its NPCs and the
// ordered steps the step driver plays. Every value is read as the engine
// reads integers (absent 0, malformed -1) and kept in its record's width.
//
//   quorvel::SingleData data;
//   data.read(quorvel::g_userData->getSingleConfig());
//   for (const auto& step : data.steps) ... step->type ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {
class XMLNode;
}

namespace quorvel {

class Monster;

// Step types, in the order their element names are matched.
enum TutorialStepType : uint8_t {
    kStepBlackScreen = 1, kStepDialog, kStepCloseBlackScreen, kStepTouchWheelTeach, kStepMoveTo, kStepAutoMove,
    kStepMonster, kStepAttackTeach, kStepAttackMonster, kStepSkill, kStepCamera, kStepRestoreCamera,
    kStepUnlockSoulSkill, kStepUseSoulTeach, kStepWait, kStepOver, kStepRemoveMonster, kStepRemoveHorse,
    kStepBinfo, kStepArrow, kStepRemoveArrow, kStepMonsterMove,
};

struct TutorialPoint {
    float x = 0, y = 0;
};

struct TutorialRect {
    float x = 0, y = 0, width = 0, height = 0;  // cells
};

struct TutorialDialogLine {
    std::string text;
    bool playerSide = false;  // spoken by the own player, shown on the left
    int32_t icon = 0;         // the other speaker's portrait
};

struct TutorialDialog {
    int16_t count = 0;
    std::vector<TutorialDialogLine> lines;
};

struct TutorialAutoMove {
    uint8_t unitNumber = 0;  // 0 the own player, else a monster number
    TutorialPoint target;    // cell
    uint8_t facing = 0;
    bool removeOnArrival = false;
    bool noWait = false;
};

struct TutorialSpawnEntry {
    int16_t number = 0;
    int16_t x = 0, y = 0;
    uint8_t facing = 0;
    bool reborn = false;
    bool patrol = false;
    int16_t anim = 0;
    int16_t sound = 0;
};

struct TutorialMonsterSpawn {
    int16_t count = 0;
    bool enableMove = false;
    std::vector<TutorialSpawnEntry> entries;
};

struct TutorialSkillShow {
    int32_t kind = 0;         // 1 attack on the player, 2 flash and shake, 3 effects at points, 4 effect on a unit
    int16_t unitNumber = 0;   // -1 the own player (kind 4)
    std::string effectName;
    std::string effectId;
    std::vector<TutorialPoint> points;  // map units
    float duration = 0;
};

struct TutorialCamera {
    int8_t target = 0;       // 0 the own player, 1..127 a monster number, negative a fixed point
    TutorialPoint point;     // map units; -1 on an axis keeps the player's
    int16_t speed = 0;       // map units per frame; 0 jumps
    bool noWait = false;
};

struct TutorialStep {
    uint8_t type = 0;
    float time = 0;
    int32_t value = 0;
    int32_t id = 0;
    std::unique_ptr<TutorialDialog> dialog;
    std::unique_ptr<std::vector<TutorialRect>> moveRegions;
    std::unique_ptr<TutorialAutoMove> autoMove;
    std::unique_ptr<TutorialMonsterSpawn> monsterSpawn;
    std::unique_ptr<TutorialSkillShow> skillShow;
    std::unique_ptr<TutorialCamera> camera;
};

struct TutorialMonsterSkill {
    int32_t min = 0, max = 0, range = 0;
    float elapsed = 0;
    float ct = 0;
    int32_t cet = 0, se = 0, anim = 0, mp = 0, sound = 0;
};

struct TutorialMonsterDef {
    std::string name;
    std::string extraName;
    uint8_t level = 0;
    uint16_t pic = 0, ani = 0, speed = 0;
    uint8_t rank = 1;
    int32_t hp = 0, mp = 0;
    uint16_t shadow = 0;
    uint16_t wanderRange = 0, aggroRange = 0, attackRange = 0, attackInterval = 0, soulPoints = 0;
    bool boss = false;
    int16_t attackMin = 0, attackMax = 0;
};

// One mlist entry: the unit it is to become (its position is its number).
struct TutorialMonsterPlacement {
    int32_t unitNumber = 0;  // id + 1000
    int32_t type = 0;        // md number; outside 1..defs it builds nothing
    std::vector<TutorialMonsterSkill> skills;
};

struct TutorialNpcPlacement {
    int32_t npcId = 0;
    int32_t unitNumber = 0;  // id + 100
    TutorialPoint position;  // the cell's centre, map units
    uint16_t pic = 0, anim = 0, shadow = 0;
    std::string name;
};

class SingleData {
public:
    SingleData() = default;
    virtual ~SingleData() = default;
    SingleData(const SingleData&) = delete;
    SingleData& operator=(const SingleData&) = delete;

    // md, mlist, nlist and guide of `root` (the account data's script when
    // null); a missing section reads as empty. Once.
    void read(qv::XMLNode* root = nullptr);

    // The monster of mlist position n (1-based); null outside 1..count or
    // where that position built no monster.
    Monster* getMonster(int n) const;
    std::vector<Monster*> getMonsters() const { return monsters; }
    // Puts the unit built for position n (1-based) in its place.
    void setMonster(int n, Monster* monster);

    const TutorialMonsterDef* getMonsterDef(int type) const;

    // Gives the running world's SingleUser its profession's soul skill in
    // quick slot 21 (id 998), its damage and effect, and an empty soul of
    // the skill's "power"; false when the script or the player lacks it.
    bool unlockSoulSkill();

    std::vector<std::unique_ptr<TutorialStep>> steps;
    // One per mlist entry; the world owns the units.
    std::vector<Monster*> monsters;
    std::vector<std::unique_ptr<TutorialMonsterDef>> monsterDefs;
    std::vector<TutorialMonsterPlacement> placements;
    std::vector<TutorialNpcPlacement> npcs;

    // The step type of a guide element's name (exact case); 0 for none.
    static uint8_t stepTypeOf(const std::string& name);
    // The monster skill named `name` in root's mskilllist; false when absent.
    static bool readMonsterSkill(qv::XMLNode* root, const std::string& name, TutorialMonsterSkill& out);

private:
    void readStep(qv::XMLNode* element, uint8_t type);

    // The script read (kept by the account data while the prologue runs).
    qv::XMLNode* script = nullptr;
};

}  // namespace quorvel
