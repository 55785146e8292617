#include "game/core/UnitId.h"

#include <cstring>

namespace quorvel {

namespace {
void putLE32(uint8_t* at, uint32_t v) {
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
    at[2] = uint8_t(v >> 16);
    at[3] = uint8_t(v >> 24);
}
}  // namespace

UnitId::UnitId() {
    std::memset(bytes, 0, sizeof bytes);
}

UnitId::UnitId(uint32_t value) : UnitId() {
    putLE32(bytes, value);
}

UnitId::UnitId(uint32_t low, uint32_t high) : UnitId() {
    putLE32(bytes, low);
    putLE32(bytes + 4, high);
}

UnitId::UnitId(const uint8_t* eight) : UnitId() {
    setBytes(eight);
}

UnitId::~UnitId() = default;

int16_t UnitId::getType() const {
    return type;
}

void UnitId::setBytes(const uint8_t* eight) {
    if (eight == nullptr) {
        return;
    }
    std::memcpy(bytes, eight, sizeof bytes);
    type = bytes[7];
}

const uint8_t* UnitId::getBytes() const {
    return bytes;
}

int UnitId::equals(const UnitId* other) const {
    return other != nullptr && std::memcmp(bytes, other->bytes, sizeof bytes) == 0 ? 1 : 0;
}

int UnitId::isEmpty() const {
    for (uint8_t b : bytes) {
        if (b != 0) return 0;
    }
    return 1;
}

void UnitId::setType(int16_t t) {
    type = t;
}

int UnitId::isCombatType() const {
    const uint16_t t = static_cast<uint16_t>(type);
    return t == 1 || t == 2 || t == 3 || t == 17 || t == 25 ? 1 : 0;
}

}  // namespace quorvel
