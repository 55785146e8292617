/*
 * Turns the fields of a new mail into its packet body. Callers fill the public fields, place items
 * with setAttachment() and set attachmentCount themselves, since setAttachment() does not change
 * it. write() then emits that many slots, starting from slot 0.
 */
#include "game/net/SendMailRequest.h"

#include "engine/platform/SGCommon.h"
#include "game/net/FieldsRequest.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel {

SendMailRequest::SendMailRequest() : Request(kType) {}
// Defined here, where UnitId is complete; the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
SendMailRequest::~SendMailRequest() = default;

bool SendMailRequest::setAttachment(uint16_t index, const UnitId& unitId, uint16_t count) {
    if (index >= kMaxAttachments) {
        sg2d::SGLog("SendMailRequest: attachment slot %u refused (room for %u)", unsigned(index),
                    unsigned(kMaxAttachments));
        return false;
    }
    // Filling a slot again frees the id it held before.
    attachments[index].unitId = std::make_unique<UnitId>(unitId);
    attachments[index].count = count;
    return true;
}

void SendMailRequest::write(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    // Checked before the first field is written, as the loop below would otherwise index past the
    // array.
    if (attachmentCount > kMaxAttachments) {
        sg2d::SGLog("SendMailRequest: %u attachments refused (room for %u), mail not sent",
                    unsigned(attachmentCount), unsigned(kMaxAttachments));
        packet->invalidate();
        return;
    }
    packet->writeInt(receiverId);
    packet->writeString(receiverName);
    // 2 when the mail carries items or money, else 1: no items and money 50 gives 2.
    packet->writeByte(attachmentCount != 0 || money != 0 ? 2 : 1);
    packet->writeString(title);
    packet->writeString(text);
    packet->writeShort(attachmentCount);
    for (uint16_t i = 0; i < attachmentCount; ++i) {
        fields::write(packet, attachments[i].unitId.get());
        packet->writeShort(attachments[i].count);
    }
    packet->writeInt(money);
    packet->writeInt(0);
}

}  // namespace quorvel
