/*
 * Turns one number back into a unit id: 0x200000001 gives UnitId(1, 2).
 */
#include "game/ui/MenuArgsUnit.h"

namespace quorvel {

UnitId unitIdOf(int64_t number) {
    const auto bits = uint64_t(number);
    return UnitId(uint32_t(bits & 0xFFFFFFFFu), uint32_t(bits >> 32));
}

}  // namespace quorvel
