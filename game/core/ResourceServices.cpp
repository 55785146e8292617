#include "game/core/ResourceServices.h"

#include <atomic>

#include "engine/quorvelsoft/texture/TextureSupport.h"
#include "game/core/MyResourceManager.h"

namespace quorvel {

namespace {

std::atomic<ResourceServices*> g_installed{nullptr};

ResourceServices* defaults() {
    static ResourceServices* d = new ResourceServices();
    return d;
}

}  // namespace

ResourceServices* ResourceServices::getInstance() {
    ResourceServices* s = g_installed.load();
    return s ? s : defaults();
}

void ResourceServices::setInstance(ResourceServices* services) { g_installed.store(services); }

int ResourceServices::getFreeMemoryMB() {
    // The budget is for the textures the resource manager holds, the memory
    // its releases can win back; the process's resident memory (a sanitized
    // build's shadow memory, the driver's) is no measure of that.
    MyResourceManager* resources = MyResourceManager::getInstance(0);
    const int64_t heldMB = resources != nullptr ? int64_t(resources->getMemorySize() >> 20) : 0;
    return static_cast<int>(static_cast<int64_t>(getMemoryBudgetMB()) - heldMB);
}

uint64_t ResourceServices::getMemoryBudgetMB() { return kDefaultBudgetMB; }

bool ResourceServices::isPVRTCSupported() { return qv::isSupportPVR(); }

bool ResourceServices::isETCSupported() { return qv::isSupportETC(); }

}  // namespace quorvel
