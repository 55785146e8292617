// A star's upgrade detail and the replies it and the rewards read: the
// detail's texts, the empty description's stand-in, the highest level's
// state (reached by an upgrade too), the requests of "b1" and of "close"
// (one 0x7a03 after any upgrades, none without), a refused upgrade, a
// refused or damaged detail that closes it; the decoders of 0x7a06 and
// 0x433c checked to their end.
#include "tests/game/features/dungeons/tower/TowerTestSupport.h"

#include "game/features/soul/StarDetail.h"
#include "game/net/StarMessages.h"
#include "game/net/TOFRewardMessages.h"
#include "tests/game/net/TestBody.h"

namespace {

using quorvel::StarDetail;
using towertest::Body;
using towertest::Detail;

// Runs the star detail window through its exchange and then checks two reply decoders without any
// window. The window asks with 0x7a05 and draws 0x7a06; an upgrade goes out as 0x7a07 and its
// answer 0x7a08 makes the window ask for the detail again. The window remembers that an upgrade
// happened, and closing then asks for the constellation with 0x7a03. Most tests begin with
// openDetail(), which checks the opening request and leaves an empty record, so later counts cover
// the test's own steps.
class StarDetailTest : public towertest::TowerTest {
protected:
    // The request names constellation 1 and star 12 as two 32-bit numbers in that order. The
    // checks here are EXPECT, since ASSERT cannot be used in a function that returns a value; the
    // emptiness test therefore guards the access to the first request.
    StarDetail* openDetail(const Detail& d) {
        forget();
        StarDetail* w = onStack(StarDetail::create(1, 12));
        if (w == nullptr) return nullptr;
        const std::vector<worldtest::Sent> asked = sentOf(0x7a05, 1);
        EXPECT_EQ(asked.size(), 1u);
        if (!asked.empty()) { EXPECT_EQ(asked[0].body, u32Hex(1) + u32Hex(12)); }
        forget();
        deliver(0x7a06, towertest::detailBody(d));
        frame();
        return w;
    }
};

TEST_F(StarDetailTest, BelowTheHighestLevelItShowsTheNextLevelAndItsAmounts) {
    StarDetail* w = openDetail(Detail());
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr);
    // The name is followed by the level and the highest level, here 2 of 5.
    EXPECT_EQ(label(w->getSurface(), "1"), "Horn(2/5)");
    EXPECT_EQ(label(w->getSurface(), "3"), "Sharp");
    EXPECT_EQ(label(w->getSurface(), "4"), "Attack +5");
    EXPECT_EQ(label(w->getSurface(), "5"), "200");
    EXPECT_EQ(label(w->getSurface(), "6"), "3");
    for (const char* name : {"b1", "t1", "t2"}) EXPECT_TRUE(shown(w->getSurface(), name)) << name;
}

TEST_F(StarDetailTest, AtTheHighestLevelTheButtonAndCostsGoAndAnEmptyDescriptionHasItsStandIn) {
    Detail d;
    // The default detail has a highest level of 5, so level 5 is the boundary at which the button
    // and the costs go.
    d.level = 5;
    d.description = "";
    StarDetail* w = openDetail(d);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(label(w->getSurface(), "3"), "No description");
    EXPECT_EQ(label(w->getSurface(), "4"), "Highest");
    EXPECT_EQ(label(w->getSurface(), "5"), "Highest");
    EXPECT_EQ(label(w->getSurface(), "6"), "");
    for (const char* name : {"b1", "t1", "t2"}) EXPECT_FALSE(shown(w->getSurface(), name)) << name;
}

TEST_F(StarDetailTest, AnUpgradeAsksAgainAndClosingAfterUpgradesAsksForTheConstellationOnce) {
    Detail d;
    d.level = 4;
    StarDetail* w = openDetail(d);
    ASSERT_NE(w, nullptr);
    // Two rounds, so that the single 0x7a03 at the end proves one request per closing and not one
    // per upgrade.
    for (int i = 0; i < 2; ++i) {
        click(w->getSurface(), w, "b1");
        const std::vector<worldtest::Sent> upgrade = sentOf(0x7a07, 1);
        ASSERT_EQ(upgrade.size(), 1u);
        EXPECT_EQ(upgrade[0].body, u32Hex(1) + u32Hex(12));
        forget();
        // An empty body without the refusal argument is a successful upgrade. It carries no new
        // level; that comes with the detail requested next.
        deliver(0x7a08, Body());
        EXPECT_EQ(sentOf(0x7a05, 1).size(), 1u) << "the detail again";
        forget();
        d.level = 5;
        deliver(0x7a06, towertest::detailBody(d));
    }
    EXPECT_TRUE(w->hasUpgraded());
    EXPECT_FALSE(shown(w->getSurface(), "b1")) << "the upgrade reached the highest level";
    click(w->getSurface(), w, "close");
    // The second tap comes before any frame has removed the window, so it reaches one that is
    // already closing and must not send 0x7a03 again.
    click(w->getSurface(), w, "close");
    frame();
    const std::vector<worldtest::Sent> asked = sentOf(0x7a03, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, u32Hex(1));
}

TEST_F(StarDetailTest, ClosingWithoutAnUpgradeAndARefusedUpgradeAskNothing) {
    StarDetail* w = openDetail(Detail());
    ASSERT_NE(w, nullptr);
    click(w->getSurface(), w, "b1");
    // Drops the 0x7a07 of the tap, so the empty record at the end covers both the refusal and the
    // close: neither a new 0x7a05 nor a 0x7a03.
    forget();
    deliver(0x7a08, Body().str("At its <b>peak</b>"), 1);
    EXPECT_EQ(noticeText(), "At its <b>peak</b>");
    EXPECT_FALSE(w->hasUpgraded());
    EXPECT_EQ(label(w->getSurface(), "1"), "Horn(2/5)") << "left as it was";
    click(w->getSurface(), w, "close");
    frame();
    EXPECT_TRUE(sent().empty());
}

TEST_F(StarDetailTest, ARefusedOrDamagedDetailClosesTheWindow) {
    StarDetail* refused = onStack(StarDetail::create(1, 12));
    ASSERT_NE(refused, nullptr);
    deliver(0x7a06, Body().str("No such star"), 1);
    EXPECT_EQ(noticeText(), "No such star");
    // Closing is set at once by the reply and read before the frame that carries it out; after
    // that frame the pointer must not be used.
    EXPECT_TRUE(refused->isClosing());
    frame();

    StarDetail* damaged = onStack(StarDetail::create(1, 12));
    ASSERT_NE(damaged, nullptr);
    // The body ends after the name and one number. Nothing of it is kept: the window has neither a
    // detail nor a surface.
    deliver(0x7a06, Body().str("Horn").u32(2));
    EXPECT_TRUE(damaged->isClosing());
    EXPECT_EQ(damaged->getDetail(), nullptr);
    EXPECT_EQ(damaged->getSurface(), nullptr);
}

// Decodes a body without a window and tells whether the whole reply could be read. With out given,
// a successful reply is released to the caller, who must hold it, and a failed one sets out to
// null; in the other cases the local holder keeps the reply and drops it on return.
template <class R>
bool decodes(uint16_t type, const std::vector<uint8_t>& body, R** out = nullptr) {
    nettest::PacketPtr p = nettest::reply(type, body);
    quorvel::ReplyHolder<R> r(new R());
    const bool whole = r->decode(p.get());
    if (out != nullptr) *out = whole ? r.release() : nullptr;
    return whole;
}

TEST(TowerReplies, TheDetailAndTheProgressRewardDecodeWholeOrNotAtAll) {
    const Body detail = towertest::detailBody(Detail());
    quorvel::StarDetailResponse* d = nullptr;
    ASSERT_TRUE(decodes(0x7a06, detail.bytes(), &d));
    // Takes over the reply that decodes() released, so it is freed even if a later check ends the
    // test.
    quorvel::ReplyHolder<quorvel::StarDetailResponse> heldDetail(d);
    EXPECT_EQ(d->name, "Horn");
    EXPECT_EQ(d->maxLevel, 5u);
    EXPECT_EQ(d->amountB, 3u);
    EXPECT_FALSE(d->atHighestLevel());

    const Body reward = towertest::rewardBody(1, 7, 8, 9, 10);
    quorvel::TOFProgressRewardResponse* r = nullptr;
    ASSERT_TRUE(decodes(0x433c, reward.bytes(), &r));
    quorvel::ReplyHolder<quorvel::TOFProgressRewardResponse> heldReward(r);
    EXPECT_EQ(r->itemId, 7u);
    EXPECT_EQ(r->count, 8u);
    EXPECT_EQ(r->iconId, 9u);
    EXPECT_EQ(r->quality, 10u);

    // Every body cut short of its end fails.
    for (size_t keep = 0; keep < detail.size(); ++keep) {
        EXPECT_FALSE(decodes<quorvel::StarDetailResponse>(0x7a06, detail.prefix(keep))) << keep << " bytes";
    }
    for (size_t keep = 0; keep < reward.size(); ++keep) {
        EXPECT_FALSE(decodes<quorvel::TOFProgressRewardResponse>(0x433c, reward.prefix(keep))) << keep << " bytes";
    }
}

}  // namespace
