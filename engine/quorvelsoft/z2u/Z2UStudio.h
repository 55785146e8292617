// The manager of what the maker's editor exports under one root folder: the
// cell resources of actors, avatars, effects and scenes, found by kind and
// name, and the object files of effects and avatars, found by id and kept
// in caches of their own. It is a cell-resource cache (ResourceManager) and
// the listener its resources report their uses to; the game's resource
// manager derives from it to add its usage policy.
//
//   qv::Z2UStudio studio("z2u");                 // extension "xml"
//   studio.getActorResource("hero");             // z2u/actor/hero/output/actor.xml
//   qv::ParticleSystem* fx = studio.createParticleSystem(7);
//                                     // z2u/project.z2u.save/objects/teffect.obj/7.xml
//   qv::AvatarDisplayNode* a = studio.createAvatarDisplayNode(3);
//                                     // z2u/project.z2u.save/objects/tavatar.obj/3.xml
//
// Every fetch of an effect binds its appearances again to the images and
// sprites of their cell resources; one that cannot be bound shows a
// "Particle error!" message box and its layer plays nothing. Effects and
// avatars stay cached until clean (or destruction), which must wait until
// no particle system or avatar node made from them exists. The two model
// caches are main-thread only.
#pragma once

#include <map>
#include <string>

#include "engine/quorvelsoft/cellres/ResourceListener.h"
#include "engine/quorvelsoft/cellres/ResourceManager.h"

namespace qv_z2u {
class ParticleAppearance;
class ParticleAppearanceImage;
class ParticleAppearanceSprite;
class TAvatar;
class TEffect;
}  // namespace qv_z2u

namespace qv {

class AvatarDisplayNode;
class AvatarEffectNode;
class ParticleSystem;

class Z2UStudio : public ResourceManager, public ResourceListener {
public:
    explicit Z2UStudio(const std::string& root);
    // Deletes the cached effects and avatars, then the cell resources.
    ~Z2UStudio() override;

    // Deletes every cached effect and avatar, then every cell resource.
    void destroyAllResources() override;
    // The same, under its editor name.
    void clean() { destroyAllResources(); }
    // New resources report their uses to this manager.
    CellResource* createResource(const std::string& path, int tag, bool deferLoad) override;

    // Nothing here; the game's manager keeps its usage statistics in it.
    void onResourceUsed(CellResource* resource) override;
    // root + "/effect/" + name + "/output/effect." + extension, and so on.
    virtual CellResource* getEffectResource(const std::string& name);
    virtual CellResource* getAvatarResource(const std::string& name);
    virtual CellResource* getActorResource(const std::string& name);
    virtual CellResource* getSceneResource(const std::string& name);
    // The cached effect or a newly read one, its appearances bound; null
    // when it cannot be read (nothing is cached, so it is tried again).
    virtual qv_z2u::TEffect* loadEffect(const std::string& path);
    virtual bool bindImageAppearance(qv_z2u::ParticleAppearanceImage* appearance);
    virtual bool bindSpriteAppearance(qv_z2u::ParticleAppearanceSprite* appearance);
    // Autoreleased; null when the effect cannot be read.
    virtual ParticleSystem* createParticleSystem(int effectId);
    virtual qv_z2u::TEffect* loadEffectById(int effectId);
    virtual qv_z2u::TAvatar* loadAvatar(const std::string& path);
    virtual qv_z2u::TAvatar* loadAvatarById(int avatarId);
    // Autoreleased; null when the avatar cannot be read.
    virtual AvatarDisplayNode* createAvatarDisplayNode(int avatarId);
    virtual AvatarEffectNode* createAvatarEffectNode(int avatarId);

    const std::string& getRoot() const { return root; }
    const std::string& getExtension() const { return extension; }
    // The resource-file extension, without the point.
    void setExtension(const std::string& value) { extension = value; }

    std::string getEffectPath(const std::string& name) const;
    std::string getAvatarPath(const std::string& name) const;
    std::string getActorPath(const std::string& name) const;
    std::string getScenePath(const std::string& name) const;
    // Object files are XML whatever the resource extension.
    std::string getEffectObjectPath(int effectId) const;
    std::string getAvatarObjectPath(int avatarId) const;

    size_t getCachedEffectCount() const { return effectCache.size(); }
    size_t getCachedAvatarCount() const { return avatarCache.size(); }

protected:
    // The cell resource an appearance's picture lives in, by its kind.
    CellResource* resourceOf(const qv_z2u::ParticleAppearance& appearance);
    void deleteModels();

    std::string extension;
    std::string root;
    std::map<std::string, qv_z2u::TEffect*> effectCache;
    std::map<std::string, qv_z2u::TAvatar*> avatarCache;
};

}  // namespace qv
