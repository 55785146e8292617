/*
 * Decodes the market configuration and the listing pages into local values first. They are moved
 * into the object only if the packet is still valid at the end, so a failed read returns false and
 * keeps the earlier contents.
 */
#include "game/net/AuctionReplies.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool AuctionConfig::read(NetPackage* p) {
    AuctionConfig next;
    wire::readFields(p, next.taxPercent, next.feePercent, next.listingLimit);
    next.qualities = readMarketNamed(p, "AuctionConfig");
    for (const AuctionNamed& q : next.qualities) sg2d::SGLogDebug("AuctionConfig: quality is %s", q.name.c_str());
    next.categories = readMarketCategories(p, "AuctionConfig");
    if (!p->isValid()) {
        sg2d::SGLogWarning("AuctionConfig: a damaged configuration dropped");
        return false;
    }
    *this = std::move(next);
    return true;
}

bool AuctionPage::read(NetPackage* p, Kind kind) {
    // The value is dropped but has to be consumed, or the page count would be read from the wrong
    // bytes.
    if (kind == Kind::kPriceCheck) (void)p->readInt();
    if (kind == Kind::kOwn) (void)p->readByte();
    const uint32_t count = p->readInt();
    const uint32_t page = p->readInt();
    const uint32_t n = wire::readCount8(p, AuctionItemInfoReponse::kLeastWireSize, "AuctionPage");
    std::vector<ReplyHolder<AuctionItemInfoReponse>> next;
    next.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        ReplyHolder<AuctionItemInfoReponse> r(new AuctionItemInfoReponse());
        r->read(p);
        // A half-read last entry may land here; the check after the loop then discards the whole
        // list.
        next.push_back(std::move(r));
    }
    if (!p->isValid()) {
        sg2d::SGLogWarning("AuctionPage: a damaged list of type 0x%x dropped", unsigned(p->getType()));
        return false;
    }
    pageCount = count;
    pageNo = page;
    listings = std::move(next);
    return true;
}

}  // namespace quorvel
