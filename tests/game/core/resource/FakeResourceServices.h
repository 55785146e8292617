// Resource services with every answer set by the test, installed for the
// lifetime of the object.
#pragma once

#include <atomic>
#include <cstdint>

#include "game/core/ResourceServices.h"

namespace quorveltest {

class FakeResourceServices : public quorvel::ResourceServices {
public:
    FakeResourceServices() { quorvel::ResourceServices::setInstance(this); }
    ~FakeResourceServices() override { quorvel::ResourceServices::setInstance(nullptr); }

    int getFreeMemoryMB() override { return freeMB.load(); }
    uint64_t getMemoryBudgetMB() override { return budgetMB.load(); }
    bool isPVRTCSupported() override { return pvr.load(); }
    bool isETCSupported() override { return etc.load(); }

    std::atomic<int> freeMB{200};
    std::atomic<uint64_t> budgetMB{200};
    std::atomic<bool> pvr{false};
    std::atomic<bool> etc{false};
};

}  // namespace quorveltest
