#include "game/net/Response.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel {

bool Response::decode(NetPackage* packet) {
    if (packet == nullptr) {
        return false;
    }
    read(packet);
    if (!packet->isValid()) {
        sg2d::SGLog("Response 0x%x: malformed packet dropped", unsigned(packet->getType()));
        return false;
    }
    return true;
}

}  // namespace quorvel
