/*
 * Builds a dressed copy of a source player and forwards later equipment and particle changes to
 * it. refreshRole() drops the old copy, has makeCopy() build the next and register this widget as
 * the source's listener, then carries over the particle effects. The callbacks do not ask which
 * player reported, so changes of an attached local player land on the same copy. previewPlayer is
 * a plain pointer to a child and must be reset whenever the children are removed.
 */
#include "game/world/RoleShow.h"

#include <vector>

#include "game/core/MainController.h"
#include "game/core/ParticleManage.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr int kFacingDown = 2;
constexpr int kFireKinds = 3;

}  // namespace

RoleShow* RoleShow::create(Player* source) {
    auto* show = new RoleShow();
    show->sourcePlayer.reset(source);
    show->autorelease();
    return show;
}

RoleShow::~RoleShow() {
    forgetListenerOf(sourcePlayer.get());
    forgetListenerOf(attachedPlayer.get());
}

void RoleShow::forgetListenerOf(Player* player) {
    // The weak link may already be empty, and another widget may have taken the listener slot
    // since; neither case may be disturbed.
    if (player != nullptr && player->getChangeEquipListener() == static_cast<ChangeEquipListener*>(this)) {
        player->setChangeEquipListener(nullptr);
    }
}

void RoleShow::attachToLocalPlayer() {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    User* me = world != nullptr ? world->getUser() : nullptr;
    if (me == nullptr) return;
    me->setChangeEquipListener(this);
    attachedPlayer.reset(me);
}

void RoleShow::detachFromSource() { forgetListenerOf(sourcePlayer.get()); }

void RoleShow::refreshRole() {
    removeAllChildrenWithCleanup(true);
    // Removing the children may have destroyed the copy. Each early return below leaves this null,
    // which the callbacks test for.
    previewPlayer = nullptr;
    Player* source = sourcePlayer.get();
    if (source == nullptr) return;
    Player* copy = makeCopy(source);
    if (copy == nullptr) return;
    previewPlayer = copy;
    const sg2d::SGSize& size = getContentSize();
    // In a 200 by 400 widget the copy is placed at (100, 300).
    copy->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.75f));
    addChild(copy);
    ParticleManage* effects = source->getParticleEffects();
    if (effects != nullptr && effects->isEmpty() == 0) {
        const int n = effects->getCount();
        const size_t count = static_cast<size_t>(n);
        std::vector<int32_t> ids(count), wheres(count);
        // Both arrays are filled in parallel, one id and one place per effect, so both must have
        // room for the full count.
        effects->listEffects(ids.data(), wheres.data());
        copy->addParticleEffects(n, ids.data(), wheres.data());
    }
}

Player* RoleShow::makeCopy(Player* source) {
    // Registering comes before building, so the source reports here even when the copy fails to
    // initialise.
    source->setChangeEquipListener(this);
    int32_t looks[Player::kPartCount];
    const int32_t* from = source->getAppearance();
    for (int i = 0; i < Player::kPartCount; ++i) looks[i] = from[i];
    auto* copy = new Player();
    // Windows show the full pictures whatever the map's simplifications.
    copy->setFullQuality(1);
    if (!copy->init()) {
        // The copy is not autoreleased yet at this point, so a failed one is released by hand.
        copy->release();
        return nullptr;
    }
    copy->setNation(source->getNation());
    copy->setGender(source->getGender());
    copy->setProfession(source->getProfession());
    copy->setDirection(kFacingDown);
    copy->autorelease();
    copy->setAppearanceAll(looks);
    copy->setAction(copy->getAction());
    copy->syncLayers();
    copy->reorderEffects();
    if (MainController::getCurrentSceneCode() != MainController::kSceneGame) {
        copy->setAction(Player::kActStand);
        // Fires kinds 0, 1 and 2, and only outside the game scene, after the standing action is
        // set.
        for (int kind = 0; kind < kFireKinds; ++kind) copy->fireSkill(kind);
    }
    return copy;
}

void RoleShow::onPartChanged(int part, int id, uint8_t kind) {
    if (previewPlayer != nullptr) previewPlayer->setAppearancePart(part, id, kind, 0);
}

void RoleShow::onParticleAdded(int id, int where) {
    if (previewPlayer != nullptr) previewPlayer->addParticleEffect(id, where);
}

void RoleShow::onParticlesCleared(int id, int extra) {
    if (previewPlayer != nullptr) previewPlayer->removeParticleEffect(id, extra);
}

}  // namespace quorvel
