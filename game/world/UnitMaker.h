// The making every world unit's create() shares: the unit set up by its
// init(), turned to face down the screen (towards the viewer, as a unit
// stands until it first moves) and autoreleased. A unit's init() builds
// its layers and cannot fail, so its result is not looked at.
//
//   Monster* Monster::create() { return worldunits::madeUnit(new Monster()); }
//
// Main thread only.
#pragma once

namespace quorvel {
namespace worldunits {

inline constexpr int kFacingDown = 2;

template <class U>
U* madeUnit(U* unit) {
    unit->init();
    unit->setDirection(kFacingDown);
    unit->autorelease();
    return unit;
}

}  // namespace worldunits
}  // namespace quorvel
