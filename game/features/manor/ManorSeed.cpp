/*
 * Hands out plant records autoreleased, so a holder must retain what it keeps.
 */
#include "game/features/manor/ManorSeed.h"

namespace quorvel {

ManorSeed* ManorSeed::create() {
    auto* s = new ManorSeed();
    s->autorelease();
    return s;
}

void ManorSeed::read(NetPackage* packet) { record.read(packet); }

}  // namespace quorvel
