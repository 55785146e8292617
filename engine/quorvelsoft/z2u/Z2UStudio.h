// The manager of what the maker's editor exports under one root folder: the
// cell resources of actors, avatars, effects and scenes, found by kind and
// name. It is a cell-resource cache (ResourceManager) and the listener its
// resources report their uses to; the game's resource manager derives from
// it to add its usage policy.
//
//   qv::Z2UStudio studio("z2u");                 // extension "xml"
//   studio.getActorResource("hero");             // z2u/actor/hero/output/actor.xml
//
// The effect and avatar models with their particle and avatar factories are
// not part of this build.
#pragma once

#include <string>

#include "engine/quorvelsoft/cellres/ResourceListener.h"
#include "engine/quorvelsoft/cellres/ResourceManager.h"

namespace qv {

class Z2UStudio : public ResourceManager, public ResourceListener {
public:
    explicit Z2UStudio(const std::string& root);
    ~Z2UStudio() override;

    // Nothing here; the game's manager keeps its usage statistics in it.
    void onResourceUsed(CellResource* resource) override;
    // root + "/effect/" + name + "/output/effect." + extension, and so on.
    virtual CellResource* getEffectResource(const std::string& name);
    virtual CellResource* getAvatarResource(const std::string& name);
    virtual CellResource* getActorResource(const std::string& name);
    virtual CellResource* getSceneResource(const std::string& name);

    const std::string& getRoot() const { return root; }
    const std::string& getExtension() const { return extension; }
    // The resource-file extension, without the point.
    void setExtension(const std::string& value) { extension = value; }

    std::string getEffectPath(const std::string& name) const;
    std::string getAvatarPath(const std::string& name) const;
    std::string getActorPath(const std::string& name) const;
    std::string getScenePath(const std::string& name) const;

protected:
    std::string extension;
    std::string root;
};

}  // namespace qv
