/*
 * Decodes the mail list into entries that own their ids, or into a message when the list is empty.
 * A packet that turns out short leaves no entries, so a partial list is not passed on.
 */
#include "game/net/MailListReponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

MailListReponse::MailListReponse() : Response(kTypeField) {}
MailListReponse::~MailListReponse() = default;

void MailListReponse::read(NetPackage* packet) {
    mails.clear();
    emptyMessage.clear();
    wire::readFields(packet, firstHeader, secondHeader);
    uint32_t n = wire::readSignedCount16(packet, kLeastEntrySize, "MailListReponse");
    if (n == 0) {
        // A zero count can also come with a packet that has already failed, and then no message is
        // read.
        if (packet->isValid()) {
            emptyMessage = packet->readString();
        }
        return;
    }
    mails.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        sg2d::SGLogDebug("MailListReponse: reading mail %d of %u", int(i) + 1, unsigned(n));
        Entry e;
        e.mailId.reset(packet->readUnitId());
        wire::readFields(packet, e.firstByte, e.secondByte, e.firstNumber, e.firstText, e.secondNumber, e.thirdByte,
                         e.secondText);
        // Moved, since an entry holds its id in a unique_ptr and can't be copied.
        mails.push_back(std::move(e));
    }
    if (!packet->isValid()) {
        mails.clear();
    }
}

}  // namespace quorvel
