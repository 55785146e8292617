/*
 * Decodes a shop's goods into a list of packs, one per page. read() drops the pages of the
 * previous reply, lets readPages() fill the list as it goes, and then drops everything again if
 * the packet turned out invalid. The destructor releases whatever pages are left.
 */
#include "game/net/NpcPackResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {
constexpr const char* kWho = "NpcPackResponse";
// A page: name, number and goods count.
constexpr uint32_t kLeastPage = wire::kLeastString + 4 + 1;
// A goods entry: position, icon and flag, then the record without slot.
constexpr uint32_t kLeastGoods = 4 + PropItemDisplay::kLeastWireSize;
}  // namespace

NpcPackResponse::~NpcPackResponse() {
    clearPages();
}

void NpcPackResponse::clearPages() { wire::releaseEach(pages); }

void NpcPackResponse::read(NetPackage* packet) {
    clearPages();
    readPages(packet);
    if (!packet->isValid()) {
        // no page of a damaged reply is kept, a partly read one included
        clearPages();
        pageCount = 0;
    }
}

void NpcPackResponse::readPages(NetPackage* packet) {
    // Keeps the count byte as sent, while the loop below runs on the checked count; read() sets it
    // back to 0 on failure.
    pageCount = packet->readByte();
    uint32_t n = wire::checkCount(packet, pageCount, kLeastPage, 255, kWho);
    pages.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        std::string pageName = packet->readString();
        uint32_t pageNumber = packet->readInt();
        uint8_t goodsCount = packet->readByte();
        // Checked before the allocation, so a page header cut short creates no pack.
        if (!packet->isValid()) {
            return;
        }
        auto* page = new Pack(int16_t(goodsCount), 0);
        page->setName(pageName);
        page->setId(pageNumber);
        // Stored before its goods are read, so that a failure further on leaves the page where
        // clearPages() finds it.
        pages.push_back(page);
        uint32_t goods = wire::checkCount(packet, goodsCount, kLeastGoods, 255, kWho);
        for (uint32_t g = 0; g < goods && packet->isValid(); ++g) {
            uint8_t position = packet->readByte();
            uint16_t icon = packet->readShort();
            bool flag = packet->readByte() == 1;
            PropItemDisplay* record = PropItemDisplay::readWhole(packet, false);
            // Ends the whole read, not just this page.
            if (record == nullptr) return;
            // The record was read without a slot, so the byte in front of it supplies one:
            // position 7 gives slot 7.
            record->slot = position;
            record->goodsIcon = icon;
            record->goodsFlag = flag;
            page->update(Pack::kOpAdd, record);
        }
    }
}

}  // namespace quorvel
