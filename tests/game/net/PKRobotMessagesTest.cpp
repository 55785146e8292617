// The hall of heroes' messages: robots filling the challenge page's groups
// five by five (those past the fifteenth read and dropped), the defence
// record's minutes held as seconds, a ranking without entries still
// reading its own standing, counts checked against the bytes left, every
// cut body refused, and the result in wire order.
#include <gtest/gtest.h>

#include <string>

#include "game/net/NetPackage.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using namespace quorvel;
using nettest::Body;
namespace h = msg::heroes;

// The prefix derives its values from id, so robot 6 is named R6, holds 1006 points and ranks 6,
// and a record read out of place shows in the checks. The flags append the tails that differ
// between messages: the challenge page uses challenged and frames, the defence record challenged
// and defence, the ranking neither. The tails follow each other in this order on the wire.
void robot(Body& b, uint32_t id, bool challenged, bool defence, bool frames, uint32_t minutes = 0) {
    b.u32(id).str("R" + std::to_string(id)).u8(11).u8(30).u32(1000 + id).str("Squire").u32(id).u32(2);
    if (challenged) b.u8(id % 2);
    // The points change is a single signed byte: -3 travels as 0xFD and has to come back as -3,
    // not 253.
    if (defence) b.u8(uint8_t(-3)).u32(minutes);
    if (frames) b.u8(1).u8(0);
}

// The player's own standing, which closes both the defence and the ranking bodies. The rank is
// written as 32 bits, so -1 goes out as 0xFFFFFFFF and is expected back as -1.
void self(Body& b, int32_t rank) { b.u32(1240).str("Knight").u32(uint32_t(rank)).u32(7); }

// The three groups' chest states (1, 0, 2) come first, then their three icons (12, 13, 14), not
// state and icon in pairs. The robot count is one byte, which the reader takes as signed, so this
// helper only makes a readable body for counts up to 127.
Body challenge(int robots) {
    Body b;
    b.u32(1240).str("Knight").str("Bronze").u16(50).u16(200).u32(4).u8(3).u32(3725);
    b.u8(1).u8(0).u8(2).u16(12).u16(13).u16(14).u32(7).u8(uint8_t(robots));
    // Ids start at 0, so an id gives the expected place: group id / 5, position id % 5.
    for (int i = 0; i < robots; ++i) robot(b, uint32_t(i), true, false, true);
    return b.str("Top");
}

// The packet is framed with T's own type and decoded under the same type. It is local to this
// helper, so the caller receives the decoded reply alone.
template <class T>
ReplyHolder<T> robotDecoded(const Body& body) {
    nettest::PacketPtr p = nettest::reply(T::kTypeField, body);
    return decodeReply<T>(p.get(), T::kTypeField);
}

// Tries each proper prefix, from the empty body to one byte short of whole, and counts those that
// decode. The whole body is left out because it is valid. A result of 0 shows that even a cut
// inside the last field is noticed.
template <class T>
int acceptedPrefixes(const Body& body) {
    int accepted = 0;
    for (size_t n = 0; n < body.size(); ++n) {
        nettest::PacketPtr p = nettest::reply(T::kTypeField, body.prefix(n));
        if (decodeReply<T>(p.get(), T::kTypeField)) ++accepted;
    }
    return accepted;
}

TEST(PKRobotChallengeResponse, RobotsFillTheGroupsFiveByFive) {
    struct Case {
        int robots;
        size_t g0, g1, g2;
    };
    // The columns are the robots sent and the expected size of each group. With 7 the split is 5
    // and 2; with 17 the last two are read but stored nowhere.
    const Case cases[] = {{0, 0, 0, 0}, {7, 5, 2, 0}, {15, 5, 5, 5}, {17, 5, 5, 5}, {200, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.robots);
        // 200 is a negative count: no robots, and then the ladder text is not where it is read.
        Body body = c.robots == 200 ? Body() : challenge(c.robots);
        // As a signed byte 200 is -56, which reads as no robots. The body is built by hand with
        // the ladder text straight after the count, because challenge(200) would put 200 records
        // there and the text would be read out of the first one.
        if (c.robots == 200) {
            body.u32(1240).str("Knight").str("Bronze").u16(50).u16(200).u32(4).u8(3).u32(3725);
            body.u8(1).u8(0).u8(2).u16(12).u16(13).u16(14).u32(7).u8(200).str("Top");
        }
        ReplyHolder<PKRobotChallengeResponse> r = robotDecoded<PKRobotChallengeResponse>(body);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->groups[0].robots.size(), c.g0);
        EXPECT_EQ(r->groups[1].robots.size(), c.g1);
        EXPECT_EQ(r->groups[2].robots.size(), c.g2);
        EXPECT_EQ(r->ladderText, "Top") << "read past the dropped robots";
    }
    ReplyHolder<PKRobotChallengeResponse> r = robotDecoded<PKRobotChallengeResponse>(challenge(7));
    ASSERT_TRUE(r);
    // Of seven robots the last has id 6, and 6 / 5 = 1 with remainder 1 puts it second in the
    // second group.
    EXPECT_EQ(r->groups[1].robots[1].id, 6u);
    EXPECT_EQ(r->groups[1].robots[1].name, "R6");
    EXPECT_EQ(r->groups[1].robots[1].rank, 6);
    EXPECT_EQ(r->groups[1].robots[1].points, 1006u);
    EXPECT_EQ(r->groups[0].robots[1].challenged, 1);
    EXPECT_EQ(r->groups[0].robots[0].frameFlag1, 1);
    EXPECT_EQ(r->selfInfo.points, 1240u);
    EXPECT_EQ(r->selfInfo.title, "Knight");
    EXPECT_EQ(r->selfInfo.rank, 4);
    EXPECT_EQ(r->selfInfo.slCount, 7u);
    EXPECT_EQ(r->titleText, "Bronze");
    EXPECT_EQ(r->experience, 50);
    EXPECT_EQ(r->experienceMax, 200);
    EXPECT_EQ(r->challengeCount, 3);
    EXPECT_EQ(r->countdown, 3725);
    EXPECT_EQ(r->groups[0].chestState, 1);
    EXPECT_EQ(r->groups[2].chestState, 2);
    EXPECT_EQ(r->groups[1].chestIcon, 13);
    EXPECT_EQ(acceptedPrefixes<PKRobotChallengeResponse>(challenge(7)), 0);
}

// The wire carries minutes and the record keeps seconds: 3 becomes 180 and 90 becomes 5400. The
// count is 32 bits wide here, unlike the single byte of the other two lists.
TEST(PKRobotDefendResponse, MinutesAreHeldAsSecondsAndCountsAreChecked) {
    Body b;
    b.u32(2);
    robot(b, 1, true, true, false, 3);
    robot(b, 2, true, true, false, 90);
    self(b, -1);
    ReplyHolder<PKRobotDefendResponse> r = robotDecoded<PKRobotDefendResponse>(b);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->records.size(), 2u);
    EXPECT_EQ(r->records[0].secondsAgo, 180);
    EXPECT_EQ(r->records[1].secondsAgo, 5400);
    EXPECT_EQ(r->records[0].pointsChange, -3);
    EXPECT_EQ(r->selfInfo.rank, -1);
    EXPECT_EQ(acceptedPrefixes<PKRobotDefendResponse>(b), 0);
    // A count its bytes cannot hold, and a negative one.
    Body forged;
    // This is the largest positive signed count, followed by the bytes of only one record, so the
    // reply must be refused rather than sized by the claim.
    forged.u32(0x7FFFFFFF);
    robot(forged, 1, true, true, false);
    self(forged, 0);
    EXPECT_FALSE(robotDecoded<PKRobotDefendResponse>(forged));
    Body none;
    // This count is -1 when read as signed. It means no records, so the standing is read directly
    // after it.
    none.u32(0xFFFFFFFF);
    self(none, 2);
    ReplyHolder<PKRobotDefendResponse> empty = robotDecoded<PKRobotDefendResponse>(none);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->records.empty());
    EXPECT_EQ(empty->selfInfo.rank, 2);
}

TEST(PKRobotRankingListResponse, AnEmptyRankingStillReadsTheOwnStanding) {
    Body b;
    b.u8(0);
    self(b, 9);
    ReplyHolder<PKRobotRankingListResponse> r = robotDecoded<PKRobotRankingListResponse>(b);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->entries.empty());
    EXPECT_EQ(r->selfInfo.rank, 9);
    EXPECT_EQ(r->selfInfo.title, "Knight");
    Body two;
    // These records carry none of the optional tails. If the reader expected one, the second name
    // would no longer be R1.
    two.u8(2);
    robot(two, 0, false, false, false);
    robot(two, 1, false, false, false);
    self(two, 1);
    ReplyHolder<PKRobotRankingListResponse> r2 = robotDecoded<PKRobotRankingListResponse>(two);
    ASSERT_TRUE(r2);
    ASSERT_EQ(r2->entries.size(), 2u);
    EXPECT_EQ(r2->entries[1].name, "R1");
    EXPECT_EQ(acceptedPrefixes<PKRobotRankingListResponse>(two), 0);
}

TEST(PKRobotResultResponse, ReadsInWireOrderAndTravelsWhole) {
    Body b;
    // The own change is negative and the opponent's positive, so reading either as the other, or
    // as unsigned, fails a check.
    b.u8(1).u32(1252).u32(uint32_t(-12)).str("Arlen").u32(1188).u32(12).str("Knight of the Hall");
    ReplyHolder<PKRobotResultResponse> r = robotDecoded<PKRobotResultResponse>(b);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, 1);
    EXPECT_EQ(r->ownPoints, 1252u);
    EXPECT_EQ(r->ownChange, -12);
    EXPECT_EQ(r->opponentName, "Arlen");
    EXPECT_EQ(r->opponentPoints, 1188u);
    EXPECT_EQ(r->opponentChange, 12);
    EXPECT_EQ(r->newTitle, "Knight of the Hall");
    EXPECT_EQ(acceptedPrefixes<PKRobotResultResponse>(b), 0);
    // The shared pointer must own the reply by itself: once the holder is reset, raw stays valid
    // only through held. The cast shows that it is the same object and not a copy.
    std::shared_ptr<AbstractMessage> held = r->toArgs();
    PKRobotResultResponse* raw = r.get();
    r.reset();
    EXPECT_EQ(dynamic_cast<PKRobotResultResponse*>(held.get()), raw) << "the args keep it alive";
    EXPECT_EQ(raw->opponentName, "Arlen");
}

TEST(PKRobotMessages, AnErrorReplyIsNeverData) {
    // One response class serves all three types, since an error reply has to be turned away before
    // its body is taken for fields. The holder comes back empty and the server's text lands in
    // said.
    for (uint16_t type : {h::kChallengeListReply, h::kDefendListReply, h::kRankingListReply}) {
        nettest::PacketPtr p = nettest::reply(type, Body().str("No").bytes(), 1);
        std::string said;
        EXPECT_FALSE(decodeReply<PKRobotRankingListResponse>(p.get(), type, &said));
        EXPECT_EQ(said, "No");
    }
}

}  // namespace
