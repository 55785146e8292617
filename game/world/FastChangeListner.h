// Told when one of the local player's quick slots is replaced (the skill
// pad redraws that button).
#pragma once

namespace quorvel {

class Fast;

class FastChangeListner {
public:
    virtual ~FastChangeListner() = default;
    virtual void onFastChanged(Fast* entry, int index) = 0;
};

}  // namespace quorvel
