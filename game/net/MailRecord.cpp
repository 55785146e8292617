#include "game/net/MailRecord.h"

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

MailRecord::MailRecord() = default;

MailRecord::~MailRecord() { clearAttachments(); }

void MailRecord::clearAttachments() {
    for (PropItemDisplay* item : m_attachments) {
        item->release();
    }
    m_attachments.clear();
}

void MailRecord::read(NetPackage* packet) {
    clearAttachments();
    mailId.reset(packet->readUnitId());
    firstByte = packet->readByte();
    firstFlag = packet->readByte() != 0;
    wire::readFields(packet, sender, firstNumber, title, text);
    uint32_t n = wire::readSignedCount16(packet, PropItemDisplay::kLeastWireSize, "MailRecord");
    m_attachments.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        auto* item = new PropItemDisplay(false);
        item->read(packet);
        m_attachments.push_back(item);
    }
    wire::readFields(packet, secondNumber, thirdNumber, secondByte);
    secondFlag = packet->readByte() == 1;
    fourthNumber = packet->readInt();
    if (!packet->isValid()) {
        clearAttachments();
    }
}

}  // namespace quorvel
