#include "engine/quorvelsoft/z2u/Z2UStudio.h"

namespace qv {

Z2UStudio::Z2UStudio(const std::string& r) : extension("xml"), root(r) {}

Z2UStudio::~Z2UStudio() { waitForBackgroundLoads(); }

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

}  // namespace qv
