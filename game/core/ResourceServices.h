// What the game's resource and texture managers ask of their surroundings:
// the memory figures by which idle cell resources give their textures back,
// and the device's compressed-texture support that picks texture files.
//
// The default answers stand in for the game's constants service until it
// exists: a fixed memory budget, the textures the game's resource manager
// holds as its use,
// and the texture layer's probed support flags. Tests install their own:
//
//   struct LowMemory : quorvel::ResourceServices { int getFreeMemoryMB() override { return 25; } };
//   LowMemory low;
//   quorvel::ResourceServices::setInstance(&low);   // not owned
//   ...
//   quorvel::ResourceServices::setInstance(nullptr); // back to the defaults
#pragma once

#include <cstdint>

namespace quorvel {

class ResourceServices {
public:
    // The budget assumed while the game's constants are not there: the
    // larger of the two device budgets, as a desktop is never the small one.
    static constexpr uint64_t kDefaultBudgetMB = 350;

    ResourceServices() = default;
    virtual ~ResourceServices() = default;
    ResourceServices(const ResourceServices&) = delete;
    ResourceServices& operator=(const ResourceServices&) = delete;

    // The installed services, else the defaults (never null).
    static ResourceServices* getInstance();
    static void setInstance(ResourceServices* services);

    // Headroom in MB: the budget minus what the process uses; negative when
    // the process is over its budget.
    virtual int getFreeMemoryMB();
    virtual uint64_t getMemoryBudgetMB();
    virtual bool isPVRTCSupported();
    virtual bool isETCSupported();
};

}  // namespace quorvel
