/*
 * Turns a server reply into an item container, or into the server's message when ok is false.
 * decodePack runs readPack and then finishDecode, while makeEmpty builds the same model without a
 * packet. The model holds one reference to pack and gives it up in the destructor or before it
 * builds another.
 */
#include "game/net/PacksackResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireFields.h"

namespace quorvel {

PacksackResponse::PacksackResponse() : Response(kTypeField) {}

PacksackResponse::~PacksackResponse() {
    SG_SAFE_RELEASE(pack);
}

void PacksackResponse::readPack(NetPackage* packet, uint8_t kind) {
    if (!ok) {
        message = packet->readString();
        return;
    }
    wire::readFields(packet, capacity, opened, itemCount);
    if (opened == 0 || !packet->isValid()) {
        return;
    }
    SG_SAFE_RELEASE_NULL(pack);
    // The container is built aside and kept only when every record was read:
    // a damaged reply leaves no container, not a partly filled one.
    auto* next = new Pack(int16_t(opened), kind);
    // The count is taken as signed: 0x8000 becomes -32768, so no record is read and the container
    // stays empty.
    int16_t count = int16_t(itemCount);
    // This check only logs. The loop below still runs and ends at the first record that fails.
    if (count > 0 && !packet->hasRoomFor(uint64_t(count), PropItemDisplay::kLeastWireSizeWithSlot)) {
        sg2d::SGLog("PacksackResponse: %d items cannot fit %u bytes", int(count), packet->remaining());
    }
    for (int16_t i = 0; i < count && packet->isValid(); ++i) {
        PropItemDisplay* record = PropItemDisplay::readWhole(packet, true);
        if (record == nullptr) break;
        next->update(Pack::kOpAdd, record);
    }
    if (!packet->isValid()) {
        next->release();
        return;
    }
    pack = next;
}

void PacksackResponse::makeEmpty(uint8_t kind) {
    if (!ok) {
        return;
    }
    capacity = kEmptySize;
    opened = kEmptySize;
    itemCount = 0;
    SG_SAFE_RELEASE_NULL(pack);
    pack = new Pack(int16_t(kEmptySize), kind);
}

bool PacksackResponse::decodePack(NetPackage* packet, uint8_t kind) {
    if (packet == nullptr) {
        return false;
    }
    readPack(packet, kind);
    return finishDecode(packet);
}

}  // namespace quorvel
