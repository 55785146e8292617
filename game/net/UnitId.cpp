#include "game/net/UnitId.h"

namespace quorvel {

uint64_t UnitId::toU64() const {
    uint64_t value = 0;
    for (int i = int(kSize) - 1; i >= 0; --i) {
        value = (value << 8) | m_bytes[i];
    }
    return value;
}

}  // namespace quorvel
