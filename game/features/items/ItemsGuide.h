// The items' side of the new-player guide: the item pop-up's buttons.
//
//   quorvel::registerItemsGuide();   // in registerItemsFeature
#pragma once

namespace quorvel {

void registerItemsGuide();

}  // namespace quorvel
