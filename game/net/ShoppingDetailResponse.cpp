/*
 * Decodes a page of goods with two nested lists per entry. Records are collected in a local list
 * and moved into goods only if the whole packet was readable.
 */
#include "game/net/ShoppingDetailResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {
constexpr const char* kWho = "ShoppingDetailResponse";
// Smallest size of one record, 37 bytes, summed in read order with 3 for an empty string and 2 for
// each list count. A claimed count of 10 thus needs at least 370 bytes. Change it together with
// the fields read below.
constexpr uint32_t kLeastGoods = 2 + 3 + 1 + 3 + 1 + 4 + 4 + 1 + 1 + 2 + 1 + 2 + 2 + 1 + 2 + 1 + 4 + 2;
}  // namespace

void ShoppingDetailResponse::read(NetPackage* packet) {
    // Cleared first, so a damaged reply leaves no goods from an earlier page.
    goods.clear();
    wire::readFields(packet, pageId, pageText);
    uint32_t n = wire::checkCount(packet, packet->readShort(), kLeastGoods, kMaxEntries, kWho);
    std::vector<Goods> next;
    wire::readEach(packet, n, next, [&](Goods& g) {
        wire::readFields(packet, g.goodsId, g.name, g.quality, g.secondText, g.carried5, g.listPrice, g.currentPrice,
                         g.carried8, g.badgeNumber, g.iconId);
        // Only 1 gives true; 2 or 255 gives false.
        g.flag = packet->readByte() == 1;
        g.carried12 = packet->readShort();
        uint32_t a = wire::checkCount(packet, packet->readShort(), 4 + wire::kLeastString + 2, kMaxEntries, kWho);
        g.firstList.reserve(a);
        // Stops once the packet turns invalid; a half-read entry is dropped with the whole list.
        for (uint32_t j = 0; j < a && packet->isValid(); ++j) {
            SubEntryA e;
            wire::readFields(packet, e.number, e.text, e.value);
            g.firstList.push_back(std::move(e));
        }
        g.carried14 = packet->readByte();
        uint32_t b = wire::checkCount(packet, packet->readShort(), 4, kMaxEntries, kWho);
        g.secondList.reserve(b);
        for (uint32_t j = 0; j < b && packet->isValid(); ++j) {
            SubEntryB e;
            wire::readFields(packet, e.a, e.b, e.c);
            g.secondList.push_back(e);
        }
        wire::readFields(packet, g.carried16, g.captionNumber, g.carried18);
    });
    if (packet->isValid()) {
        goods = std::move(next);
    }
}

}  // namespace quorvel
