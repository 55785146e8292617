// The sample world's auction market (tools/standin/world_auction.py, written
// from the wire layouts, not from the client) decodes with the client's own
// readers to its end: the configuration, a listings page, the price check,
// the own listings, a listing's detail and the accepted buy, publish and
// withdraw.
#include <gtest/gtest.h>

#include <string>

#include "game/net/AuctionReplies.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(AuctionStandin, EveryAnswerDecodesToItsEnd) {
    // Page 2 asked: the u32 after the NPC id (0x4004); the blade's first
    // page after id and template (0x4023); the blade's listing (0x4010).
    const auto all = nettest::standinAnswers(
        "import world_auction\ninto = world_auction.merge({})\n"
        "asked = {'0x4004': bytes(20) + bytes([2, 0, 0, 0]), '0x4023': bytes(20) + (1201).to_bytes(4, 'little')"
        " + bytes(4), '0x4010': bytes(20) + bytes.fromhex(world_auction._id(901, 0x40)['hex'])}\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case kAuctionConfig: {
                AuctionConfig config;
                EXPECT_TRUE(config.read(p));
                EXPECT_EQ(config.categories.size(), 2u);
                return true;
            }
            case kAuctionList:
            case kAuctionItemList:
            case kAuctionOwnList: {
                AuctionPage page;
                const auto kind = p->getType() == kAuctionList       ? AuctionPage::Kind::kListings
                                  : p->getType() == kAuctionItemList ? AuctionPage::Kind::kPriceCheck
                                                                     : AuctionPage::Kind::kOwn;
                EXPECT_TRUE(page.read(p, kind));
                EXPECT_FALSE(page.listings.empty());
                return true;
            }
            case msg::items::kMarketOrderDetailReply: {  // the item popup's detail
                auto r = decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField);
                EXPECT_TRUE(r);
                if (r) {
                    EXPECT_EQ(r->name, "Ember Blade") << "the asked listing's";
                }
                return true;
            }
            // Accepted by their flag alone.
            case msg::items::kAuctionBought:
            case kAuctionPublished:
            case kAuctionCancelled: return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 8u);
}

}  // namespace
