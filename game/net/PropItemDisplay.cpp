/*
 * Reads, copies and frees one item record. Its unit id is owned outright, while the attached
 * detail is shared by reference count, so a record holds one reference to it from setDetail until
 * it is replaced or the record is destroyed.
 */
#include "game/net/PropItemDisplay.h"

#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/UnitId.h"
#include "game/net/WireFields.h"

namespace quorvel {

PropItemDisplay::PropItemDisplay(bool withSlot) : hasSlot(withSlot) {}

PropItemDisplay::~PropItemDisplay() {
    SG_SAFE_RELEASE(m_detail);
}

void PropItemDisplay::read(NetPackage* packet) {
    // Nothing on the wire says whether a slot is present; the constructor's argument must match
    // the list being read.
    if (hasSlot) {
        slot = packet->readShort();
    }
    templateId = packet->readInt();
    unitId.reset(packet->readUnitId());
    wire::readFields(packet, count, name, kind, kindDetail, quality, iconId, carried10, carried11, carried12, flags,
                     carried14, unitPrice, refineLevel);
    tradable = packet->readByte() == 1;
}

// The caller receives the new record's one reference and must release it.
PropItemDisplay* PropItemDisplay::readWhole(NetPackage* packet, bool withSlot) {
    auto* record = new PropItemDisplay(withSlot);
    record->read(packet);
    if (!packet->isValid()) {
        record->release();
        return nullptr;
    }
    return record;
}

void PropItemDisplay::takeFields(const PropItemDisplay& from) {
    templateId = from.templateId;
    // The id is cloned because each record owns its own; a missing id clears the one held here.
    unitId = from.unitId ? std::make_unique<UnitId>(*from.unitId) : nullptr;
    count = from.count;
    name = from.name;
    kind = from.kind;
    kindDetail = from.kindDetail;
    quality = from.quality;
    iconId = from.iconId;
    carried10 = from.carried10;
    carried11 = from.carried11;
    carried12 = from.carried12;
    flags = from.flags;
    carried14 = from.carried14;
    unitPrice = from.unitPrice;
    refineLevel = from.refineLevel;
    tradable = from.tradable;
}

void PropItemDisplay::setDetail(PropItemDetailInfoReponse* detail) {
    // Setting the detail already attached leaves its reference count alone.
    if (detail == m_detail) {
        return;
    }
    SG_SAFE_RETAIN(detail);
    SG_SAFE_RELEASE(m_detail);
    m_detail = detail;
}

}  // namespace quorvel
