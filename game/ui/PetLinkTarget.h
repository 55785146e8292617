// What takes a pet card as a link for the chat input: the chat's item and
// pet picker implements it, and the card-detail window, opened above the
// picker, hands its card over through it without naming the chat feature.
//
//   if (auto* target = dynamic_cast<quorvel::PetLinkTarget*>(getPreviousMenu()))
//       target->insertPetLink(low, high, "Lv.3 Aster", 0xEB6100);
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class PetLinkTarget {
public:
    virtual ~PetLinkTarget() = default;
    // The card id's low and high 32 bits, the link's plain text (escaped by
    // the taker) and its 0xRRGGBB colour.
    virtual void insertPetLink(uint32_t low, uint32_t high, const std::string& text, uint32_t colour) = 0;
};

}  // namespace quorvel
