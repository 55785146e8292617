// A creature on the map that the server drives: the map layer gives it a
// picture, a name and stats and then feeds it steps (walk, walk and stop,
// place, attack or skill) that it plays out in order. Pets and the
// tutorial's scripted monsters reuse its tick, steps and animation rules.
//
//   Monster* m = Monster::create();
//   m->setActor(1203, 0, 0, 85.0f);
//   m->addAction(step);              // cells, direction in the low two bits
//
// Template 228265 changes its picture with its health, by the stages of
// "diffdisplay.ini". Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/UnitSprite.h"

namespace qv {
class IniSimpleToolA;
}

namespace quorvel {

class MoveRecord;

class Monster : public UnitSprite {
public:
    static constexpr int32_t kStagedTemplate = 228265;
    static constexpr int kPictureTag = 2;

    struct HealthStage {
        int32_t minHP = 0;
        int32_t maxHP = 0;
        int32_t index = 0;
        std::string fileID;
        std::string show;
    };

    Monster();
    ~Monster() override;
    static Monster* create();

    void update(float dt) override;
    bool init() override;
    void onExit() override;
    void showHeadInfo(int show) override;
    void setSelected(int on) override;
    void fadeIn() override;
    void playIdle() override;
    void fireSkill(int alt) override;
    void setSkillDisplay(const SkillDisplay& d, int skillValue, Unit* target) override;
    void clearCast() override {}
    void setDirection(int d) override;
    void playAttack() override;
    void cancelSkill() override {}
    void die() override;
    virtual void setAnimState(int s);
    virtual void moveStep(float dt);
    virtual void setActor(int actorId, int a, int b, float c);
    virtual void processSteps();
    virtual size_t stepBacklogLimit() { return 6; }

    void setMoving(int direction, int moving);
    const std::string& getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    void setExtraName(const std::string& v) { extraName = v; }
    const std::string& getExtraName() const { return extraName; }
    void setTemplateId(int32_t v) { templateId = v; }
    int32_t getTemplateId() const { return templateId; }
    int getAnimState() const { return animState; }
    // Values of the server's monster record, kept for the touch rules and
    // handed on unchanged otherwise.
    void setInteraction(uint8_t v) { interaction = v; }
    uint8_t getInteraction() const { return interaction; }
    void setKindByte(uint8_t v) { kindByte = v; }
    uint8_t getKindByte() const { return kindByte; }
    void setRecordValues(uint32_t a, uint8_t b, uint16_t c) {
        valueA = a;
        byteB = b;
        valueC = c;
    }
    // The soul the record's last three values carry: its id (0: none), its
    // level and its icon number.
    uint32_t getSoulId() const { return valueA; }
    uint8_t getSoulLevel() const { return byteB; }
    uint16_t getSoulIcon() const { return valueC; }
    // The record's grade: 3 is a boss.
    uint8_t getGrade() const { return kindByte; }
    void setEntryValue(uint16_t v) { entryValue = v; }
    int isDead() const { return dead; }
    MoveRecord* getMotion() const { return motion; }
    const HealthStage* getHealthStage() const { return healthStage >= 0 ? &healthStages[size_t(healthStage)] : nullptr; }
    const std::vector<HealthStage>& getHealthStages() const { return healthStages; }

    // The animation of state s facing d (negative: mirrored).
    static int animationFor(int state, int direction);
    // Health in percent for the stage recheck: 0 only at hp 0.
    static int32_t healthPercent(int32_t hp, int32_t maxHp);
    // Reads the stages of a loaded diffdisplay.ini; unsafe file names are left out.
    static std::vector<HealthStage> readHealthStages(qv::IniSimpleToolA& ini);

protected:
    // The step queue's reset and death (UnitSprite::queueHead).
    void standAfterReset() override;
    void haltOnDeath() override;

    int findStage() const;
    void showStage(int stage);
    void recheckStage();
    void playDisplaySound(const SkillDisplay& d);
    float pictureTop() const;

    int32_t templateId = 0;
    MoveRecord* motion = nullptr;
    int16_t animState = 0;
    std::string name;
    std::string extraName;
    int healthStage = -1;
    uint8_t interaction = 0;
    uint8_t kindByte = 0;
    uint32_t valueA = 0;
    uint8_t byteB = 0;
    uint16_t valueC = 0;
    uint16_t entryValue = 0;
    std::vector<HealthStage> healthStages;
};

}  // namespace quorvel
