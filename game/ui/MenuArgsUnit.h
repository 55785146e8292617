// A unit id as it travels in MenuArgs' numbers: its 64 bits as one number,
// the low word in the low half (what UnitId::toU64 gives).
//
//   args.numbers.push_back(int64_t(npc.toU64()));
//   const UnitId npc = quorvel::unitIdOf(args.number(0));
#pragma once

#include <cstdint>

#include "game/net/UnitId.h"

namespace quorvel {

UnitId unitIdOf(int64_t number);

}  // namespace quorvel
