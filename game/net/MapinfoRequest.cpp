/*
 * Writes the map id, the whole body of the request.
 */
#include "game/net/MapinfoRequest.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void MapinfoRequest::write(NetPackage* packet) { packet->writeInt(mapId); }

}  // namespace quorvel
