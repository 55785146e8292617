#include "game/net/ItemRequests.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

void putId(NetPackage* packet, const UnitId* id) {
    const uint8_t* bytes = id != nullptr ? id->getBytes() : nullptr;
    for (int i = 0; i < UnitId::kSize; ++i) packet->writeByte(bytes != nullptr ? bytes[i] : 0);
}

}  // namespace

void ItemUseRequest::write(NetPackage* packet) {
    putId(packet, item);
    putId(packet, target);
    packet->writeByte(confirmed);
}

void PacksackPropDiscardRequest::write(NetPackage* packet) {
    sg2d::SGLogDebug("ItemRequests: m_usedNum=%d", int(count));
    packet->writeShort(slot);
    putId(packet, item);
    packet->writeShort(count);
}

void NpcTradeRequest::write(NetPackage* packet) {
    putId(packet, npc);
    putId(packet, goods);
    packet->writeShort(count);
}

void U32Request::write(NetPackage* packet) { packet->writeInt(value); }

}  // namespace quorvel
