/*
 * Fills one record from either of two packet layouts, and reads a separate list of skill effects.
 * Both record readers leave the validity check to the caller, while the static list reader checks
 * for itself.
 */
#include "game/net/SingleAttributeResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void SingleAttributeResponse::readPlayerAttributes(NetPackage* packet) {
    // Frees the previous record, so a pointer from an earlier getRecord() dangles after this.
    // Fields this layout lacks stay zero.
    record = std::make_unique<SingleAttributeRecord>();
    for (uint32_t& v : record->values) v = packet->readInt();
    wire::readFields(packet, record->valueA, record->valueB);
}

void SingleAttributeResponse::readUnitTemplate(NetPackage* packet) {
    record = std::make_unique<SingleAttributeRecord>();
    SingleAttributeRecord& r = *record;
    wire::readFields(packet, r.id, r.byte8, r.int9);
    r.int10 = packet->readInt();
    wire::readFields(packet, r.byte11, r.short12, r.byte13, r.name, r.short15);
    r.short16 = packet->readShort();
    r.short17 = packet->readShort();
    r.secondText = packet->readString();
    // Only eight of the ten values are sent here; values[8] and values[9] stay 0.
    for (int i = 0; i < 8; ++i) r.values[i] = packet->readInt();
    wire::readFields(packet, r.byte3, r.short4);
    r.short5 = packet->readShort();
    r.short6 = packet->readShort();
    r.short7 = packet->readShort();
    r.byte21 = packet->readByte();
    r.byte22 = packet->readByte();
}

bool SingleAttributeResponse::readSkillEffects(NetPackage* packet, std::vector<SingleSkillEffect>& out) {
    out.clear();
    const uint32_t n = wire::readCount16(packet, kSkillEffectSize, "single skill effects");
    // Tested before the reserve, so a refused count never reaches the loop.
    if (!packet->isValid()) return false;
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        SingleSkillEffect e;
        wire::readFields(packet, e.skill, e.sound, e.anim);
        out.push_back(e);
    }
    // An entry cut short drops the whole list: two good entries before a bad third go too.
    if (!packet->isValid()) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace quorvel
