// The sample world's soul stones (tools/standin/world_soul.py, written from
// the wire layouts) decode with the client's readers to their end: the
// list of ten stones (four obtained) with its notice once, the power, the
// three details (two open slots and two materials; the refreshed lines;
// after a save), the unseal and refresh offers of diamonds and their
// successes, the lock answer, the save, the close and each material's item
// detail.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SoulStoneMessages.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(SoulStoneStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers(
        "import world_soul\ninto = world_soul.stone_replies()\n");
    std::set<size_t> obtainedCounts;
    std::set<std::string> notices;
    std::set<size_t> refreshedCounts;
    std::set<int> offerFlags;
    int materialDetails = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case msg::soulstone::kListReply: {
                auto r = decodeReply<SoulStoneListResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (!r) return true;
                EXPECT_EQ(r->stones.size(), 10u);
                size_t obtained = 0;
                for (const auto& s : r->stones) obtained += s.value3 == 1;
                obtainedCounts.insert(obtained);
                notices.insert(r->text);
                return true;
            }
            case msg::soulstone::kPowerReply:
                EXPECT_TRUE(decodeReply<SoulStonePowerReply>(p, p->getType()));
                return true;
            case msg::soulstone::kDetailReply: {
                auto r = decodeReply<SoulStoneDetailResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (!r) return true;
                // Two materials: the need of both counts, the second's name shows.
                EXPECT_EQ(r->detail->materials.size(), 2u);
                std::vector<std::string> names;
                for (const auto& m : r->detail->materials) names.push_back(m->item != nullptr ? m->item->name : "");
                EXPECT_EQ(names, (std::vector<std::string>{"Soul dust", "Spirit ash"}));
                refreshedCounts.insert(r->detail->secondAttrs.size());
                return true;
            }
            case msg::soulstone::kAttrReply:
            case msg::soulstone::kRefreshReply:
                if (p->getFlag() != 0) {
                    offerFlags.insert(p->getFlag());
                    EXPECT_FALSE(Response::readServerMessage(p).empty());
                } else if (p->getType() == msg::soulstone::kAttrReply) {
                    EXPECT_TRUE(decodeReply<SoulStoneAttrUpdate>(p, p->getType()));
                }
                return true;
            case msg::soulstone::kLockReply: {
                EXPECT_TRUE(decodeReply<SoulStoneLockReply>(p, p->getType()));
                return true;
            }
            case msg::soulstone::kSaveReply:
            case msg::soulstone::kCloseReply:
                return true;
            case msg::kCurrencyChanged:  // GameWorld::onCurrencyChanged: the diamonds of a paid unseal or refresh
                EXPECT_EQ(p->readByte(), 2);
                EXPECT_LT(int32_t(p->readInt()), 0);
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            case msg::items::kSoulStoneDetailReply: {
                ReplyHolder<PropItemDetailInfoReponse> r(new PropItemDetailInfoReponse());
                EXPECT_TRUE(r->decode(p));
                ++materialDetails;
                return true;
            }
            default:
                return false;
        }
    });
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(obtainedCounts, (std::set<size_t>{4}));
    EXPECT_EQ(notices.size(), 2u) << "the notice on the first list only";
    // As a session starts, nothing refreshed yet (a refresh's three lines
    // are the session's: WorldStateStandinTest).
    EXPECT_EQ(refreshedCounts, (std::set<size_t>{0}));
    // The diamond offers of an unseal and a refresh, and the ash's refusal.
    EXPECT_EQ(offerFlags, (std::set<int>{1, 11, 13}));
    EXPECT_EQ(materialDetails, 2) << "one item detail for each material";
}

}  // namespace
