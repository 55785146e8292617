/*
 * Builds a player figure from nine sprite layers in one container and runs its actions, casts,
 * queued steps, looks, horse and head labels. Layer 0 is the master: setAction() and
 * setDirection() choose its animation, and syncLayers() copies animation, frame and opacity to the
 * other layers. update() ticks the cast, works on the step queue and then advances or changes the
 * frame; visit() shows the container once the needed layers are loaded. appearance[] keeps the
 * wanted look apart from what is loaded, so a simplified look can be undone. init() has to build
 * the layers before looks are loaded.
 */
#include "game/world/Player.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameSetData.h"
#include "game/core/MyResourceManager.h"
#include "game/core/ParticleManage.h"
#include "game/core/PublicConst.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/net/UnitId.h"
#include "game/ui/GameFont.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextTable.h"
#include "game/world/ActPack.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/BlinkSkill.h"
#include "game/world/ChangeEquipListener.h"
#include "game/world/IncidentalImage.h"
#include "game/world/MapHeading.h"
#include "game/world/MoveRecord.h"
#include "game/world/SkillElement.h"
#include "game/world/SpriteExt1.h"
#include "game/world/UnitMaker.h"

namespace quorvel {

using mapheading::directionOfHeading;
using mapheading::distance;
using mapheading::headingTo;
using mapheading::kPi;

Player* Player::localPlayer = nullptr;

namespace {
constexpr int kLabelZ = 100;
// Body effects are numbered from here.
constexpr int kBodyEffectBase = 4000;
constexpr int kBodyEffectZ = 100;

// Bases on foot and mounted, and the action that follows the last frame
// (-1: the action loops).
struct ActionRow {
    int foot;
    int mounted;
    int next;
};
// Indexed by action number. A base covers three animations, one for direction 2, one for the sides
// and one for direction 0, which is why the bases lie three apart; animationFor() adds the offset.
constexpr ActionRow kActions[Player::kActionCount] = {
    {0, 39, -1},  {3, 42, -1},  {6, 39, -1},
    {9, 45, Player::kActStance},          {12, 45, Player::kActStance},
    {6, 39, -1},
    {15, 45, Player::kActStanceKind2},    {18, 45, Player::kActStanceKind2},
    {6, 39, -1},
    {21, 48, Player::kActStanceKind56},   {24, 48, Player::kActStanceKind56},
    {6, 45, -1},
    {15, 45, Player::kActStance},         {9, 45, Player::kActStance},
    {0, 39, -1},  {0, 39, -1},  {27, 45, -1},
};

bool isStance(int a) {
    return a == Player::kActStance || a == Player::kActStanceKind2 || a == Player::kActStanceKind56;
}

// The attacks proper: every attacking action but the charge.
bool isStrike(int a) {
    switch (a) {
    case Player::kActAttack: case Player::kActAttackAlt: case Player::kActAttackKind124:
    case Player::kActAttackKind124Alt: case Player::kActAttackKind5: case Player::kActAttackKind6:
    case Player::kActAttackKind3: case Player::kActTimedAttack: return true;
    default: return false;
    }
}

// Rows are direction 0, the two sides, and direction 2; columns are layers. The units digit
// repeats the layer number, so no two layers of a row tie. Facing 0, horse layer 7 at 87 covers
// the body at 30, while horse layer 6 at 16 lies beneath it.
constexpr int kLayerZ[3][9] = {
    {30, 21, 62, 73, 94, 55, 16, 87, 48},
    {60, 41, 72, 83, 34, 95, 26, 57, 18},
    {40, 31, 52, 63, 24, 85, 16, 77, 98},
};

// Parts 4 and 5 by class and stage.
constexpr int32_t kBodyLooks[4][5] = {
    {0, 4, 4, 5, 5}, {2, 6, 6, 7, 7}, {3, 8, 8, 9, 9}, {1, 10, 10, 11, 11}};
constexpr int32_t kWeaponLooks[4] = {11, 12, 14, 16};

// Missing settings count as level 0, which gives full detail in the checks that use this.
int displayLevel() {
    GameSetData* s = GameSetData::peekInstance();
    return s ? s->getDisplayLevel() : 0;
}

bool showNames() {
    GameSetData* s = GameSetData::peekInstance();
    return s ? s->isShowNames() != 0 : true;
}

int sceneKind() { return g_userData ? g_userData->scene().sceneKind : 0; }

// A negative n means the format takes only the name part, as "%sdie" does; otherwise it must take
// a string and a number. Names are cut at 31 characters.
void playSound(const char* format, const char* who, int n) {
    SoundController* c = SoundController::getInstance(0);
    if (!c) return;
    char name[32];
    if (n < 0) {
        std::snprintf(name, sizeof name, format, who);
    } else {
        std::snprintf(name, sizeof name, format, who, n);
    }
    c->playEffect(name, false);
}


// The range test comes first so that a bad action number cannot index the table; such an action
// simply loops.
bool isLooping(int action) { return action < 0 || action > 16 || kActions[action].next < 0; }
}  // namespace

Player::Player() {
    for (int i = 0; i < kPartCount; ++i) appearance[i] = defaultLook(0, i, 0);
}

// relationTo() reads localPlayer for other units too, so the pointer must not outlast the object
// it names.
Player::~Player() {
    sg2d::SGLogDebug("Player: onExit");
    if (localPlayer == this) localPlayer = nullptr;
    delete particles;
    delete movement;
}

Player* Player::create() { return worldunits::madeUnit(new Player()); }

// The tens digit of prof is the class and the units digit gives the stage. For 24 the class is 2
// and the stage 3, so parts 4 and 5 get look 9 and part 1 gets 0; for 21 the stage is 0, so they
// get 3 and the weapon is 14.
int32_t Player::defaultLook(int g, int part, int prof) {
    (void)g;  // both genders share the table
    int cls = (prof / 10) % 10;
    if (prof < 0 || cls > 3) cls = 0;
    const int digit = prof % 10;
    // Stages run 0 to 4; a units digit past 5 comes only from a bad byte and
    // gets the base look, as an unknown class does.
    const int stage = (digit <= 1 || digit > 5) ? 0 : digit - 1;
    if (part == 1) return stage == 0 ? kWeaponLooks[cls] : 0;
    if (part == 4 || part == 5) return kBodyLooks[cls][stage];
    return 0;
}

// Two kinds per class: units digits 2 and 3 give the odd one, 4 and 5 the even one, so 24 gives 6.
// changeProfessionWithEffect() stores the result as the weapon kind.
int Player::glowKindOf(int p) {
    switch (p) {
    case 2: case 3: return 1;
    case 4: case 5: return 2;
    case 12: case 13: return 3;
    case 14: case 15: return 4;
    case 22: case 23: return 5;
    case 24: case 25: return 6;
    case 32: case 33: return 7;
    case 34: case 35: return 8;
    default: return 0;
    }
}

// Directions 1 and 3 share one animation and differ only in sign. With base 9, direction 0 gives
// 11, 1 gives -10, 2 gives 9 and 3 gives 10. Because 1 is added before negating, the signed value
// cannot be 0 and lose its sign.
int Player::animationFor(bool mountedRow, int a, int d) {
    if (a < 0 || a > 16) a = 0;
    const int b = mountedRow ? kActions[a].mounted : kActions[a].foot;
    switch (d) {
    case 0: return b + 2;
    case 1: return -(b + 1);
    case 3: return b + 1;
    default: return b;
    }
}

int Player::layerZ(int d, int layer) {
    const int row = d == 0 ? 0 : (d == 2 ? 2 : 1);
    return kLayerZ[row][layer];
}

bool Player::init() {
    setBounds(sg2d::SGRect(-30, -90, 60, 109));
    frozen = 0;
    weaponKind = 0;
    addShadow();
    setMarker(1, 0);
    clearActions();
    delete movement;
    movement = new MoveRecord();
    movement->speed = 100;
    // The direction is set before buildLayers(), which takes the layers' depths from it.
    direction = 2;
    buildLayers();
    setAction(kActStand);
    reorderEffects();
    syncLayers();
    return true;
}

// Layer 0 carries part 4, layer 1 part 5, layer 2 part 3, layer 3 part 14, layer 4 part 17, layer
// 5 the weapon, 6 and 7 the two horse halves, and 8 the shield. The index is also the child tag.
// The container starts hidden so that a half-loaded figure is not seen; visit() reveals it.
void Player::buildLayers() {
    container = sg2d::SGNode::create();
    container->setVisible(false);
    addChild(container, 50, kAvatarTag);
    for (int i = 0; i < kLayerCount; ++i) {
        // The body reports its loads; the weapon layer passes on its "shield" setting.
        SpriteExt1* l = SpriteExt1::create((i == 0 || i == 5) ? this : nullptr);
        container->addChild(l, layerZ(direction, i), i);
        layers[i] = l;
    }
    setPicture(layers[0]);
    char path[64];
    std::snprintf(path, sizeof path, "atteff/%d/output/effect.xml", int(gender));
    attackEffect = SpriteExt1::create(nullptr);
    attackEffect->loadResource(path, "unamed_Sprite", 0, 0, 90.0f);
    attackEffect->setVisible(false);
    // As a child of the weapon layer the effect follows that layer's position and scale.
    layers[5]->addChild(attackEffect, 0, kAttackEffectTag);
}

void Player::onExit() { UnitSprite::onExit(); }

uint16_t Player::getSpeed() const { return movement ? movement->speed : 0; }

// Full quality overrides both the device setting and the display level.
int Player::usesSimpleLook() const {
    if (fullQuality) return 0;
    return (PublicConst::getInstance()->reducePlayerDetail || displayLevel() >= 2) ? 1 : 0;
}

int Player::isSnowBattle() const { return sceneKind() == kSnowBattleScene ? 1 : 0; }

void Player::setAction(int a) {
    // Stored before the layer checks, so an action chosen while the picture is still loading is
    // not lost; update() plays it when the picture arrives.
    action = uint16_t(a);
    SpriteExt1* m = layers[0];
    if (!m) return;
    const int anim = animationFor(mounted != 0, a, direction);
    // An equal animation is not started again. Mounted, several actions share base 45, so changing
    // between them lets the running animation go on.
    if (m->getCellSprite() && anim != m->getSignedAnimation()) {
        m->setAnimation(anim, 1);
        syncLayers();
    }
}

void Player::setDirection(int d) {
    if (d != direction) {
        direction = int16_t(d);
        if (layers[0] && layers[0]->getCellSprite()) {
            layers[0]->setAnimation(animationFor(mounted != 0, action, d), 0);
            syncLayers();
        }
    }
    // Repeated outside the branch, but what matters here is the call below: layer depths depend on
    // the direction, so they are sorted again after it is set.
    direction = int16_t(d);
    reorderEffects();
}

void Player::reorderEffects() {
    if (container) {
        for (int i = 0; i < kLayerCount; ++i)
            if (layers[i]) container->reorderChild(layers[i], layerZ(direction, i));
    }
    UnitSprite::reorderEffects();
}

// Layers 1 to 8 have no frame counter of their own in this class; they take whatever layer 0
// shows. Call this after a change to the body's animation, frame or alpha, or the parts drift
// apart.
void Player::syncLayers() {
    SpriteExt1* m = layers[0];
    if (!m) return;
    m->opacity = alpha;
    const int anim = m->getSignedAnimation();
    const int frame = m->getFrame();
    const bool bodyShown = m->getCellSprite() != nullptr;
    for (int i = 1; i < kLayerCount; ++i) {
        if (!layers[i]) continue;
        // Until the body has a picture there is no frame worth copying, but the opacity is still
        // passed on.
        if (bodyShown) layers[i]->syncTo(anim, frame);
        layers[i]->opacity = alpha;
    }
    if (auto* fx = dynamic_cast<SpriteExt1*>(layers[5]->getChildByTag(kAttackEffectTag))) {
        attackEffect = fx;
        if (action == kActAttackKind124 || action == kActAttackKind124Alt) {
            // The effect has its own sheet, laid out like actions 0 and 1. On foot facing
            // direction 2, kActAttackKind124 plays animation 3 and the other variant plays 0, in
            // both cases on the body's frame.
            fx->syncTo(animationFor(mounted != 0, action == kActAttackKind124 ? 1 : 0, direction), frame);
            fx->setVisible(fx->getCellSprite() != nullptr);
        } else {
            fx->setVisible(false);
        }
    }
}

void Player::update(float dt) {
    // A horse given while horses are hidden is taken off here, on the next tick, and the action is
    // replayed so the figure uses its on-foot row.
    if (horseHidden && horseId != 0) {
        setHorse(0, 0);
        setAction(action);
    }
    UnitSprite::update(dt);
    castTick(dt);
    processNextAction();
    // The timer only ends a stance. If it runs out during a strike, the strike finishes, and the
    // stance that follows it is not ended by this block because the timer is already 0.
    if (stanceTimer > 0.0f) {
        stanceTimer -= dt;
        if (stanceTimer <= 0.0f) {
            stanceTimer = 0.0f;
            if (isStance(action)) setAction(kActStand);
        }
    }
    SpriteExt1* m = layers[0];
    const uint8_t loaded = (m && m->getCellSprite()) ? 1 : 0;
    // Picks out the tick in which the picture first appears. setAction() could not set an
    // animation before then, so the stored action is applied now.
    if (loaded && !pictureLoaded) {
        pictureLoaded = 1;
        setAction(action);
    }
    pictureLoaded = loaded;
    if (loaded) {
        if (mounted && action == kActCharge) {
            // A mounted charge is pinned to frame 2 and does not run to its last frame.
            m->setFrame(2);
        } else if (m->isLastFrame()) {
            // A frozen unit repeats its current animation: it returns before the follow-up action
            // or the walk can be chosen.
            if (frozen) {
                m->setFrame(0);
                syncLayers();
                return;
            }
            if (isLooping(action)) {
                m->setFrame(0);
            } else {
                setAction(kActions[action].next);
            }
        } else {
            // While cast time is left, these strikes wait on their current frame. kActAttackKind3
            // and kActTimedAttack keep running.
            const bool holds = castLeft > 0.0f && isStrike(action) && action != kActAttackKind3 &&
                               action != kActTimedAttack;
            if (!holds) m->nextFrame();
        }
    }
    // Comes after the frame step, so a strike that has just dropped into its stance turns into the
    // walk in the same tick.
    if (movement && movement->active) playWalk();
    syncLayers();
}

int Player::isAttacking() {
    switch (action) {
    case kActCharge: return 1;
    default: return isStrike(action) ? 1 : 0;
    }
}

// Must agree with the follow-up column of kActions, or the stance would change between the start
// and the end of a strike.
int Player::stanceAction() const {
    if (weaponKind == 2) return kActStanceKind2;
    if (weaponKind == 5 || weaponKind == 6) return kActStanceKind56;
    return kActStance;
}

// Does nothing during an attack; update() leads a strike into its stance when the last frame is
// reached.
void Player::playIdle() {
    if (dead || isAttacking()) return;
    if (isStrike(action)) return;
    setAction(stanceTimer > 0.0f ? stanceAction() : kActStand);
}

void Player::playWalk() {
    const bool still = action == kActStand || isStance(action);
    // Other actions are left to reach their last frame before the walk takes over. A walk already
    // running keeps its animation, because setAction() ignores an equal one.
    if (still || (layers[0] && layers[0]->isLastFrame())) setAction(kActWalk);
}

// Random pairs only vary the picture, but applyAttackSound() reads the chosen action, so this has
// to run before it.
void Player::chooseAttackAnimation() {
    switch (weaponKind) {
    case 1: case 2: case 4: setAction(std::rand() % 2 == 0 ? kActAttackKind124 : kActAttackKind124Alt); break;
    case 3: setAction(kActAttackKind3); break;
    case 5: setAction(kActAttackKind5); break;
    case 6: setAction(kActAttackKind6); break;
    default: setAction(std::rand() % 2 == 0 ? kActAttack : kActAttackAlt); break;
    }
}

void Player::playAttack() {
    clearCast();
    // Keeps the figure in its fighting stance for ten seconds after the blow before update()
    // returns it to standing.
    stanceTimer = 10.0f;
    if (action == kActStand) setAction(stanceAction());
    chooseAttackAnimation();
}

void Player::castSkill(const SkillDisplay& d, int value, Unit* t) {
    casting = 1;
    // Done before the skill data is set, so that a walk or charge is dropped first; playIdle()
    // leaves a running strike alone.
    if (d.fireKind == 0) playIdle();
    setSkillDisplay(d, value, t);
    // castLeft is tested only after setSkillDisplay() has been given the new skill. Kind 2, or a
    // skill with no cast time, fires at once; otherwise kind 0 starts its strike and update()
    // holds it, and kind 1 shows the charge.
    if (d.fireKind == 2 || castLeft <= 0.0f) {
        fireSkill(d.fireKind);
    } else if (d.fireKind == 0) {
        chooseAttackAnimation();
    } else if (d.fireKind == 1) {
        setAction(kActCharge);
    } else {
        fireSkill(d.fireKind);
    }
}

// The sound follows the action now set, not the weapon kind, so the two variants of a pair can
// sound different. Actions without a case use 1001.
void Player::applyAttackSound() {
    int id = 1001;
    switch (action) {
    case kActAttackAlt: case kActAttackKind124Alt: id = 1002; break;
    case kActAttackKind5: id = 1004; break;
    case kActAttackKind6: id = 1005; break;
    case kActAttackKind3: case kActTimedAttack: id = 1003; break;
    default: break;
    }
    playAttackSound(id);
}

void Player::fireSkill(int kind) {
    sg2d::SGLogDebug("Player: skill fire");
    stanceTimer = 10.0f;
    if (action == kActStand) setAction(stanceAction());
    if (fullQuality) {
        // Counts skills since the last voice. From 0, four fires stay silent, the fifth and sixth
        // have two chances in three, and the seventh is certain to play sound 1 or 2, which sets
        // the count back to 0.
        if (attackVoiceCount < 4) {
            ++attackVoiceCount;
        } else {
            const int pick = attackVoiceCount > 5 ? 1 + std::rand() % 2 : std::rand() % 3;
            if (pick != 0) {
                playSound("%satt%d", gender == 1 ? "f" : "m", pick);
                attackVoiceCount = 0;
            } else {
                ++attackVoiceCount;
            }
        }
    }
    // A blink keeps the current action instead of starting a strike.
    if (kind != ActPack::kBlink) chooseAttackAnimation();
    removeChildByTag(kCastEffectTag, true);
    if (skill.fireEffect != 0) {
        SkillElement* e = SkillElement::create(direction, this, addSpriteListener, 0);
        // Figures without full quality show the effect but pass sound 0.
        e->playEffect(fullQuality ? skill.fireSound : 0, skill.fireEffect);
        addChild(e, 100);
    }
    // A skill without its own sound falls back to the weapon's attack sound, in any quality.
    if (skill.fireSound == 0) applyAttackSound();
    if (skill.projectileId != 0 && addSpriteListener)
        addSpriteListener->launchProjectile(this, target, skillValue, skill.projectileId, skill.projectileParam);
    // With hold time left the unit stays in kActHold and casting remains set; otherwise the skill
    // is over here.
    if (holdLeft > 0.0f) {
        setAction(kActHold);
    } else {
        casting = 0;
    }
}

// Drops only the casting mark and its text. The timers stay, which is why die() also calls
// cancelSkill().
void Player::clearCast() {
    casting = 0;
    castText.clear();
}

// Zeroes both timers and the aim, and removes the cast effect. A strike under way is allowed to
// finish; a charge or hold goes straight back to stance or stand.
void Player::cancelSkill() {
    sg2d::SGLogDebug("Player: cancelSkill===== action %d", int(action));
    castLeft = castTotal = 0.0f;
    holdLeft = holdTotal = 0.0f;
    aimPoint = sg2d::SGPoint(0, 0);
    castIdle = 1;
    removeChildByTag(kCastEffectTag, true);
    if (!dead && !isStrike(action)) setAction(stanceTimer > 0.0f ? stanceAction() : kActStand);
    casting = 0;
}

void Player::die() {
    if (fullQuality) playSound("%sdie", gender == 1 ? "f" : "m", -1);
    clearCast();
    cancelSkill();
    moveByAngle(direction, 0, 0);
    clearActions();
    // Set after the cast and the movement are stopped, because both may choose an idle action.
    // kActDead comes last so that nothing in this sequence replaces it.
    dead = 1;
    setAction(kActDead);
    if (container) container->setVisible(false);
    // Dying again while the death picture is up does not add a second one.
    if (!getChildByTag(kDeathTag)) {
        sg2d::SGNode* holder = sg2d::SGNode::create();
        BlinkSkill* b = BlinkSkill::create(uint8_t(direction));
        b->setKeepLastFrame(1);
        b->playEffect("dead", "dead");
        holder->addChild(b);
        addChild(holder, 50, kDeathTag);
    }
}

void Player::revive() {
    // Cleared before playIdle(), which does nothing for a dead unit. The zeroed timer makes that
    // call choose standing rather than a stance.
    dead = 0;
    stanceTimer = 0.0f;
    playIdle();
    stopAllActions();
    setScale(1.0f);
    removeChildByTag(kDeathTag, true);
    if (container) container->setVisible(true);
}

// Only a full-quality player makes these sounds. Reaction 1 picks one of two voices, 2 and 3 have
// a fixed sound each, and other values are silent.
void Player::onHit(int reaction) {
    if (!fullQuality) return;
    if (reaction == 1) {
        playSound("%shit%d", gender == 1 ? "f" : "m", 1 + std::rand() % 2);
    } else if (reaction == 2 || reaction == 3) {
        if (SoundController* c = SoundController::getInstance(0)) c->playEffectByKind(reaction == 2 ? 18 : 19);
    }
}

void Player::onLoadResult(int loaded, int) {
    if (loaded == 1) {
        // Played again so the fresh picture shows the current animation.
        SpriteExt1* m = layers[0];
        if (m && m->getCellSprite()) {
            m->setAnimation(animationFor(mounted != 0, action, direction), 1);
            syncLayers();
        }
    }
}

void Player::onSpriteSetting(const std::string& key, const std::string& value) {
    if (key != "shield") return;
    int id = 0;
    // Text that is not a number counts as 0 and clears the shield, like an explicit 0.
    if (!qv::parseInt(value, id)) id = 0;
    if (id != 0) {
        setShield(id);
    } else if (layers[8]) {
        layers[8]->clear();
    }
}

// Looks at layers 0 to 2 only; weapon, extra parts and horse may still be loading.
int Player::isLoaded() {
    for (int i = 0; i < 3; ++i)
        if (!layers[i] || !layers[i]->getCellSprite()) return 0;
    return 1;
}

int Player::isAvatarReady() {
    auto ready = [this](int i) { return layers[i] && layers[i]->getCellSprite() != nullptr; };
    if (!ready(2) || !ready(0)) return 0;
    // Part 5 with id 0 (the first class's default look) loads nothing into
    // layer 1: there is nothing to wait for, or the figure would never show.
    if (layers[1] && !layers[1]->getKey().empty() && !ready(1)) return 0;
    // Layers 3 and 4 are waited for only when they are meant to be shown. Under the uniform look
    // or from display level 2 they may stay empty, and waiting would keep the figure hidden.
    if (!uniformLook && displayLevel() <= 1) {
        if (appearance[14] != 0 && !ready(3)) return 0;
        if (appearance[17] != 0 && !ready(4)) return 0;
    }
    // An empty key means no weapon was asked for, so an unarmed player is ready without one.
    if (layers[5] && !layers[5]->getKey().empty() && !ready(5)) return 0;
    if (mounted && !horseHidden && (!ready(6) || !ready(7))) return 0;
    return 1;
}

// Readiness is checked on each visit, so the figure disappears while a needed part loads and
// returns by itself. A dead player's container is left hidden for the death picture.
void Player::visit() {
    if (!dead && container) container->setVisible(isAvatarReady() != 0);
    if (particles && layers[0])
        particles->syncEffects(layers[0]->getAnimation(), layers[0]->getFrame(), layers[0]->getScaleX());
    UnitSprite::visit();
}

void Player::fadeIn() {
    Unit::fadeIn();
    syncLayers();
}

// --- appearance ---

void Player::loadItemLayer(int layer, int itemId, int high, float priority) {
    SpriteExt1* l = layers[layer];
    if (!l) return;
    char key[64];
    char sid[16];
    std::snprintf(key, sizeof key, "z2u/avatar/item_%06d/output/item.bin", itemId);
    // Both genders share one file and differ in the sprite inside it: item 1004 uses item_001004
    // with sprite 001004 for gender 0 and 101004 for gender 1.
    std::snprintf(sid, sizeof sid, "%06d", itemId + int(gender) * 100000);
    l->loadResource(key, sid, 0, uint8_t(high ? 1 : 0), priority);
}

// Look ids become item numbers by an offset per part, here 1000, so look 4 is item 1004. A
// non-zero high skips the simplified look, but the snow battle outfit replaces either choice.
void Player::loadPart4Look(int id, int, int high) {
    int v = (!high && usesSimpleLook()) ? defaultLook(gender, 4, 0) : id;
    if (isSnowBattle()) v = gender == 0 ? 115 : 112;
    loadItemLayer(0, v + 1000, high, fullQuality ? 100.0f : 85.0f);
}

void Player::loadPart5Look(int id, int, int high) {
    int v = (!high && usesSimpleLook()) ? defaultLook(gender, 5, 0) : id;
    if (isSnowBattle()) v = gender == 0 ? 115 : 112;
    loadItemLayer(1, v + 2000, high, fullQuality ? 100.0f : 85.0f);
}

void Player::loadPart3Look(int id, int, int high) {
    int v = (!high && usesSimpleLook()) ? defaultLook(gender, 3, 0) : id;
    // Look 0 of this part depends on the nation: nation 1 loads item 3000, the others 3001. The
    // snow battle look is chosen afterwards and so wins.
    if (v == 0) v = nation != 1 ? 1 : 0;
    if (isSnowBattle()) v = gender == 0 ? 116 : 112;
    loadItemLayer(2, v + 3000, high, fullQuality ? 100.0f : 85.0f);
}

void Player::loadPart14Look(int id) {
    const int v = isSnowBattle() ? 119 : id;
    // The test uses v, not id, so in a snow battle the layer is filled even for a player who wears
    // nothing here.
    if (v == 0) {
        layers[3]->clear();
        return;
    }
    loadItemLayer(3, v + 6000, 0, fullQuality ? 100.0f : 85.0f);
}

void Player::loadPart17Look(int id) {
    const int v = isSnowBattle() ? 113 : id;
    if (v == 0) {
        layers[4]->clear();
        return;
    }
    loadItemLayer(4, v + 7000, 0, 85.0f);
}

void Player::loadHorse(int id, int, int keep) {
    if (id == 0) {
        // Both halves go, so no half horse is left behind.
        layers[6]->clear();
        layers[7]->clear();
        return;
    }
    char key[64];
    char sid[16];
    // Both halves are sprites of one file. Horse 5 uses actor_008005 with sprite 008005 in layer 6
    // and 108005 in layer 7.
    std::snprintf(key, sizeof key, "z2u/actor/actor_%06d/output/actor.bin", id + 8000);
    const float prio = fullQuality ? 100.0f : 80.0f;
    std::snprintf(sid, sizeof sid, "%06d", id + 8000);
    layers[6]->loadResource(key, sid, 0, uint8_t(keep), prio);
    std::snprintf(sid, sizeof sid, "%06d", id + 108000);
    layers[7]->loadResource(key, sid, 0, uint8_t(keep), prio);
}

void Player::setWeapon(int id) {
    // The shield arrives as a setting of the weapon's resource, so the old one is cleared before
    // the new weapon loads; clearing it later could wipe the new shield.
    layers[8]->clear();
    if (id == 0) {
        layers[5]->clear();
        return;
    }
    loadItemLayer(5, id + 4000, 0, 95.0f);
    // Scale 0 hides the weapon in a snow battle while it stays loaded, so isAvatarReady() still
    // gets its picture.
    layers[5]->setScale(isSnowBattle() ? 0.0f : 1.0f);
}

void Player::setShield(int id) {
    if (id == 0) {
        layers[8]->clear();
        return;
    }
    SpriteExt1* l = layers[8];
    char key[64];
    char sid[16];
    // The id is used as the full item number, without the offset that the other parts add.
    std::snprintf(key, sizeof key, "z2u/avatar/item_%06d/output/item.bin", id);
    std::snprintf(sid, sizeof sid, "%06d", id + int(gender) * 100000);
    l->loadResource(key, sid, 0, 0, 95.0f);
    l->setScale(isSnowBattle() ? 0.0f : 1.0f);
}

void Player::setAppearancePart(int part, int id, int kind, int extra) {
    if (part < 0 || part >= kPartCount) return;
    // Parts 3, 4 and 5 are the base looks that 13, 15 and 16 fall back on, so a 0 does not
    // overwrite them. For other parts 0 means taken off and is stored.
    if (id != 0 || (part != 3 && part != 4 && part != 5)) appearance[part] = id;
    // Under the uniform look the new id is recorded but not loaded; setUniformLook(0) loads it
    // later.
    const bool skip = uniformLook && id != 0 && !fullQuality;
    if (!skip) {
        // At high display levels other players' special looks are replaced by the default body, or
        // by an empty layer for parts 14 and 17.
        if (part >= 13 && part <= 17 && id != 0 && !fullQuality && displayLevel() >= 2) {
            switch (part) {
            case 13: loadPart3Look(defaultLook(gender, 3, 0), 0, 0); break;
            case 15: loadPart4Look(defaultLook(gender, 4, 0), 0, 0); break;
            case 16: loadPart5Look(defaultLook(gender, 5, 0), 0, 0); break;
            case 14: layers[3]->clear(); break;
            default: layers[4]->clear(); break;
            }
        } else {
            switch (part) {
            case 1:
                weaponKind = int16_t(kind);
                setWeapon(id);
                break;
            case 3:
                // A base look is loaded only when no special part covers it; case 13 goes the
                // other way and returns to the base look when its own id is 0.
                if (appearance[13] == 0) loadPart3Look(id, 0, 0);
                break;
            case 13: loadPart3Look(id != 0 ? id : appearance[3], 0, 0); break;
            case 4:
                if (appearance[15] == 0) loadPart4Look(id, 0, 0);
                break;
            case 15: loadPart4Look(id != 0 ? id : appearance[4], 0, 0); break;
            case 5:
                if (appearance[16] == 0 && id != 0) loadPart5Look(id, 0, 0);
                break;
            case 16: {
                const int v = id != 0 ? id : appearance[5];
                if (v != 0) loadPart5Look(v, 0, 0);
                break;
            }
            case 14: loadPart14Look(id); break;
            case 17: loadPart17Look(id); break;
            default: break;
            }
        }
    }
    // Told even when loading was skipped, so the listener follows the wanted look rather than the
    // one on screen.
    if (changeEquipListener) {
        const bool useExtra = g_userData && g_userData->session().avatarState == 2;
        changeEquipListener->onPartChanged(part, useExtra ? extra : id, uint8_t(kind & 0xff));
    }
}

void Player::setAppearanceAll(const int32_t ids[kPartCount]) {
    int32_t copy[kPartCount];
    // The source may be appearance itself, as in reapplyAppearance(), and setAppearancePart()
    // writes to that array, so a copy is walked instead.
    for (int i = 0; i < kPartCount; ++i) copy[i] = ids[i];
    // All ids are stored before any is loaded: part 3 comes before 13 and must already see the new
    // value of 13 to know whether it is covered.
    for (int i = 0; i < kPartCount; ++i) appearance[i] = copy[i];
    for (int i = 0; i < kPartCount; ++i) setAppearancePart(i, copy[i], 0, 0);
}

void Player::reapplyAppearance() {
    // setAppearanceAll() passes kind 0 for the weapon, which would reset the attack style, so the
    // old kind is saved and put back.
    const int16_t kept = weaponKind;
    setAppearanceAll(appearance);
    weaponKind = kept;
    setAction(action);
}

void Player::loadDefaultAppearance(int g, int prof) {
    for (int i = 0; i < kPartCount; ++i) appearance[i] = defaultLook(g, i, prof);
}

// Leaves the base looks alone and loads nothing; the new ids show once the appearance is applied
// again.
void Player::copyAppearance(const int32_t src[kPartCount]) {
    for (int i = 0; i < kPartCount; ++i)
        if (i != 3 && i != 4 && i != 5) appearance[i] = src[i];
}

void Player::resetAppearance() {
    loadDefaultAppearance(gender, profession);
    // The defaults for 13, 15 and 16 are 0, so these calls take the special looks off and bring
    // back the base looks beneath.
    setAppearancePart(15, appearance[15], 0, 0);
    setAppearancePart(16, appearance[16], 0, 0);
    setAppearancePart(13, appearance[13], 0, 0);
    setAction(action);
    reorderEffects();
    syncLayers();
    setAppearanceAll(appearance);
}

void Player::changeProfession(int p) {
    setProfession(uint8_t(p));
    for (int part = 3; part <= 5; ++part) {
        // Written directly because setAppearancePart() does not store a 0 for these parts, and
        // some defaults are 0.
        appearance[part] = defaultLook(gender, part, p);
        setAppearancePart(part, appearance[part], 0, 0);
    }
}

void Player::changeProfessionWithEffect(int p) {
    changeProfession(p);
    weaponKind = int16_t(glowKindOf(p));
    ui::SimpleAnimat* a = ui::SimpleAnimat::create(MyResourceManager::getInstance(1),
                                                   "z2u/effect/effect_004009/output/effect.xml", "004009");
    // The profession has already changed by now; a missing effect costs only the animation.
    if (!a) return;
    a->setRemoveOnFinish(true);
    addChild(a, 100);
    a->play(true);
}

void Player::setBodyEffect(int n) {
    if (n == bodyEffect) return;
    // Stored before loading, so an effect that cannot be found is not tried again until another
    // number is set. Number 7 loads effect_004007.
    bodyEffect = n;
    if (getChildByTag(kBodyEffectTag) != nullptr) removeChildByTag(kBodyEffectTag, true);
    if (n == 0) return;
    char id[16];
    std::snprintf(id, sizeof id, "%06d", kBodyEffectBase + n);
    const std::string file = std::string("z2u/effect/effect_") + id + "/output/effect.xml";
    ui::SimpleAnimat* a = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), file, id);
    if (a == nullptr) {
        sg2d::SGLogWarning("Player: no body effect %s", id);
        return;
    }
    a->setLoopForever(true);
    addChild(a, kBodyEffectZ, kBodyEffectTag);
    a->play(true);
}

void Player::setUniformLook(uint8_t on) {
    if (on == uniformLook) return;
    uniformLook = on;
    if (!on) {
        setAppearanceAll(appearance);
        return;
    }
    // Id 0 removes every particle effect.
    removeParticleEffect(0, 0);
    // These calls bypass setAppearancePart(), so appearance[] keeps the real look for the switch
    // back.
    loadPart5Look(defaultLook(gender, 5, 0), 0, 0);
    loadPart4Look(defaultLook(gender, 4, 0), 0, 0);
    loadPart3Look(defaultLook(gender, 3, 0), 0, 0);
    weaponKind = 1;
    setWeapon(defaultLook(gender, 1, 0));
    layers[4]->clear();
    layers[3]->clear();
}

// --- horse ---

float Player::headBase() const {
    const bool riding = g_userData ? g_userData->isRidingAllowed() : true;
    // Riding puts the labels higher by 8 plus the ride offset: an offset of 30 gives -168 instead
    // of -130. Without user data riding counts as allowed.
    return (riding && mounted) ? -138.0f - float(rideOffset) : -130.0f;
}

void Player::placeHeadLabels(float base) {
    if (sg2d::SGNode* n = getChildByTag(kNameTag)) n->setPositionY(base);
    if (sg2d::SGNode* n = getChildByTag(kTitleTag)) n->setPositionY(base - 20.0f);
    // Lines move up into the place of an empty one. From base -130 the title is at -150 and the
    // next line at -170, or at -150 without a title. showHeadInfo() must use the same spacing, or
    // labels would jump when a horse is mounted.
    const float third = title.empty() ? base - 20.0f : base - 40.0f;
    if (sg2d::SGNode* n = getChildByTag(kTextCTag)) n->setPositionY(third);
    if (sg2d::SGNode* n = getChildByTag(kTextDTag)) n->setPositionY(textC.empty() ? third : third - 20.0f);
}

void Player::setHorse(int id, int offset) {
    horseId = uint16_t(id);
    mounted = id != 0 ? 1 : 0;
    rideOffset = offset;
    // While horses are hidden a new one is only noted; taking a horse off is carried out in any
    // case.
    if (id == 0 || !horseHidden) {
        loadHorse(id, 0, 0);
        for (int i = 0; i < kLayerCount; ++i)
            if (i != 6 && i != 7 && layers[i]) layers[i]->setPositionY(-float(rideOffset));
        setAction(action);
    }
    placeHeadLabels(headBase());
}

void Player::setHorseHidden(uint8_t h) {
    if (h == horseHidden) return;
    horseHidden = h;
    if (mounted) {
        if (h) {
            setHorse(0, 0);
        } else {
            loadHorse(horseId, 0, 0);
        }
    }
    setAction(action);
}

// Records a horse without mounting it or touching the layers.
void Player::setHorseValues(int id, int offset) {
    horseId = uint16_t(id);
    rideOffset = offset;
    mounted = 0;
}

void Player::setMountedHorse(int id) {
    horseId = uint16_t(id);
    mounted = id != 0 ? 1 : 0;
}

// --- movement and the action queue ---

void Player::moveByAngle(int d, int mode, float angle) {
    if (!movement) return;
    movement->angle = angle;
    // A dead unit can still be stopped but not set moving.
    if (dead && mode != 0) return;
    // A direction outside 0 to 3 keeps the present facing.
    if (d >= 0 && d <= 3 && d != direction) setDirection(d);
    if (canMove() != 1) return;
    movement->active = uint8_t(mode);
    if (mode == 1) {
        // Starting to walk breaks off a cast that still has time left.
        if (castLeft > 0.0f) cancelSkill();
        playWalk();
    } else {
        playIdle();
    }
    // The angle runs counter-clockwise while y grows downwards, hence the minus sign: at speed 100
    // an angle of 90 gives about 0 and -100.
    movement->xSpeed = std::cos(angle * kPi / 180.0f) * float(movement->speed);
    movement->ySpeed = -std::sin(angle * kPi / 180.0f) * float(movement->speed);
}

void Player::setHoldAction(float tenths) {
    if (tenths > 0.0f) {
        setAction(kActTimedAttack);
        // The value comes in tenths, so 15 becomes a hold of 1.5.
        setHold(tenths / 10.0f);
    }
}

void Player::endStep(ActPack* handled) {
    if (actions.empty()) return;
    ActPack* front = actions.front();
    actions.pop_front();
    // Kind and direction are copied because the step may be deleted just below and both are needed
    // after that.
    const uint32_t kind = front->kind;
    const int d = front->direction;
    if (front == handled) delete front;
    // Goes straight on to the next step in the same call, so callers must return without touching
    // their step again. The facing is set last, so that it wins over the steps run in between.
    if (!actions.empty() && kind != ActPack::kSkillStep) processNextAction();
    if (kind == ActPack::kPathEnd || kind == ActPack::kSkillStep) setDirection(d);
}

// A move step: toward the next step's point, turning first where the way
// changes direction; a step already passed is dropped.
void Player::followMove(ActPack* p, const sg2d::SGPoint& here) {
    if (movement) movement->speed = p->speed;
    const size_t n = actions.size();
    // With no later step known, the unit heads for a point 2000 units along the step's angle and
    // keeps walking until more arrives. From (100, 100) at angle 0 that is (2100, 100).
    if (n == 1) {
        const float a = float(p->angle) * kPi / 180.0f;
        const float tx = p->point.x + std::trunc(std::cos(a) * 2000.0f);
        const float ty = p->point.y - std::trunc(std::sin(a) * 2000.0f);
        moveByAngle(p->direction, 1, headingTo(here, sg2d::SGPoint(tx, ty)));
        return;
    }
    // A long backlog is caught up by jumping. endStep() runs the queue again, so with nine moves
    // waiting three are skipped and the walk resumes with six.
    if (n >= 7) {
        if (addSpriteListener) addSpriteListener->placeUnit(this, p->point);
        moveByAngle(p->direction, 1, float(p->angle));
        endStep(p);
        return;
    }
    ActPack* next = actions[1];
    if (next->kind == ActPack::kStop || next->kind == ActPack::kPathEnd || next->kind == ActPack::kSkillStep) {
        // Within 16 units the goal counts as reached; the move is dropped and the stop, path end
        // or skill behind it runs at once.
        if (distance(here, next->point) < 16.0f) {
            actions.pop_front();
            delete p;
            processNextAction();
            return;
        }
        const float heading = headingTo(here, next->point);
        const int d = directionOfHeading(heading);
        // Replaces the move with one that starts here and faces the real heading. The kTurnedMove
        // test keeps the replacement from being replaced again, which would recurse without end.
        if (d != int(p->direction) && p->kind != ActPack::kTurnedMove) {
            auto* turn = new ActPack();
            turn->kind = ActPack::kTurnedMove;
            turn->speed = p->speed;
            turn->point = here;
            turn->direction = uint16_t(d);
            turn->angle = int32_t(heading);
            actions.front() = turn;
            delete p;
            processNextAction();
            return;
        }
        moveByAngle(p->direction, 1, heading);
        return;
    }
    if (next->kind == ActPack::kMove) {
        // If the next point is no farther than this step's own point, this one is behind the unit:
        // 30 to the next against 40 to this one drops it.
        if (distance(here, next->point) <= distance(here, p->point)) {
            actions.pop_front();
            delete p;
            processNextAction();
            return;
        }
        moveByAngle(p->direction, 1, headingTo(here, next->point));
        return;
    }
    endStep(p);
}

void Player::standAfterReset() { setAction(kActStand); }

void Player::haltOnDeath() { moveByAngle(direction, 0, 0); }

// Run from update() on each tick and again whenever a step ends. The handlers may delete p, so
// each case returns directly after them.
void Player::processNextAction() {
    ActPack* p = queueHead();
    if (p == nullptr) {
        return;
    }
    const sg2d::SGPoint here = getPosition();
    switch (p->kind) {
    case ActPack::kStop:
    case ActPack::kPathEnd: {
        moveByAngle(p->direction, 0, float(p->angle));
        const bool moveFollows = actions.size() > 1 && actions[1]->kind == ActPack::kMove;
        if (!moveFollows) playIdle();
        endStep(p);
        return;
    }
    case ActPack::kMove:
    case ActPack::kTurnedMove:
        followMove(p, here);
        return;
    case ActPack::kBlink:
        setDirection(p->direction);
        if (addSpriteListener) {
            // The trail is left before the unit is placed, while the start point still describes
            // where it stands.
            leaveAfterImages(here.x, here.y, p->point.x, p->point.y, 21);
            addSpriteListener->placeUnit(this, p->point);
        }
        direction = int16_t(p->direction);
        endStep(p);
        return;
    case ActPack::kSkillStep: {
        const int d = p->direction;
        setDirection(d);
        if (addSpriteListener && p->getPayload()) {
            Unit* u = addSpriteListener->findUnit(p->getPayload());
            // Only combat units become the target; if none is found, the earlier target stays and
            // is used for the skill.
            if (u && u->isCombatUnit()) setTarget(u);
        }
        if (p->value == 250) {
            playAttack();
        } else {
            moveFlag = p->moveFlag;
            moveStep = p->moveStep;
            // The step's skill data is handed over by reference, so the step is deleted only after
            // this call.
            castSkill(p->skill, p->value, target);
        }
        // As the last step it also stops the walk, since no further step will do so.
        if (actions.size() == 1) {
            moveByAngle(direction, 0, float(p->angle));
            endStep(p);
            return;
        }
        // Consumed once: the queue goes on behind it and the player ends
        // facing the skill step's way, without a second removal that would
        // drop a move in progress.
        actions.pop_front();
        delete p;
        processNextAction();
        setDirection(d);
        return;
    }
    default:
        endStep(p);
        return;
    }
}

// --- head labels, selection, relation ---

int Player::relationTo() {
    // 1 is friendly or not attackable, and a unit with its own bit 0 set is also 1. Without that
    // bit the result is 3 if the local player has it and 2 if not, or if there is no local player.
    Player* local = localPlayer;
    if (local == this || !isAttackable()) return 1;
    const bool localSide = local && (local->relationBits & 1) != 0;
    const bool mySide = (relationBits & 1) != 0;
    if (localSide) return mySide ? 1 : 3;
    return mySide ? 1 : 2;
}

void Player::setLabel(int tag, const std::string& text, uint8_t r, uint8_t g, uint8_t b, float y) {
    // An existing label is reused by its tag, so repeated calls change the text and do not pile up
    // labels.
    auto* label = dynamic_cast<sg2d::SGLabelTTF*>(getChildByTag(tag));
    if (!label) {
        label = sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), ui::kGameFont, 16.0f, 8, 0xFFFFFFu, 0);
        if (!label) return;
        label->setAnchorPoint(sg2d::SGPoint(0.5f, 1.0f));
        label->setScaleY(-1.0f);
        addChild(label, kLabelZ, tag);
    } else {
        label->setString(text.c_str());
    }
    label->setColor(sg2d::sgc3(r, g, b));
    label->setPosition(0.0f, y);
}

void Player::showHeadInfo(int show) {
    if (fullQuality) return;
    if (show == 1) {
        const int rel = relationTo();
        uint8_t r = 0, g = 255, b = 255;
        if (rel == 3) {
            r = 255; g = 255; b = 0;
        } else if (rel == 2) {
            r = 255; g = 0; b = 0;
        }
        const float base = headBase();
        // A label removed while hidden comes back even when the relation stayed.
        if (rel != cachedRelation || !getChildByTag(kNameTag)) {
            cachedRelation = uint8_t(rel);
            std::string text = name;
            if (titleKind == 2) text += TextTable::getString(1, 251);
            text += nameSuffix;
            setLabel(kNameTag, text, r, g, b, base);
        } else {
            getChildByTag(kNameTag)->setPositionY(base);
        }
        float y = base;
        if (!title.empty()) {
            y -= 20.0f;
            setLabel(kTitleTag, title, 255, 255, 255, y);
        } else {
            removeChildByTag(kTitleTag, true);
        }
        if (!textC.empty()) {
            y -= 20.0f;
            // Friendly cyan becomes plain green for this line, while yellow and red are kept.
            const bool cyan = r == 0 && g == 255 && b == 255;
            setLabel(kTextCTag, textC, cyan ? 0 : r, g, cyan ? 0 : b, y);
        } else {
            removeChildByTag(kTextCTag, true);
        }
        if (!textD.empty()) {
            y -= 20.0f;
            setLabel(kTextDTag, textD, 0, 255, 0, y);
        } else {
            removeChildByTag(kTextDTag, true);
        }
        return;
    }
    // Deselecting leaves the labels up when the player has names switched on.
    if (!showNames()) {
        for (int tag : {kNameTag, kTitleTag, kTextCTag, kTextDTag}) removeChildByTag(tag, true);
    }
}

void Player::setTitle(const std::string& v) {
    title = v;
    showHeadInfo(1);
}

void Player::setSelected(int s) {
    if (s == 1) {
        const int kind = relationTo();
        // A ring made for another relation is removed, so that showTargetRing() does not go on
        // using it.
        if (kind != ringKind && ring) {
            removeChild(ring, true);
            ring = nullptr;
        }
        ringKind = kind;
        // The unit's ring kinds: 0 friend, 1 monster, 2 the rest.
        showTargetRing(1, kind == ActPack::kMove ? 0 : kind == ActPack::kPathEnd ? 1 : 2);
    } else {
        showTargetRing(0, 0);
        ringKind = 0;
    }
    showHeadInfo(s);
}

void Player::refreshHeadInfo() {
    if (ring) {
        // Read before the ring is removed, since the pointer may not be used after that. A hidden
        // ring is dropped and not rebuilt.
        const bool visible = ring->isVisible();
        removeChild(ring, true);
        ring = nullptr;
        ringKind = 0;
        if (visible) setSelected(1);
    } else if (showNames()) {
        showHeadInfo(1);
    }
}

void Player::setRelationBits(uint16_t b) {
    if (b == relationBits) return;
    relationBits = b;
    refreshHeadInfo();
}

// --- particles ---

void Player::addParticleEffect(int id, int where) {
    // Matches setUniformLook(), which clears the particles of such a figure.
    if (!fullQuality && uniformLook) return;
    addParticleEffects(1, &id, &where);
}

void Player::addParticleEffects(int count, const int32_t ids[], const int32_t wheres[]) {
    for (int i = 0; i < count; ++i) {
        if (!particles) particles = new ParticleManage(this, layers[5]);
        const bool added = particles->addEffect(ids[i], wheres[i]);
        // The manager exists only while it has effects, so a failed first add deletes it again and
        // a later id in the same list may create a new one.
        if (!added && particles->isEmpty()) {
            delete particles;
            particles = nullptr;
        }
        if (changeEquipListener) changeEquipListener->onParticleAdded(ids[i], wheres[i]);
    }
}

void Player::removeParticleEffect(int id, int extra) {
    if (particles) {
        if (id != 0) {
            particles->removeEffect(id);
        } else {
            particles->removeAllEffects();
        }
        // Keeps visit() from syncing an empty manager; the pointer is cleared because the
        // destructor deletes it too.
        if (particles->isEmpty()) {
            delete particles;
            particles = nullptr;
        }
    }
    if (changeEquipListener) changeEquipListener->onParticlesCleared(id, extra);
}

// --- after-images and layers ---

void Player::leaveAfterImages(float x1, float y1, float x2, float y2, unsigned spacing) {
    if (!addSpriteListener || spacing == 0) return;
    const float dx = x2 - x1, dy = y2 - y1;
    // A way of 210 with spacing 21 leaves ten images; one shorter than the spacing leaves none, so
    // the divisions by count below are not reached.
    const unsigned count = unsigned(std::sqrt(dx * dx + dy * dy) / float(spacing));
    for (unsigned i = 0; i < count; ++i) {
        // Images nearer the end last longer, so the trail vanishes from its start: with ten of
        // them the lives run from 0.06 to about 0.46.
        const float life = 0.06f + 0.44f * float(i) / float(count);
        IncidentalImage* image = IncidentalImage::create(this, life);
        if (!image) continue;
        const float f = float(i + 1) / float(count);
        image->setPosition(float(unsigned(x1 + dx * f)), float(unsigned(y1 + dy * f)));
        addSpriteListener->addUnit(image, 0, 0, 3);
    }
}

void Player::showLayers() {
    for (SpriteExt1* l : layers)
        if (l) l->setShown(1);
}

// The horse layers stay visible, so only the rider and the gear disappear.
void Player::hideLayers() {
    for (int i = 0; i < kLayerCount; ++i)
        if (i != 6 && i != 7 && layers[i]) layers[i]->setShown(0);
}

}  // namespace quorvel
