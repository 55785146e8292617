// Asks what goods a non-player character sells (0x2600): the character's
// 8-byte unit id and nothing else. The id is not owned; without one the
// body is eight zero bytes.
#pragma once

#include "game/net/FieldsRequest.h"

namespace quorvel {

using NpcPackRequest = FieldsRequest<0x2600, const UnitId*>;

}  // namespace quorvel
