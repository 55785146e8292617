/*
 * Copies and compares the eight raw bytes, keeping the type in step with the last of them.
 */
#include "game/world/UnitId.h"

#include <cstring>

namespace quorvel {

void UnitId::setBytes(const uint8_t bytes[kSize]) {
    // A null source leaves the id unchanged.
    if (bytes == nullptr) {
        return;
    }
    std::memcpy(m_bytes, bytes, kSize);
    m_type = m_bytes[kSize - 1];
}

bool UnitId::operator==(const UnitId& other) const {
    return std::memcmp(m_bytes, other.m_bytes, kSize) == 0;
}

}  // namespace quorvel
