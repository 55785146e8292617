// Asks an NPC for its transfer destinations (0x5000): the NPC's unit id,
// not owned; null writes eight zero bytes.
#pragma once

#include "game/net/FieldsRequest.h"

namespace quorvel {

using NpcTransferListRequest = FieldsRequest<0x5000, const UnitId*>;

}  // namespace quorvel
