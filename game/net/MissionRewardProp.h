// One reward item of a mission's detail.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/SGObject.h"

namespace quorvel {

class NetPackage;
class UnitId;

class MissionRewardProp : public sg2d::SGObject {
public:
    // Least bytes on the wire: the id, the numbers and an empty name.
    static constexpr uint32_t kLeastWireSize = 8 + 2 + 1 + 3 + 2 + 1 + 1;

    MissionRewardProp();
    ~MissionRewardProp() override;

    void read(NetPackage* packet);

    std::unique_ptr<UnitId> unitId;
    uint16_t templateNumber = 0;
    uint8_t firstByte = 0;
    std::string itemName;
    uint16_t count = 0;
    uint8_t secondByte = 0;
    uint8_t thirdByte = 0;
};

}  // namespace quorvel
