// 0x5f15, the answer to a fashion composition: the item's unit id after it
// (the server may make a new one) and the result code (1 shows the result
// tip, 2 the level-up effect). A refusal's body is the server's text.
//
//   FashionComposedReply r;
//   if (!r.read(packet)) { /* short body: treat as refused */ }
#pragma once

#include <cstdint>

#include "game/net/UnitId.h"

namespace quorvel {

class NetPackage;

struct FashionComposedReply {
    static constexpr uint16_t kType = 0x5f15;
    static constexpr uint8_t kResultTip = 1;
    static constexpr uint8_t kResultLevelUp = 2;

    UnitId uid;
    uint8_t result = 0;

    // False when the body ran short; nothing is kept then.
    [[nodiscard]] bool read(NetPackage* packet);
};

}  // namespace quorvel
