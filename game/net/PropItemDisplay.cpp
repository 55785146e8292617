#include "game/net/PropItemDisplay.h"

#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/UnitId.h"

namespace quorvel {

PropItemDisplay::PropItemDisplay(bool withSlot) : hasSlot(withSlot) {}

PropItemDisplay::~PropItemDisplay() {
    SG_SAFE_RELEASE(m_detail);
}

void PropItemDisplay::read(NetPackage* packet) {
    if (hasSlot) {
        slot = packet->readShort();
    }
    templateId = packet->readInt();
    unitId.reset(packet->readUnitId());
    count = packet->readShort();
    name = packet->readString();
    kind = packet->readByte();
    kindDetail = packet->readByte();
    quality = packet->readByte();
    iconId = packet->readShort();
    carried10 = packet->readShort();
    carried11 = packet->readShort();
    carried12 = packet->readInt();
    flags = packet->readInt();
    carried14 = packet->readShort();
    unitPrice = packet->readInt();
    refineLevel = packet->readShort();
    tradable = packet->readByte() == 1;
}

void PropItemDisplay::setDetail(PropItemDetailInfoReponse* detail) {
    if (detail == m_detail) {
        return;
    }
    SG_SAFE_RETAIN(detail);
    SG_SAFE_RELEASE(m_detail);
    m_detail = detail;
}

}  // namespace quorvel
