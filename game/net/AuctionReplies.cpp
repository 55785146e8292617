#include "game/net/AuctionReplies.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

constexpr uint32_t kLeastNamed = 1 + wire::kLeastString;
// Id, name, level count, sub-category count.
constexpr uint32_t kLeastCategory = 1 + wire::kLeastString + 1 + 1;

std::vector<AuctionNamed> readNamed(NetPackage* p, const char* who) {
    std::vector<AuctionNamed> out;
    const uint32_t n = wire::readCount8(p, kLeastNamed, who);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        AuctionNamed e;
        e.id = p->readByte();
        e.name = p->readString();
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

bool AuctionConfig::read(NetPackage* p) {
    AuctionConfig next;
    next.taxPercent = p->readByte();
    next.feePercent = p->readByte();
    next.listingLimit = p->readByte();
    next.qualities = readNamed(p, "AuctionConfig");
    for (const AuctionNamed& q : next.qualities) sg2d::SGLogDebug("AuctionConfig: quality is %s", q.name.c_str());
    const uint32_t n = wire::readCount8(p, kLeastCategory, "AuctionConfig");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        AuctionCategory c;
        c.id = p->readByte();
        c.name = p->readString();
        const uint32_t levels = wire::readCount8(p, wire::kLeastString, "AuctionConfig");
        sg2d::SGLogDebug("AuctionConfig: is %u", levels);
        for (uint32_t k = 0; k < levels && p->isValid(); ++k) c.levels.push_back(p->readString());
        c.subs = readNamed(p, "AuctionConfig");
        for (const AuctionNamed& s : c.subs) {
            sg2d::SGLogDebug("AuctionConfig: firstTypeId is %u", unsigned(s.id));
            sg2d::SGLogDebug("AuctionConfig: firstTypeName is %s", s.name.c_str());
        }
        next.categories.push_back(std::move(c));
    }
    if (!p->isValid()) {
        sg2d::SGLogWarning("AuctionConfig: a damaged configuration dropped");
        return false;
    }
    *this = std::move(next);
    return true;
}

bool AuctionPage::read(NetPackage* p, Kind kind) {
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
