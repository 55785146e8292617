/*
 * Decodes one mail in wire order and owns its attachments, which are released before a new read,
 * after a failed one and on destruction.
 */
#include "game/net/MailRecord.h"

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

MailRecord::MailRecord() = default;

MailRecord::~MailRecord() { clearAttachments(); }

void MailRecord::clearAttachments() { wire::releaseEach(m_attachments); }

void MailRecord::read(NetPackage* packet) {
    clearAttachments();
    mailId.reset(packet->readUnitId());
    firstByte = packet->readByte();
    firstFlag = packet->readByte() != 0;
    wire::readFields(packet, sender, firstNumber, title, text);
    uint32_t n = wire::readSignedCount16(packet, PropItemDisplay::kLeastWireSize, "MailRecord");
    wire::readEachNew(packet, n, m_attachments, false);
    wire::readFields(packet, secondNumber, thirdNumber, secondByte);
    // Only 1 sets this flag, while firstFlag takes anything but 0: a byte of 2 gives true there
    // and false here.
    secondFlag = packet->readByte() == 1;
    fourthNumber = packet->readInt();
    // On failure the attachments go, but the other fields keep what was read.
    if (!packet->isValid()) {
        clearAttachments();
    }
}

}  // namespace quorvel
