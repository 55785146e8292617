/*
 * Stores a unit's identifier as raw bytes with a separate type field, and offers comparison and
 * conversion over the bytes. The type follows the last byte only through setBytes(); the integer
 * constructors leave it 0.
 */
#include "game/net/UnitId.h"

#include <cstring>

namespace quorvel {

namespace {
// 0x11223344 is stored as 44 33 22 11 on any host.
void putLE32(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[i] = uint8_t(v >> (8 * i));
    }
}
}  // namespace

UnitId::UnitId(uint32_t v) { putLE32(m_bytes, v); }

UnitId::UnitId(uint32_t low, uint32_t high) {
    putLE32(m_bytes, low);
    putLE32(m_bytes + 4, high);
}

UnitId::UnitId(const uint8_t bytes[kSize]) { UnitId::setBytes(bytes); }

void UnitId::setBytes(const uint8_t bytes[kSize]) {
    if (bytes == nullptr) {
        return;
    }
    std::memcpy(m_bytes, bytes, kSize);
    m_type = m_bytes[kSize - 1];
}

// Compares bytes only: two ids whose types differ through setType() are still equal.
bool UnitId::equals(const UnitId* other) const {
    return other != nullptr && std::memcmp(m_bytes, other->m_bytes, kSize) == 0;
}

bool UnitId::isEmpty() const {
    for (uint8_t b : m_bytes) {
        if (b != 0) {
            return false;
        }
    }
    return true;
}

bool UnitId::isCombatType() const {
    const uint16_t t = uint16_t(m_type);
    return t == 1 || t == 2 || t == 3 || t == 17 || t == 25;
}

uint64_t UnitId::toU64() const {
    uint64_t value = 0;
    // Starts at byte 7 so that byte 0 ends lowest: 01 02 followed by six zeroes gives 0x0201.
    for (int i = kSize - 1; i >= 0; --i) {
        value = (value << 8) | m_bytes[i];
    }
    return value;
}

}  // namespace quorvel
