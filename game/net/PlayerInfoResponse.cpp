/*
 * Decodes another player's description in wire order: plain fields, a counted list of worn items,
 * then three closing fields. Each item record made here belongs to this response until
 * clearEquipment lets it go, on a repeated read, a damaged packet or destruction.
 */
#include "game/net/PlayerInfoResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

PlayerInfoResponse::PlayerInfoResponse() : Response(kTypeField) {}

PlayerInfoResponse::~PlayerInfoResponse() { clearEquipment(); }

void PlayerInfoResponse::clearEquipment() {
    wire::releaseEach(equipment, &OtherPlayerEquipment::item);
}

void PlayerInfoResponse::read(NetPackage* packet) {
    clearEquipment();
    wire::readFields(packet, playerId, name, gender, profession, nation, power, spare, horse);
    // An entry takes at least 45 bytes: 2 for the position and 43 for a record without a slot.
    const uint32_t n = wire::readCount16(packet, 2 + PropItemDisplay::kLeastWireSize, "PlayerInfoResponse");
    if (n > kMaxEquipment) {
        sg2d::SGLogWarning("PlayerInfoResponse: %u worn items refused (at most %u)", unsigned(n),
                           unsigned(kMaxEquipment));
        packet->invalidate();
        return;
    }
    wire::readEach(packet, n, equipment, [&](OtherPlayerEquipment& e) {
        e.position = packet->readShort();
        // False because the position was just read; a record with a slot would take two more
        // bytes.
        e.item = new PropItemDisplay(false);
        e.item->read(packet);
    });
    wire::readFields(packet, level, achievementPoints, actionsHidden);
    if (!packet->isValid()) clearEquipment();
}

}  // namespace quorvel
