// The sample world's auction market (tools/standin/world_auction.py, written
// from the wire layouts, not from the client) decodes with the client's own
// readers to its end: the configuration, a listings page, the price check,
// the own listings, a listing's detail and the accepted buy, publish and
// withdraw; a bought listing is paid from the session's gold, comes into
// its bag and leaves the market; a published item leaves the bag for the own
// listings and a withdrawn one comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/AuctionReplies.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using quorvel::NetPackage;

TEST(AuctionStandin, EveryAnswerDecodesToItsEnd) {
    // Page 2 asked: the u32 after the NPC id (0x4004); the blade's first
    // page after id and template (0x4023); the blade's listing (0x4010).
    const auto all = nettest::standinAnswers(
        "import world_auction\ninto = world_auction.merge({})\n"
        "asked = {'0x4004': bytes(20) + bytes([2, 0, 0, 0]), '0x4023': bytes(20) + (1201).to_bytes(4, 'little')"
        " + bytes(4), '0x4010': bytes(20) + bytes.fromhex(world_auction._id(901, 0x40)['hex']),"
        " '0x4006': bytes(20) + bytes.fromhex(world_auction._id(903, 0x40)['hex'])}\n");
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
            case 0x350c:  // the buy's gold paid
                EXPECT_LT(nettest::readMoneyPush(p), 0);
                return true;
            case 0x2504:  // the bought item in the bag
                p->readByte();
                p->readByte();
                EXPECT_EQ(nettest::readItemRecords(p), 1u);
                return true;
            // Accepted by their flag alone.
            case msg::items::kAuctionBought:
            case kAuctionPublished:
            case kAuctionCancelled: return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 10u) << "the buy's answer with its money and bag pushes";
}

// A listing's 8-byte id as the market sends it (its number, type 0x40).
std::vector<uint8_t> listingId(uint32_t n) {
    std::vector<uint8_t> id(8, 0);
    id[0] = uint8_t(900 + n);
    id[1] = uint8_t((900 + n) >> 8);
    id[7] = 0x40;
    return id;
}

std::vector<uint8_t> asked(const std::vector<uint8_t>& after) {
    std::vector<uint8_t> body(8, 0);  // the broker's id
    body.insert(body.end(), after.begin(), after.end());
    return body;
}

using qvtest::lastOf;

// The listing numbers of the market's first page.
std::vector<uint32_t> firstPage(qvtest::WorldClient& client) {
    const std::vector<qvtest::WorldFrame> frames = client.askAll(0x4004, asked({0, 0, 0, 0}));
    const qvtest::WorldFrame* f = lastOf(frames, quorvel::kAuctionList);
    std::vector<uint32_t> out;
    if (f == nullptr) return out;
    nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
    quorvel::AuctionPage page;
    EXPECT_TRUE(page.read(p.get(), quorvel::AuctionPage::Kind::kListings));
    for (const auto& l : page.listings) out.push_back(uint32_t(l->listingId.toU64() & 0xffff) - 900);
    return out;
}

class AuctionWorld : public qvtest::WorldStandinTest {};

// A main category asked keeps what is filed under it, on as many pages as
// it fills; none asked, everything (the player's two starting listings
// too).
TEST_F(AuctionWorld, AMainCategoryKeepsItsOwnListings) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--auction"}));
    const struct {
        uint8_t category;
        std::vector<uint32_t> listings;
        uint32_t pages;
    } cases[] = {{0, {1, 2, 3}, 4}, {9, {6, 8}, 1}, {7, {1, 4}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.category));
        // Page 0, 50 a page, the category, then the other filters, no text.
        const std::vector<qvtest::WorldFrame> frames =
            client.askAll(0x4004, asked({0, 0, 0, 0, 50, c.category, 0, 0, 0, 0, 0, 0, 0, 0, 0x45}));
        const qvtest::WorldFrame* f = lastOf(frames, quorvel::kAuctionList);
        ASSERT_NE(f, nullptr);
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        quorvel::AuctionPage page;
        ASSERT_TRUE(page.read(p.get(), quorvel::AuctionPage::Kind::kListings));
        std::vector<uint32_t> shown;
        for (const auto& l : page.listings) shown.push_back(uint32_t(l->listingId.toU64() & 0xffff) - 900);
        EXPECT_EQ(shown, c.listings);
        EXPECT_EQ(page.pageCount, c.pages);
    }
}

TEST_F(AuctionWorld, ABoughtListingIsPaidComesIntoTheBagAndLeavesTheMarket) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--auction"}));
    ASSERT_EQ(firstPage(client), (std::vector<uint32_t>{1, 2, 3}));
    // The Plain Coat, 350 gold.
    std::vector<qvtest::WorldFrame> done = client.askAll(0x4006, asked(listingId(2)));
    const qvtest::WorldFrame* bought = lastOf(done, quorvel::msg::items::kAuctionBought);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->flag, 0);
    const qvtest::WorldFrame* money = lastOf(done, 0x350c);
    ASSERT_NE(money, nullptr);
    nettest::PacketPtr m = nettest::reply(money->type, money->body);
    EXPECT_EQ(nettest::readMoneyPush(m.get()), -350);
    const qvtest::WorldFrame* into = lastOf(done, 0x2504);
    ASSERT_NE(into, nullptr) << "the coat in the bag";
    nettest::PacketPtr b = nettest::reply(into->type, into->body);
    int op = -1;
    EXPECT_EQ(nettest::bagPushNames(b.get(), &op), "Plain Coat;");
    EXPECT_EQ(op, 0) << "put in its cell";
    EXPECT_EQ(firstPage(client), (std::vector<uint32_t>{1, 3, 4})) << "gone from the market";

    // Gone: neither bought again nor described; the blade is beyond the gold.
    for (uint32_t n : {2u, 1u}) {
        done = client.askAll(0x4006, asked(listingId(n)));
        ASSERT_NE(lastOf(done, quorvel::msg::items::kAuctionBought), nullptr) << n;
        EXPECT_NE(lastOf(done, quorvel::msg::items::kAuctionBought)->flag, 0) << n;
        EXPECT_EQ(lastOf(done, 0x350c), nullptr) << n;
        EXPECT_EQ(lastOf(done, 0x2504), nullptr) << n;
    }
    done = client.askAll(0x4010, asked(listingId(2)));
    ASSERT_NE(lastOf(done, 0x4011), nullptr);
    EXPECT_NE(lastOf(done, 0x4011)->flag, 0);
    EXPECT_EQ(firstPage(client), (std::vector<uint32_t>{1, 3, 4}));
}

// The names and counts of the own listings ("name xN;").
std::string ownListings(qvtest::WorldClient& client) {
    const std::vector<qvtest::WorldFrame> frames = client.askAll(0x4008, asked({}));
    const qvtest::WorldFrame* f = lastOf(frames, quorvel::kAuctionOwnList);
    if (f == nullptr) return "(none)";
    nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
    quorvel::AuctionPage page;
    EXPECT_TRUE(page.read(p.get(), quorvel::AuctionPage::Kind::kOwn));
    std::string out;
    for (const auto& l : page.listings) {
        const quorvel::PropItemDisplay* item = l->getItem();
        out += (item != nullptr ? item->name : "?") + " x" + std::to_string(item != nullptr ? item->count : 0) + ";";
    }
    return out;
}

TEST_F(AuctionWorld, APublishedItemLeavesTheBagForTheOwnListingsAndAWithdrawnOneComesBack) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--auction"}));
    EXPECT_EQ(ownListings(client), "Plain Coat x1;Ruby x4;");
    // Two of the five Healing Potions (unit 11) for 50 gold.
    const std::vector<uint8_t> potion = {11, 0, 0, 0, 0, 0, 0, 7};
    std::vector<uint8_t> publish = potion;
    publish.insert(publish.end(), {2, 0, 50, 0, 0, 0, 0});
    std::vector<qvtest::WorldFrame> done = client.askAll(0x4000, asked(publish));
    ASSERT_NE(lastOf(done, quorvel::kAuctionPublished), nullptr);
    EXPECT_EQ(lastOf(done, quorvel::kAuctionPublished)->flag, 0);
    ASSERT_NE(lastOf(done, 0x2504), nullptr) << "the bag's stack told";
    nettest::PacketPtr b = nettest::reply(0x2504, lastOf(done, 0x2504)->body);
    int op = -1;
    EXPECT_EQ(nettest::bagPushNames(b.get(), &op), "Healing Potion;");
    EXPECT_EQ(op, 2) << "three left on the stack";
    EXPECT_EQ(ownListings(client), "Plain Coat x1;Ruby x4;Healing Potion x2;");

    // More than the bag holds is refused.
    std::vector<uint8_t> tooMany = potion;
    tooMany.insert(tooMany.end(), {9, 0, 50, 0, 0, 0, 0});
    done = client.askAll(0x4000, asked(tooMany));
    EXPECT_NE(lastOf(done, quorvel::kAuctionPublished)->flag, 0);
    EXPECT_EQ(lastOf(done, 0x2504), nullptr);

    // The new listing (the first the player makes, number 100) withdrawn.
    done = client.askAll(0x4002, asked(listingId(100)));
    ASSERT_NE(lastOf(done, quorvel::kAuctionCancelled), nullptr);
    EXPECT_EQ(lastOf(done, quorvel::kAuctionCancelled)->flag, 0);
    ASSERT_NE(lastOf(done, 0x2504), nullptr) << "back in the bag";
    EXPECT_EQ(ownListings(client), "Plain Coat x1;Ruby x4;");
    done = client.askAll(0x4002, asked(listingId(100)));
    EXPECT_NE(lastOf(done, quorvel::kAuctionCancelled)->flag, 0) << "gone already";
}

}  // namespace
