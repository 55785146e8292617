// One hit to show over a unit: who hit, the kind (1 damage, 2 result word,
// 3 and 4 rising numbers, 5 and 99 other gains) and the amounts. The world
// reads it from a damage message and queues it on the unit, which owns it
// from then on and fills the stacking index and half size when it shows it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/SGSize.h"

namespace quorvel {

class NetPackage;
class UnitId;

class DamagedData {
public:
    DamagedData();
    virtual ~DamagedData();

    // Unit id (8 bytes), kind (u8); kinds 1 and 3: value1, value2 (u32);
    // kind 2: value1; kinds 4 and 5: value1 (value2 = 0); any other kind
    // nothing more. False on a short body.
    [[nodiscard]] bool read(NetPackage& packet);

    bool isKind1() const { return kind == 1; }
    bool isKind3() const { return kind == 3; }
    bool isKind4() const { return kind == 4; }
    // The hit reaction of the kind: 1 -> 1, 3 -> 2, 4 -> 3, else 0.
    int reaction() const;

    const UnitId* getAttacker() const { return attacker.get(); }
    void setAttacker(UnitId* id);

    uint8_t kind = 0;
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    uint8_t ownPlayer = 0;
    int32_t stackIndex = 0;
    sg2d::SGSize halfSize;

    DamagedData(const DamagedData&) = delete;
    DamagedData& operator=(const DamagedData&) = delete;

private:
    std::unique_ptr<UnitId> attacker;
};

}  // namespace quorvel
