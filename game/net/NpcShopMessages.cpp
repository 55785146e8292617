/*
 * Encodes the quick sale request and decodes the shop and warehouse replies. The replies that
 * carry item records hold them until the next read or their destructor, and discard them when the
 * packet ends early. A buy-back page leaves its reply through takePage(), which ends the reply's
 * ownership.
 */
#include "game/net/NpcShopMessages.h"

#include <algorithm>

#include "game/net/FieldsRequest.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void NpcQuickSaleRequest::chooseOption(int n) {
    // Options outside 2 to 4 are ignored. Option 3 is stored as 2; choosing it twice stores it
    // twice.
    if (n < 2 || n > 4) return;
    groupCount = 1;
    optionIds.push_back(uint8_t(n - 1));
}

void NpcQuickSaleRequest::write(NetPackage* packet) {
    fields::write(packet, shopId);
    // The count never exceeds the ids present, so the loop stays inside groupIds. After
    // chooseOption(3) alone, the bytes behind the shop id are 1, 1, 1, 2, 0.
    const size_t groups = std::min<size_t>(groupCount, groupIds.size());
    packet->writeByte(uint8_t(groups));
    for (size_t i = 0; i < groups; ++i) packet->writeByte(groupIds[i]);
    packet->writeByte(uint8_t(optionIds.size()));
    for (uint8_t option : optionIds) packet->writeByte(option);
    packet->writeByte(firstOption);
}

NpcBuyBackPage::~NpcBuyBackPage() {
    if (page != nullptr) page->release();
}

void NpcBuyBackPage::read(NetPackage* packet) {
    if (page != nullptr) page->release();
    // Cleared before decoding, since the early return below would otherwise leave a released page
    // for the destructor to release again.
    page = nullptr;
    const uint8_t n = packet->readByte();
    const uint32_t count = wire::checkCount(packet, n, 1 + PropItemDisplay::kLeastWireSize, 255, "NpcBuyBackPage");
    auto* next = new Pack(int16_t(n), 0);
    for (uint32_t i = 0; i < count && packet->isValid(); ++i) {
        const uint8_t cell = packet->readByte();
        PropItemDisplay* record = PropItemDisplay::readWhole(packet, false);
        if (record == nullptr) break;
        record->slot = cell;
        next->update(Pack::kOpAdd, record);
    }
    if (!packet->isValid()) {
        // a damaged page is not kept, not even its first goods
        next->release();
        return;
    }
    page = next;
}

// Clearing the member keeps the destructor from releasing the caller's page; a second call returns
// null.
Pack* NpcBuyBackPage::takePage() {
    Pack* out = page;
    page = nullptr;
    return out;
}

DepotChangeReply::~DepotChangeReply() { clearRecords(); }

void DepotChangeReply::clearRecords() { wire::releaseEach(records); }

void DepotChangeReply::read(NetPackage* packet) {
    clearRecords();
    operation = packet->readByte();
    const uint32_t n = wire::readSignedCount16(packet, PropItemDisplay::kLeastWireSizeWithSlot, "DepotChangeReply");
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        PropItemDisplay* record = PropItemDisplay::readWhole(packet, true);
        if (record == nullptr) break;
        records.push_back(record);
    }
    // Only the records go; operation keeps the byte that was read.
    if (!packet->isValid()) clearRecords();
}

void DepotUnlockedReply::read(NetPackage* packet) { cells = packet->readByte(); }

}  // namespace quorvel
