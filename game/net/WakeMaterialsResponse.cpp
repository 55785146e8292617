/*
 * Decodes the awakening page's state: a header, the current record, then the per-direction data in
 * three separate runs of refusals, material lists and resulting records. The same index in the
 * three arrays means the same direction.
 */
#include "game/net/WakeMaterialsResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void WakeMaterialsResponse::read(NetPackage* packet) {
    wire::readFields(packet, header.name, header.unknownShort, header.unknownByte, header.refineLevel,
                     header.currentDirection, header.level);
    current.read(packet);
    // All refusals precede the first material list, so these two loops cannot be merged. No count
    // is sent for them; kDirections fixes it.
    for (std::string& text : refusals) text = packet->readString();
    for (std::vector<WakeMaterial>& list : materials) {
        list.clear();
        // Each direction has its own count byte, and a zero leaves that list empty.
        const uint32_t n = wire::readCount8(packet, kLeastMaterial, "WakeMaterialsResponse");
        wire::readEach(packet, n, list, [&](WakeMaterial& m) {
            wire::readFields(packet, m.templateId, m.name, m.iconId, m.quality, m.owned, m.needed);
        });
    }
    for (WakeEquipRecord& record : directions) record.read(packet);
}

// Returns every decoded member to its default, including a partly read last entry that readEach
// may have kept.
void WakeMaterialsResponse::clearDecoded() {
    header = WakeEquipHeader();
    current = WakeEquipRecord();
    for (std::string& text : refusals) text.clear();
    for (std::vector<WakeMaterial>& list : materials) list.clear();
    for (WakeEquipRecord& record : directions) record = WakeEquipRecord();
}

}  // namespace quorvel
