// What takes an item as a link for the chat input: the chat's item and pet
// picker implements it, and the item popup, opened above the picker from
// its bag page, hands its item over through it without naming the chat
// feature.
//
//   if (auto* target = dynamic_cast<quorvel::ItemLinkTarget*>(getPreviousMenu()))
//       target->insertItemLink(uid.toU64(), "+3 Iron Sword", 0xFF00FF, 0);
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class ItemLinkTarget {
public:
    virtual ~ItemLinkTarget() = default;
    // The item's unit id, the link's plain text (escaped by the taker), its
    // 0xRRGGBB colour and the link's flag (1 for an item worn, 0 in the bag).
    virtual void insertItemLink(uint64_t unitId, const std::string& text, uint32_t colour, uint8_t flag) = 0;
};

}  // namespace quorvel
