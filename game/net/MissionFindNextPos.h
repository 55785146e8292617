// Where a mission leads the player next: an optional target and, with it, an
// optional position. Parts that are not sent stay 0 and empty.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;

class MissionFindNextPos {
public:
    // Least bytes on the wire: the hasTarget byte alone.
    static constexpr uint32_t kLeastWireSize = 1;

    MissionFindNextPos() = default;
    virtual ~MissionFindNextPos() = default;
    MissionFindNextPos(const MissionFindNextPos&) = default;
    MissionFindNextPos& operator=(const MissionFindNextPos&) = default;

    virtual void read(NetPackage* packet);

    uint8_t hasTarget = 0;
    uint32_t targetId = 0;
    uint8_t targetKind = 0;
    std::string targetName;
    uint8_t hasPosition = 0;
    uint8_t positionX = 0;
    uint8_t positionY = 0;
    uint32_t mapId = 0;
};

}  // namespace quorvel
