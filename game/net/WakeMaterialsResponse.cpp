#include "game/net/WakeMaterialsResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void WakeMaterialsResponse::read(NetPackage* packet) {
    header.name = packet->readString();
    header.unknownShort = packet->readShort();
    header.unknownByte = packet->readByte();
    header.refineLevel = packet->readShort();
    header.currentDirection = packet->readByte();
    header.level = packet->readByte();
    current.read(packet);
    for (std::string& text : refusals) text = packet->readString();
    for (std::vector<WakeMaterial>& list : materials) {
        list.clear();
        const uint32_t n = wire::readCount8(packet, kLeastMaterial, "WakeMaterialsResponse");
        list.reserve(n);
        for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
            WakeMaterial m;
            m.templateId = packet->readInt();
            m.name = packet->readString();
            m.iconId = packet->readShort();
            m.quality = packet->readByte();
            m.owned = packet->readInt();
            m.needed = packet->readInt();
            list.push_back(std::move(m));
        }
    }
    for (WakeEquipRecord& record : directions) record.read(packet);
}

void WakeMaterialsResponse::clearDecoded() {
    header = WakeEquipHeader();
    current = WakeEquipRecord();
    for (std::string& text : refusals) text.clear();
    for (std::vector<WakeMaterial>& list : materials) list.clear();
    for (WakeEquipRecord& record : directions) record = WakeEquipRecord();
}

}  // namespace quorvel
