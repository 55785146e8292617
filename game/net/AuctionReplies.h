// The auction market's replies that its window reads itself: the market
// configuration (0x400d) and the three paged listing lists: the listings
// (0x4005), the price check of one item (0x4024, a leading u32 then as
// 0x4005) and the player's own listings (0x4009, a leading byte then as
// 0x4005). Each reader decodes aside and reports, after checking the
// packet at its end, whether the whole body was there; the window applies
// the result only then.
//
//   quorvel::AuctionPage page;
//   if (!page.read(packet, quorvel::AuctionPage::Kind::kListings)) { /* an error reply */ }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/AuctionItemInfoReponse.h"
#include "game/net/MarketCategories.h"
#include "game/net/ResponseDecoding.h"

namespace quorvel {

class NetPackage;

inline constexpr uint16_t kAuctionConfigQuery = 0x400c;
inline constexpr uint16_t kAuctionConfig = 0x400d;
inline constexpr uint16_t kAuctionListQuery = 0x4004;
inline constexpr uint16_t kAuctionList = 0x4005;
inline constexpr uint16_t kAuctionOwnListQuery = 0x4008;
inline constexpr uint16_t kAuctionOwnList = 0x4009;
inline constexpr uint16_t kAuctionPublish = 0x4000;
inline constexpr uint16_t kAuctionPublished = 0x4001;
inline constexpr uint16_t kAuctionCancel = 0x4002;
inline constexpr uint16_t kAuctionCancelled = 0x4003;
inline constexpr uint16_t kAuctionBuy = 0x4006;
inline constexpr uint16_t kAuctionItemListQuery = 0x4023;
inline constexpr uint16_t kAuctionItemList = 0x4024;
inline constexpr uint16_t kAuctionListingDetailQuery = 0x4010;

struct AuctionConfig {
    uint8_t taxPercent = 0;
    uint8_t feePercent = 0;
    uint8_t listingLimit = 0;
    std::vector<AuctionNamed> qualities;
    std::vector<AuctionCategory> categories;

    [[nodiscard]] bool read(NetPackage* packet);
};

struct AuctionPage {
    enum class Kind { kListings, kPriceCheck, kOwn };

    // Both kept whole: a list of 256 pages is not a list of none.
    uint32_t pageCount = 0;
    uint32_t pageNo = 0;
    std::vector<ReplyHolder<AuctionItemInfoReponse>> listings;

    [[nodiscard]] bool read(NetPackage* packet, Kind kind);
};

}  // namespace quorvel
