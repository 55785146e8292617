// The NPC services' side of the new-player guide: the NPC menu's entries
// and the shop's pages and goods cells.
//
//   quorvel::registerNpcGuide();   // in registerNpcServicesFeature
#pragma once

namespace quorvel {

void registerNpcGuide();

}  // namespace quorvel
