#include "game/net/PlayerInfoResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"

namespace quorvel {

PlayerInfoResponse::PlayerInfoResponse() : Response(kTypeField) {}

PlayerInfoResponse::~PlayerInfoResponse() { clearEquipment(); }

void PlayerInfoResponse::clearEquipment() {
    for (OtherPlayerEquipment& e : equipment) {
        if (e.item != nullptr) e.item->release();
    }
    equipment.clear();
}

void PlayerInfoResponse::read(NetPackage* packet) {
    clearEquipment();
    playerId = packet->readInt();
    name = packet->readString();
    gender = packet->readByte();
    profession = packet->readByte();
    nation = packet->readByte();
    power = packet->readInt();
    spare = packet->readInt();
    horse = packet->readInt();
    const uint32_t n = wire::readCount16(packet, 2 + PropItemDisplay::kLeastWireSize, "PlayerInfoResponse");
    if (n > kMaxEquipment) {
        sg2d::SGLogWarning("PlayerInfoResponse: %u worn items refused (at most %u)", unsigned(n),
                           unsigned(kMaxEquipment));
        packet->invalidate();
        return;
    }
    equipment.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        OtherPlayerEquipment e;
        e.position = packet->readShort();
        e.item = new PropItemDisplay(false);
        e.item->read(packet);
        equipment.push_back(e);
    }
    level = packet->readShort();
    achievementPoints = packet->readInt();
    actionsHidden = packet->readByte();
    if (!packet->isValid()) clearEquipment();
}

}  // namespace quorvel
