// The potions the player may choose for one protection entry (0x5913): a
// 32-bit count, then one row per item. A count below 1 is an empty list; a
// count the body cannot hold fails the decode.
//
//   auto list = decodeReply<OnHookSelectItemResponse>(packet, OnHookSelectItemResponse::kTypeField, &message);
//   for (const OnHookSelectItem& row : list->items) { ... }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

struct OnHookSelectItem {
    uint32_t itemId = 0;
    std::string name;
    uint32_t count = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
};

class OnHookSelectItemResponse : public ReplyOf<0x5913> {
public:
    // u32 id, u32 count, string, u8 quality, u32 icon.
    static constexpr uint32_t kLeastRow = 4 + 4 + 3 + 1 + 4;
    static constexpr uint32_t kMaxRows = 0x7FFF;


    void read(NetPackage* packet) override;

    std::vector<OnHookSelectItem> items;
};

}  // namespace quorvel
