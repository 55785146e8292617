// A legion window or page made by its create: set up by its init (released
// when that fails), left to the pool, then heard by the legion's centre
// when there is one. Null when the set-up failed.
//
//   auto* w = new LegionTable();
//   w->notifyCenter = center;
//   return legion::heardByCentre(w, center);
#pragma once

#include "game/core/LegionNotifyCenter.h"
#include "game/ui/SetUpMaker.h"

namespace quorvel::legion {

template <class W>
W* heardByCentre(W* made, LegionNotifyCenter* center) {
    W* w = ui::inited(made);
    if (w != nullptr && center != nullptr) center->addHandler(w);
    return w;
}

}  // namespace quorvel::legion
