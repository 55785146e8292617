// The sums the pet-card pages show and send: the cost, experience, bonus
// and sale value of the chosen cards. They are summed in 64 bits so that
// many large values never wrap, and a value bound for a u32 wire field
// stops at 0xFFFFFFFF.
//
//   quorvel::pets::UpgradeSums s = quorvel::pets::upgradeSums(materials, card->expBonusPercent());
//   quorvel::PetCardUpPRequest ask(card->cardId, quorvel::pets::toWire(s.experience + s.bonus));
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

struct PetCardInfo;
struct PetCardUpSourceInfo;

namespace pets {

struct UpgradeSums {
    uint64_t cost = 0;        // extraValueD of every material
    uint64_t experience = 0;  // expValue of every material
    uint64_t bonus = 0;       // expValue x percent / 100, per material
    uint64_t total() const { return experience + bonus; }
};

// Null entries count for nothing.
UpgradeSums upgradeSums(const std::vector<const PetCardUpSourceInfo*>& materials, uint16_t bonusPercent);
// The sale value (extraValueB) of the cards.
uint64_t saleValue(const std::vector<PetCardInfo*>& cards);
// What `card` still lacks after `total`: 0 once reached.
uint64_t experienceLeft(const PetCardInfo& card, uint64_t total);
// A u32 wire field: the value, or 0xFFFFFFFF past it.
uint32_t toWire(uint64_t value);

}  // namespace pets
}  // namespace quorvel
