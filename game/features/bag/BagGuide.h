// The bag's side of the new-player guide: the bag panel's cells, its pages
// and shop cooldown, and the role window's equipment cells.
//
//   quorvel::registerBagGuide();   // in registerBagFeature
#pragma once

namespace quorvel {

void registerBagGuide();

}  // namespace quorvel
