// The caravan route map belongs to the activities feature, yet the
// player-actions popup (social) hands it the escort the server accepted.
// The feature registers how to reach its open route map; the popup asks
// here.
//
//   quorvel::CaravanEscort::setTaker(&takeEscort);   // the feature, at start-up
//   quorvel::CaravanEscort::offer(name);             // the popup, on 0xd086
//
// Main thread only.
#pragma once

#include <string>

namespace quorvel {

class CaravanEscort {
public:
    // Gives the name to the open route map; false when none is open.
    using Taker = bool (*)(const std::string& name);

    // Null forgets the hook: no route map takes a name.
    static void setTaker(Taker taker);
    // True when an open route map took the name.
    static bool offer(const std::string& name);
};

}  // namespace quorvel
