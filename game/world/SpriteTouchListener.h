// Receives the taps on a unit (the map layer selects, talks to, attacks or
// walks on them).
#pragma once

namespace quorvel {

class Unit;

class SpriteTouchListener {
public:
    virtual ~SpriteTouchListener() = default;
    virtual void onSpriteTouched(Unit* unit) = 0;
};

}  // namespace quorvel
