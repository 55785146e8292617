// An item's view (its icon in the quality frame, with its count) for the
// layers below the items feature that must show one, such as the world's
// reward questions. The items feature makes the views and registers its
// maker at start-up; without one nothing is shown.
//
//   if (sg2d::SGNode* view = quorvel::itemviews::make(icon, count, quality)) popup->addChild(view);
#pragma once

#include <cstdint>

#include "game/ui/UiForward.h"

namespace quorvel::itemviews {

// Autoreleased view of an item's icon number, count and quality.
using Maker = sg2d::SGNode* (*)(uint32_t icon, uint32_t count, uint32_t quality);

void setMaker(Maker maker);
// Null without a maker or when the maker makes none.
sg2d::SGNode* make(uint32_t icon, uint32_t count, uint32_t quality);

}  // namespace quorvel::itemviews
