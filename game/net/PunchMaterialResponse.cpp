/*
 * Decodes the punching page's reply, including reference-counted item records for the needed
 * material and for each set gem. Both owners release what they hold before reading again, when
 * cleared and when destroyed, so one object can be decoded repeatedly.
 */
#include "game/net/PunchMaterialResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

ItemPunchedInfo::~ItemPunchedInfo() { clear(); }

void ItemPunchedInfo::clear() {
    wire::releaseEach(gems, &Gem::item);
}

void ItemPunchedInfo::read(NetPackage* packet) {
    clear();
    packet->readInt();  // not used
    // The smallest gem entry is its socket byte plus the smallest item record.
    const uint32_t n = wire::readCount8(packet, 1 + PropItemDisplay::kLeastWireSize, "ItemPunchedInfo");
    wire::readEach(packet, n, gems, [&](Gem& g) {
        g.socket = packet->readByte();
        g.item = new PropItemDisplay(false);
        g.item->read(packet);
    });
}

PunchMaterialResponse::~PunchMaterialResponse() {
    if (material != nullptr) material->release();
}

void PunchMaterialResponse::read(NetPackage* packet) {
    wire::readFields(packet, result, message, refineLevel, openSockets);
    // Just the value 1 counts as true; 2 or 255 gives false.
    option = packet->readByte() == 1;
    wire::readFields(packet, money, extra);
    if (material != nullptr) material->release();
    material = new PropItemDisplay(false);
    material->read(packet);
    owned = packet->readShort();
    info.read(packet);
    confirmText = packet->readString();
}

void PunchMaterialResponse::clearDecoded() {
    result = 0;
    message.clear();
    refineLevel = 0;
    openSockets = 0;
    option = false;
    money = 0;
    extra = 0;
    if (material != nullptr) material->release();
    // Nulled after the release, so the destructor or a later read does not release the same record
    // twice.
    material = nullptr;
    owned = 0;
    info.clear();
    confirmText.clear();
}

}  // namespace quorvel
