// Told when the player's money changes (bag, shops, exchange windows).
// Windows register with the player data store while they are open.
#pragma once

namespace quorvel {

class UserUpdateListener {
public:
    virtual ~UserUpdateListener() = default;
    virtual void onGoldChanged(int gold) = 0;
    virtual void onDiamondChanged(int diamonds) = 0;
};

}  // namespace quorvel
