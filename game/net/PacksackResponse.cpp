#include "game/net/PacksackResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/core/Pack.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"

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
    capacity = packet->readShort();
    opened = packet->readShort();
    itemCount = packet->readShort();
    if (opened == 0 || !packet->isValid()) {
        return;
    }
    SG_SAFE_RELEASE_NULL(pack);
    pack = new Pack(int16_t(opened), kind);
    int16_t count = int16_t(itemCount);
    if (count <= 0) {
        return;
    }
    if (!packet->hasRoomFor(uint64_t(count), PropItemDisplay::kLeastWireSizeWithSlot)) {
        sg2d::SGLog("PacksackResponse: %d items cannot fit %u bytes", int(count), packet->remaining());
        return;
    }
    for (int16_t i = 0; i < count; ++i) {
        auto* record = new PropItemDisplay(true);
        record->read(packet);
        if (!packet->isValid()) {
            record->release();
            return;
        }
        pack->update(Pack::kOpAdd, record);
    }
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
