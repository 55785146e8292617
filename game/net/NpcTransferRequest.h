// Asks an NPC to transfer the player to one destination (0x5002): the
// NPC's unit id (not owned; null writes eight zero bytes), then the
// destination's u32 id.
#pragma once

#include <cstdint>

#include "game/net/FieldsRequest.h"

namespace quorvel {

using NpcTransferRequest = FieldsRequest<0x5002, const UnitId*, uint32_t>;

}  // namespace quorvel
