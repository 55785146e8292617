// Asks for the points of interest of one map (0x3b00).
#pragma once

#include <cstdint>

#include "game/net/Request.h"

namespace quorvel {

class MapinfoRequest : public Request {
public:
    static constexpr uint16_t kType = 0x3b00;

    explicit MapinfoRequest(uint32_t map = 0) : Request(kType), mapId(map) {}

    void write(NetPackage* packet) override;

    uint32_t mapId;
};

}  // namespace quorvel
