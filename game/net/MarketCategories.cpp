/*
 * Decodes market categories, each with its level texts and sub-categories, from nested lists with
 * their own counts. Both readers return whatever they got, so the caller has to check the packet
 * before using the result.
 */
#include "game/net/MarketCategories.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

constexpr uint32_t kLeastNamed = 1 + wire::kLeastString;
// Id, name, level count, sub-category count.
constexpr uint32_t kLeastCategory = 1 + wire::kLeastString + 1 + 1;

}  // namespace

std::vector<AuctionNamed> readMarketNamed(NetPackage* p, const char* who) {
    std::vector<AuctionNamed> out;
    const uint32_t n = wire::readCount8(p, kLeastNamed, who);
    wire::readEach(p, n, out, [&](AuctionNamed& e) {
        wire::readFields(p, e.id, e.name);
    });
    return out;
}

std::vector<AuctionCategory> readMarketCategories(NetPackage* p, const char* who) {
    std::vector<AuctionCategory> out;
    const uint32_t n = wire::readCount8(p, kLeastCategory, who);
    wire::readEach(p, n, out, [&](AuctionCategory& c) {
        wire::readFields(p, c.id, c.name);
        // Levels are bare strings without an id, so the least entry is one empty string.
        const uint32_t levels = wire::readCount8(p, wire::kLeastString, who);
        sg2d::SGLogDebug("%s: category %u, %u level entries", who, unsigned(c.id), levels);
        // The count is checked only against least sizes; longer strings can use up the packet
        // midway, and the loop then stops.
        for (uint32_t k = 0; k < levels && p->isValid(); ++k) c.levels.push_back(p->readString());
        // The sub-categories directly follow the levels and have the layout of a plain named list,
        // count included.
        c.subs = readMarketNamed(p, who);
        for (const AuctionNamed& s : c.subs) {
            sg2d::SGLogDebug("%s: sub-category %u %s", who, unsigned(s.id), s.name.c_str());
        }
    });
    return out;
}

}  // namespace quorvel
