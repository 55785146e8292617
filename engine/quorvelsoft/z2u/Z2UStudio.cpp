/*
 * Turns kinds, names and ids into paths below one root, then fetches cell resources through the
 * base class and effects or avatars through two maps keyed by the full path. An effect goes
 * through a binding pass on each fetch, whether cached or just read: each layer's appearance names
 * a project and a sprite, from which a cell resource and then its tiles or sprite are found.
 * Avatars have no such pass and come straight from their map. The maps own their models, and nodes
 * are handed the cached pointer, so models must outlive the nodes.
 */
#include "engine/quorvelsoft/z2u/Z2UStudio.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/avatar/AvatarDisplayNode.h"
#include "engine/quorvelsoft/avatar/AvatarEffectNode.h"
#include "engine/quorvelsoft/avatar/TAvatar.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceImage.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "engine/quorvelsoft/particle/TEffect.h"

namespace qv {

namespace {

const char kParticleError[] = "Particle error!";

}  // namespace

Z2UStudio::Z2UStudio(const std::string& r) : extension("xml"), root(r) {}

// The wait comes first, while the maps and the overrides of this class still exist; the base
// destructor runs only after this body and the members are gone.
Z2UStudio::~Z2UStudio() {
    waitForBackgroundLoads();
    deleteModels();
}

// Clearing each map right after its deletes leaves no dangling pointer to find, and makes a second
// call, such as the destructor's after a clean, do nothing.
void Z2UStudio::deleteModels() {
    for (auto& entry : effectCache) delete entry.second;
    effectCache.clear();
    for (auto& entry : avatarCache) delete entry.second;
    avatarCache.clear();
}

void Z2UStudio::destroyAllResources() {
    // Models go first because their appearances were given pointers to tiles, sprites and
    // resources that the base call then destroys.
    deleteModels();
    ResourceManager::destroyAllResources();
}

CellResource* Z2UStudio::createResource(const std::string& path, int tag, bool deferLoad) {
    CellResource* r = ResourceManager::createResource(path, tag, deferLoad);
    if (r) r->setListener(this);
    return r;
}

void Z2UStudio::onResourceUsed(CellResource* /*resource*/) {}

std::string Z2UStudio::getEffectPath(const std::string& name) const {
    return root + "/effect/" + name + "/output/effect." + extension;
}

std::string Z2UStudio::getAvatarPath(const std::string& name) const {
    return root + "/avatar/" + name + "/output/item." + extension;
}

std::string Z2UStudio::getActorPath(const std::string& name) const {
    return root + "/actor/" + name + "/output/actor." + extension;
}

std::string Z2UStudio::getScenePath(const std::string& name) const {
    return root + "/scene/" + name + "/output/scene." + extension;
}

// The result is also the cache key, so loading by id and loading by this exact path share one
// entry, while another spelling of the same path would be read and cached separately.
std::string Z2UStudio::getEffectObjectPath(int effectId) const {
    return root + "/project.z2u.save/objects/teffect.obj/" + std::to_string(effectId) + ".xml";
}

std::string Z2UStudio::getAvatarObjectPath(int avatarId) const {
    return root + "/project.z2u.save/objects/tavatar.obj/" + std::to_string(avatarId) + ".xml";
}

CellResource* Z2UStudio::getEffectResource(const std::string& name) {
    return ResourceManager::getResource(getEffectPath(name), 0);
}

CellResource* Z2UStudio::getAvatarResource(const std::string& name) {
    return ResourceManager::getResource(getAvatarPath(name), 0);
}

CellResource* Z2UStudio::getActorResource(const std::string& name) {
    return ResourceManager::getResource(getActorPath(name), 0);
}

CellResource* Z2UStudio::getSceneResource(const std::string& name) {
    return ResourceManager::getResource(getScenePath(name), 0);
}

// Goes through the virtual getters, so a derived manager's overrides apply here too. A kind
// outside the three gives null, which both bind methods treat as a failed binding.
CellResource* Z2UStudio::resourceOf(const qv_z2u::ParticleAppearance& a) {
    switch (a.resourceKind) {
        case qv_z2u::ParticleAppearance::kActor:
            return getActorResource(a.projectName);
        case qv_z2u::ParticleAppearance::kAvatar:
            return getAvatarResource(a.projectName);
        case qv_z2u::ParticleAppearance::kEffect:
            return getEffectResource(a.projectName);
        default:
            return nullptr;
    }
}

// Looks up in two steps: the sprite name finds an image set, and the set's own name finds the
// tiles. The appearance is changed only once everything is found, so on false it still holds what
// it had before.
bool Z2UStudio::bindImageAppearance(qv_z2u::ParticleAppearanceImage* a) {
    if (!a) return false;
    CellResource* r = resourceOf(*a);
    if (!r) return false;
    ImagesSet* set = r->getImagesSet(a->spriteName);
    if (!set) return false;
    ITiles* t = r->getImages(set->name);
    if (!t) return false;
    // With 4 tiles, indexes 0 to 3 pass and 4 fails. The sign is tested before the cast, which
    // would turn a negative index into a huge unsigned one.
    if (a->imageIndex < 0 || static_cast<unsigned int>(a->imageIndex) >= t->getCount()) return false;
    a->setResource(t, r);
    return true;
}

bool Z2UStudio::bindSpriteAppearance(qv_z2u::ParticleAppearanceSprite* a) {
    if (!a) return false;
    CellResource* r = resourceOf(*a);
    if (!r) return false;
    CSpriteMeta* m = r->findSpriteMeta(a->spriteName);
    if (!m) return false;
    a->setResource(m, r);
    return true;
}

qv_z2u::TEffect* Z2UStudio::loadEffect(const std::string& path) {
    qv_z2u::TEffect* effect = nullptr;
    auto it = effectCache.find(path);
    if (it != effectCache.end()) {
        effect = it->second;
    } else {
        effect = qv_z2u::TEffect::createFromFile(path);
        if (!effect) return nullptr;
        // Cached before binding, so an effect with missing pictures stays cached and the next
        // fetch tries to bind them again.
        effectCache[path] = effect;
    }
    for (qv_z2u::ParticleLayer* layer : effect->layers) {
        qv_z2u::ParticleAppearance* a = layer->appearance;
        // A layer may have no appearance, and one that is neither an image nor a sprite passes
        // both casts below untouched.
        if (!a) continue;
        if (auto* image = dynamic_cast<qv_z2u::ParticleAppearanceImage*>(a)) {
            if (!bindImageAppearance(image)) {
                // Drops any tiles from an earlier fetch, which the failed bind left in place. The
                // effect is still returned, so one missing picture doesn't fail the whole load.
                image->setResource(nullptr, nullptr);
                const std::string message = "Particle : Image not found " + path + " : " + image->projectName +
                                            " : " + image->spriteName + " : " + std::to_string(image->imageIndex);
                sg2d::SGMessageBox(message.c_str(), kParticleError);
            }
        } else if (auto* sprite = dynamic_cast<qv_z2u::ParticleAppearanceSprite*>(a)) {
            if (!bindSpriteAppearance(sprite)) {
                const std::string message = "Particle : Sprite not found " + path + " : " + sprite->projectName +
                                            " : " + sprite->spriteName + " : ";
                sg2d::SGMessageBox(message.c_str(), kParticleError);
            }
        }
    }
    return effect;
}

qv_z2u::TEffect* Z2UStudio::loadEffectById(int effectId) { return loadEffect(getEffectObjectPath(effectId)); }

ParticleSystem* Z2UStudio::createParticleSystem(int effectId) {
    qv_z2u::TEffect* effect = loadEffect(getEffectObjectPath(effectId));
    // Systems made for the same id are handed the same cached effect, and each call binds that
    // shared effect again.
    return effect ? ParticleSystem::node(effect) : nullptr;
}

qv_z2u::TAvatar* Z2UStudio::loadAvatar(const std::string& path) {
    auto it = avatarCache.find(path);
    // A hit returns at once, since nothing in an avatar is bound here. Failed reads are not
    // cached, so a later call reads the file again.
    if (it != avatarCache.end()) return it->second;
    qv_z2u::TAvatar* avatar = qv_z2u::TAvatar::createFromFile(path);
    if (!avatar) return nullptr;
    avatarCache[path] = avatar;
    return avatar;
}

qv_z2u::TAvatar* Z2UStudio::loadAvatarById(int avatarId) { return loadAvatar(getAvatarObjectPath(avatarId)); }

AvatarDisplayNode* Z2UStudio::createAvatarDisplayNode(int avatarId) {
    qv_z2u::TAvatar* avatar = loadAvatarById(avatarId);
    return avatar ? AvatarDisplayNode::create(avatar, this) : nullptr;
}

AvatarEffectNode* Z2UStudio::createAvatarEffectNode(int avatarId) {
    qv_z2u::TAvatar* avatar = loadAvatarById(avatarId);
    return avatar ? AvatarEffectNode::create(avatar, this) : nullptr;
}

}  // namespace qv
