/*
 * Sums the chosen cards' values in 64 bits, and leaves narrowing to 32 bits as a separate last
 * step.
 */
#include "game/features/pets/PetCardSums.h"

#include <limits>

#include "game/net/PetCardRecords.h"

namespace quorvel::pets {

UpgradeSums upgradeSums(const std::vector<const PetCardUpSourceInfo*>& materials, uint16_t bonusPercent) {
    UpgradeSums s;
    for (const PetCardUpSourceInfo* m : materials) {
        if (m == nullptr) continue;
        s.cost += m->extraValueD;
        s.experience += m->expValue;
        // Each material's bonus is rounded down by itself: two of 55 at 10 percent give 5 + 5 =
        // 10, not 11.
        s.bonus += uint64_t(m->expValue) * bonusPercent / 100;
    }
    return s;
}

uint64_t saleValue(const std::vector<PetCardInfo*>& cards) {
    uint64_t sum = 0;
    for (const PetCardInfo* c : cards) {
        if (c != nullptr) sum += c->extraValueB;
    }
    return sum;
}

uint64_t experienceLeft(const PetCardInfo& card, uint64_t total) {
    // Comparing first keeps the unsigned subtraction from wrapping.
    return card.extraValueA > total ? card.extraValueA - total : 0;
}

uint32_t toWire(uint64_t value) {
    constexpr uint64_t kMost = std::numeric_limits<uint32_t>::max();
    return value > kMost ? uint32_t(kMost) : uint32_t(value);
}

}  // namespace quorvel::pets
