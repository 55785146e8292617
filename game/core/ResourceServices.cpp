#include "game/core/ResourceServices.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "engine/quorvelsoft/texture/TextureSupport.h"

namespace quorvel {

namespace {

std::atomic<ResourceServices*> g_installed{nullptr};

ResourceServices* defaults() {
    static ResourceServices* d = new ResourceServices();
    return d;
}

// Resident memory of this process in MB; 0 when /proc cannot tell.
int64_t residentMB() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long long total = 0, resident = 0;
    int got = std::fscanf(f, "%llu %llu", &total, &resident);
    std::fclose(f);
    if (got != 2) return 0;
    long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) page = 4096;
    return static_cast<int64_t>(resident * static_cast<unsigned long long>(page) / (1024ull * 1024ull));
}

}  // namespace

ResourceServices* ResourceServices::getInstance() {
    ResourceServices* s = g_installed.load();
    return s ? s : defaults();
}

void ResourceServices::setInstance(ResourceServices* services) { g_installed.store(services); }

int ResourceServices::getFreeMemoryMB() {
    return static_cast<int>(static_cast<int64_t>(getMemoryBudgetMB()) - residentMB());
}

uint64_t ResourceServices::getMemoryBudgetMB() { return kDefaultBudgetMB; }

bool ResourceServices::isPVRTCSupported() { return qv::isSupportPVR(); }

bool ResourceServices::isETCSupported() { return qv::isSupportETC(); }

}  // namespace quorvel
