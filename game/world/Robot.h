// A robot player (unit type 25): a player that labels its head by its own
// rule (no self test, no title kind or suffix, no fourth line).
#pragma once

#include "game/world/Player.h"

namespace quorvel {

class Robot : public Player {
public:
    static Robot* create();
    void showHeadInfo(int show) override;
};

}  // namespace quorvel
