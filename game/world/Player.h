// Every human-shaped character: other players, robots, the local player, the
// tutorial's scripted players and the preview copies in windows. It draws an
// avatar of nine layered pictures (body, legs, head, two fashion layers,
// weapon, two horse halves, shield) from 18 appearance part ids with default
// looks by gender, class and job-change stage; it rides, walks along a
// heading, replays the action packs the server reports, casts and fires
// skills, shows coloured head labels, dies and revives, and carries
// particle effects under the global limit.
//
//   Player* p = Player::create();
//   p->setGender(1);
//   p->loadDefaultAppearance(1, 24);
//   p->resetAppearance();
//   p->addAction(pack);              // played on the next tick
//
// The avatar container (tag 2) stays hidden until layers 0, 1 and 2 (and the
// other layers in use) have their pictures. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/WeakTarget.h"
#include "game/world/LoadResutlListener.h"
#include "game/world/UnitSprite.h"

namespace quorvel {

class ChangeEquipListener;
class MoveRecord;
class ParticleManage;
class SpriteExt1;

// A WeakTarget so that the windows mirroring a player (RoleShow) can hold
// it without keeping it alive.
class Player : public UnitSprite, public LoadResutlListener, public ui::WeakTarget {
public:
    static constexpr int kLayerCount = 9;
    static constexpr int kPartCount = 18;
    static constexpr int kAvatarTag = 2;
    static constexpr int kDeathTag = 3;
    static constexpr int kAttackEffectTag = 100;
    static constexpr int kSnowBattleScene = 16;
    static constexpr int kBodyEffectTag = 101;
    // The third and fourth labels over a player, below the name and title.
    static constexpr int kTextCTag = 21;
    static constexpr int kTextDTag = 23;
    // Avatar states: 0 none, kInAvatarForm the avatar form, any other value
    // has an avatar in the normal form.
    static constexpr uint8_t kInAvatarForm = 2;

    Player();
    ~Player() override;
    static Player* create();

    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void visit() override;
    void showHeadInfo(int show) override;
    int isLoaded() override;
    void setSelected(int selected) override;
    void fadeIn() override;

    void playIdle() override;
    void fireSkill(int fireKind) override;
    void clearCast() override;
    void setDirection(int d) override;
    void playAttack() override;
    void reorderEffects() override;
    void cancelSkill() override;
    void die() override;
    void revive() override;
    void onHit(int reaction) override;

    void onLoadResult(int loaded, int reserved) override;
    void onSpriteSetting(const std::string& key, const std::string& value) override;

    virtual int canMove() { return 1; }
    virtual void setWeapon(int id);
    virtual void setAction(int action);
    virtual int32_t getInfoValue() { return infoValue; }
    virtual void setInfoValue(int32_t v) { infoValue = v; }
    virtual uint8_t getNation() { return nation; }
    virtual void setNation(uint8_t v) { nation = v; }
    virtual uint8_t getGender() { return gender; }
    virtual void setGender(uint8_t v) { gender = v > 1 ? 1 : v; }
    virtual uint8_t getProfession() { return profession; }
    virtual void setProfession(uint8_t v) { profession = v; }
    virtual uint8_t getFlagA() { return flagA; }
    virtual void setFlagA(uint8_t v) { flagA = v; }
    virtual uint8_t getTitleKind() { return titleKind; }
    virtual void setTitleKind(uint8_t v) { titleKind = v; }
    virtual const std::string& getNameSuffix() { return nameSuffix; }
    virtual void setNameSuffix(const std::string& v) { nameSuffix = v; }
    virtual void processNextAction();
    virtual void playWalk();
    virtual void castSkill(const SkillDisplay& d, int skillValue, Unit* target);
    virtual int isAttacking();
    virtual int isCasting() { return casting; }
    virtual void setAppearanceAll(const int32_t ids[kPartCount]);
    virtual void playAttackSound(int) {}
    virtual void refreshHeadInfo();
    virtual void sendReports() {}

    // The default look of (gender, class, stage) for a part (0 outside the table).
    static int32_t defaultLook(int gender, int part, int profession);
    // Weapon glow kind of a profession.
    static int glowKindOf(int profession);
    // Animation number of an action for (mounted, direction).
    static int animationFor(bool mounted, int action, int direction);
    // The z of a layer for a direction.
    static int layerZ(int direction, int layer);

    // The local player, for the relation rules; cleared when it goes.
    static void setLocalPlayer(Player* p) { localPlayer = p; }
    static Player* getLocalPlayer() { return localPlayer; }

    uint16_t getSpeed() const;
    void reapplyAppearance();
    void loadPart4Look(int id, int ignored, int high);
    void loadPart5Look(int id, int ignored, int high);
    void loadPart3Look(int id, int ignored, int high);
    void loadPart14Look(int id);
    void loadPart17Look(int id);
    void loadHorse(int horseId, int ignored, int keep);
    void loadDefaultAppearance(int gender, int profession);
    void copyAppearance(const int32_t src[kPartCount]);
    void resetAppearance();
    const int32_t* getAppearance() const { return appearance; }
    void setAppearancePart(int part, int id, int kind, int extra);
    void changeProfession(int profession);
    void changeProfessionWithEffect(int profession);
    uint8_t getAvatarState() const { return avatarState; }
    void setAvatarState(uint8_t v) { avatarState = v; }
    // A looping effect on the body (effect 4000 + n); 0 removes it.
    void setBodyEffect(int n);
    int getBodyEffect() const { return bodyEffect; }
    void setHorse(int horseId, int rideOffset);
    void setHorseHidden(uint8_t hidden);
    uint16_t getHorseId() const { return horseId; }
    int32_t getRideOffset() const { return rideOffset; }
    void setHorseValues(int horseId, int rideOffset);
    void setMountedHorse(int horseId);
    void setUniformLook(uint8_t on);
    void setShield(int id);
    void setRelationBits(uint16_t bits);
    uint16_t getRelationBits() const { return relationBits; }
    int relationTo();
    int isOtherSide() { return (relationBits & 1) == 0 ? 1 : 0; }
    void moveByAngle(int direction, int mode, float angleDegrees);
    void resetRelationCache() { cachedRelation = 0; }
    void setHoldAction(float tenths);
    int isDead() const { return dead; }
    const std::string& getName() const { return name; }
    void setName(const std::string& v) { name = v; }
    const std::string& getTitle() const { return title; }
    void setTitle(const std::string& v);
    const std::string& getTextC() const { return textC; }
    void setTextC(const std::string& v) { textC = v; }
    const std::string& getTextD() const { return textD; }
    void setTextD(const std::string& v) { textD = v; }
    int32_t getValueC() const { return valueC; }
    void setValueC(int32_t v) { valueC = v; }
    void setChangeEquipListener(ChangeEquipListener* l) { changeEquipListener = l; }
    ChangeEquipListener* getChangeEquipListener() const { return changeEquipListener; }
    void addParticleEffect(int id, int where);
    void addParticleEffects(int count, const int32_t ids[], const int32_t wheres[]);
    ParticleManage* getParticleEffects() const { return particles; }
    void removeParticleEffect(int id, int extra);
    void leaveAfterImages(float x1, float y1, float x2, float y2, unsigned spacing);
    void showLayers();
    void hideLayers();
    void syncLayers();

    // What the player is doing; each action picks an animation (the table
    // atop Player.cpp). Stances and attacks differ by weapon kind.
    enum Action : uint16_t {
        kActStand = 0,
        kActWalk = 1,
        kActStance = 2,         // weapon kinds other than 2, 5 and 6
        kActAttack = 3,
        kActAttackAlt = 4,
        kActStanceKind2 = 5,
        kActAttackKind124 = 6,  // weapon kinds 1, 2 and 4
        kActAttackKind124Alt = 7,
        kActStanceKind56 = 8,
        kActAttackKind5 = 9,
        kActAttackKind6 = 10,
        kActCharge = 11,
        kActAttackKind3 = 12,
        kActTimedAttack = 13,   // a skill step with a time
        kActDead = 14,
        kActSpare = 15,
        kActHold = 16,          // a channelled skill
        kActionCount = 17,
    };

    SpriteExt1* getLayer(int i) const { return (i >= 0 && i < kLayerCount) ? layers[i] : nullptr; }
    int getAction() const { return action; }
    int getWeaponKind() const { return weaponKind; }
    // Picks the stance, run and attack actions; a preview copy takes its
    // class's kind.
    void setWeaponKind(int16_t kind) { weaponKind = kind; }
    uint16_t isMounted() const { return mounted; }
    uint8_t isHorseHidden() const { return horseHidden; }
    uint8_t isUniformLook() const { return uniformLook; }
    float getStanceTimer() const { return stanceTimer; }
    MoveRecord* getMovement() const { return movement; }
    int isAvatarReady();
    // Bit 0 of the pk flags clear: other players may attack this one.
    int isPkTarget() const { return (relationBits & 1) == 0 ? 1 : 0; }
    void setPartnerId(uint32_t v) { partnerId = v; }
    uint32_t getPartnerId() const { return partnerId; }
    void setAuraFlag(uint8_t v) { auraFlag = v; }
    uint8_t getAuraFlag() const { return auraFlag; }
    void setRoleId(int32_t v) { roleId = v; }
    int32_t getRoleId() const { return roleId; }
    void setTeamMate(uint8_t v) { teamMate = v; }
    uint8_t isTeamMate() const { return teamMate; }

protected:
    // The step queue's reset and death (UnitSprite::queueHead).
    void standAfterReset() override;
    void haltOnDeath() override;

    // Builds the nine layers and their container for the current direction.
    void buildLayers();
    void chooseAttackAnimation();
    int stanceAction() const;
    int usesSimpleLook() const;
    int isSnowBattle() const;
    void loadItemLayer(int layer, int itemId, int high, float priority);
    void applyAttackSound();
    void placeHeadLabels(float base);
    float headBase() const;
    void endStep(ActPack* handled);
    // The move steps of processNextAction.
    void followMove(ActPack* p, const sg2d::SGPoint& here);
    void setLabel(int tag, const std::string& text, uint8_t r, uint8_t g, uint8_t b, float y);

    uint8_t frozen = 0;
    MoveRecord* movement = nullptr;
    uint16_t action = 0;
    int32_t infoValue = 0;
    uint8_t nation = 0;
    uint8_t gender = 0;
    uint8_t profession = 1;
    uint8_t flagA = 0;
    uint8_t titleKind = 0;
    std::string nameSuffix;
    int16_t weaponKind = 0;
    std::string textA;
    std::string textB;
    uint8_t uniformLook = 0;
    uint8_t horseHidden = 0;
    ParticleManage* particles = nullptr;
    uint8_t pictureLoaded = 0;
    int32_t attackVoiceCount = 6;
    uint16_t mounted = 0;
    uint16_t horseId = 0;
    int32_t rideOffset = 0;
    SpriteExt1* attackEffect = nullptr;
    ChangeEquipListener* changeEquipListener = nullptr;
    int32_t appearance[kPartCount] = {};
    std::string name;
    std::string title;
    std::string textC;
    std::string textD;
    int32_t valueC = 0;
    float stanceTimer = 0.0f;
    uint16_t relationBits = 0;
    uint8_t cachedRelation = 0;
    int32_t ringKind = 0;
    uint8_t casting = 0;
    SpriteExt1* layers[kLayerCount] = {};
    uint32_t partnerId = 0;
    uint8_t auraFlag = 0;
    int32_t roleId = 0;
    uint8_t teamMate = 0;
    uint8_t avatarState = 0;
    int bodyEffect = 0;
    sg2d::SGNode* container = nullptr;

private:
    static Player* localPlayer;
};

}  // namespace quorvel
