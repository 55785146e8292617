#include "game/net/SingleAttributeResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void SingleAttributeResponse::readPlayerAttributes(NetPackage* packet) {
    record = std::make_unique<SingleAttributeRecord>();
    for (uint32_t& v : record->values) v = packet->readInt();
    record->valueA = packet->readInt();
    record->valueB = packet->readInt();
}

void SingleAttributeResponse::readUnitTemplate(NetPackage* packet) {
    record = std::make_unique<SingleAttributeRecord>();
    SingleAttributeRecord& r = *record;
    r.id = packet->readInt();
    r.byte8 = packet->readByte();
    r.int9 = packet->readInt();
    r.int10 = packet->readInt();
    r.byte11 = packet->readByte();
    r.short12 = packet->readShort();
    r.byte13 = packet->readByte();
    r.name = packet->readString();
    r.short15 = packet->readShort();
    r.short16 = packet->readShort();
    r.short17 = packet->readShort();
    r.secondText = packet->readString();
    for (int i = 0; i < 8; ++i) r.values[i] = packet->readInt();
    r.byte3 = packet->readByte();
    r.short4 = packet->readShort();
    r.short5 = packet->readShort();
    r.short6 = packet->readShort();
    r.short7 = packet->readShort();
    r.byte21 = packet->readByte();
    r.byte22 = packet->readByte();
}

bool SingleAttributeResponse::readSkillEffects(NetPackage* packet, std::vector<SingleSkillEffect>& out) {
    out.clear();
    const uint32_t n = wire::readCount16(packet, kSkillEffectSize, "single skill effects");
    if (!packet->isValid()) return false;
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        SingleSkillEffect e;
        e.skill = packet->readInt();
        e.sound = packet->readShort();
        e.anim = packet->readShort();
        out.push_back(e);
    }
    if (!packet->isValid()) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace quorvel
