/*
 * Writes the request bodies, where the order of the writes is the wire layout. Subclasses differ
 * only in the type they pass up, so both discards share one write, as do both trades.
 */
#include "game/net/ItemRequests.h"

#include "engine/platform/SGCommon.h"
#include "game/net/FieldsRequest.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

void ItemUseRequest::write(NetPackage* packet) {
    fields::write(packet, item);
    // Written even when null, which keeps confirmed at body offset 16.
    fields::write(packet, target);
    packet->writeByte(confirmed);
}

void PacksackPropDiscardRequest::write(NetPackage* packet) {
    sg2d::SGLogDebug("ItemRequests: m_usedNum=%d", int(count));
    packet->writeShort(slot);
    fields::write(packet, item);
    packet->writeShort(count);
}

void NpcTradeRequest::write(NetPackage* packet) {
    fields::write(packet, npc);
    fields::write(packet, goods);
    packet->writeShort(count);
}

void U32Request::write(NetPackage* packet) { packet->writeInt(value); }

}  // namespace quorvel
