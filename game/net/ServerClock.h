// 0x2d03: the server's time of day, in seconds, that the minimap shows.
//
//   ServerClock c;
//   if (c.decode(packet)) show(c.seconds);
#pragma once

#include <cstdint>

#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"

namespace quorvel {

struct ServerClock {
    static constexpr uint16_t kType = msg::kServerClock;
    uint32_t seconds = 0;

    // False for a short body; seconds are then left as they were.
    [[nodiscard]] bool decode(NetPackage* packet) {
        if (packet == nullptr) return false;
        const uint32_t value = packet->readInt();
        if (!packet->isValid()) return false;
        seconds = value;
        return true;
    }
};

}  // namespace quorvel
