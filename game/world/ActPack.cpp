/*
 * Defines what may delete a payload, where UnitId is complete.
 */
#include "game/world/ActPack.h"

#include "game/net/UnitId.h"

namespace quorvel {

ActPack::ActPack() = default;
ActPack::~ActPack() = default;

void ActPack::setPayload(UnitId* p) { payload.reset(p); }

}  // namespace quorvel
