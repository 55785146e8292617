// The points of interest of one map (0x3b01). The receiver sets success
// from the header flag (flag 0) before reading; otherwise the body is the
// error text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MapInfoPoint.h"
#include "game/net/Response.h"

namespace quorvel {

// The return trip's answer (the world map query's), the server's text only.
namespace msg::worldmap {
inline constexpr uint16_t kReturnTripReply = 0x5005;
}  // namespace msg::worldmap

class MapinfoResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x3b01;
    static constexpr uint32_t kLeastFirstKindSize = 4 + 1 + 4 + 2 + 3 + 1 + 1;
    static constexpr uint32_t kLeastSecondKindSize = 1 + 1 + 3;

    explicit MapinfoResponse(bool succeeded = true) : Response(kTypeField), success(succeeded) {}

    void read(NetPackage* packet) override;

    bool success;
    std::string errorText;
    std::vector<MapInfoPoint> points;
    uint16_t firstCount = 0;
    uint16_t secondCount = 0;
    uint16_t positionX = 0;
    uint16_t positionY = 0;
    uint8_t viewFlag = 0;
    uint16_t keptValue = 0;
};

}  // namespace quorvel
