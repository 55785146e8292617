/*
 * Reads one material record; the argument order is the wire order, so swapping two arguments would
 * misread the fields.
 */
#include "game/net/MaterialNeed.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void MaterialNeed::read(NetPackage* packet) {
    wire::readFields(packet, templateId, iconId, quality, name, needed, owned);
}

}  // namespace quorvel
