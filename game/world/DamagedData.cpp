/*
 * Decodes one hit from a message, with a layout that depends on the kind byte, and maps that kind
 * to a hit reaction.
 */
#include "game/world/DamagedData.h"

#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

DamagedData::DamagedData() = default;
DamagedData::~DamagedData() = default;

// Takes ownership of the id and deletes the previous one.
void DamagedData::setAttacker(UnitId* id) { attacker.reset(id); }

bool DamagedData::read(NetPackage& p) {
    uint8_t bytes[UnitId::kSize];
    if (!p.readUnitIdBytes(bytes)) return false;
    attacker = std::make_unique<UnitId>(bytes);
    kind = p.readByte();
    switch (kind) {
    case 1:
    case 3:
        value1 = p.readInt();
        value2 = p.readInt();
        break;
    case 2:
        value1 = p.readInt();
        break;
    case 4:
    case 5:
        value1 = p.readInt();
        value2 = 0;
        break;
    default:
        break;
    }
    // Checked once after all reads; on false the fields may already be partly overwritten.
    return p.isValid();
}

int DamagedData::reaction() const {
    switch (kind) {
    case 1: return 1;
    case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

}  // namespace quorvel
