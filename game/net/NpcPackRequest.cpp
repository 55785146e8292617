#include "game/net/NpcPackRequest.h"

#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

void NpcPackRequest::write(NetPackage* packet) {
    // Without an id the body is eight zero bytes, as other id fields send.
    UnitId none;
    const UnitId* id = m_npcId != nullptr ? m_npcId : &none;
    for (uint32_t i = 0; i < UnitId::kSize; ++i) {
        packet->writeByte(id->getBytes()[i]);
    }
}

}  // namespace quorvel
