// The legion messages: requests byte for byte, the replies' optional tails
// (level byte, failure byte), counts against the bytes left, and ids that
// outlive their reply.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using namespace quorvel;
using nettest::Body;

// Lays the number out low byte first, as ids are on the wire: 0x0807060504030201 gives the bytes
// 01 to 08, which appear in the expected bodies as 0102030405060708.
UnitId idOf(uint64_t v) {
    uint8_t b[8];
    for (int i = 0; i < 8; ++i) b[i] = uint8_t(v >> (8 * i));
    return UnitId(b);
}

TEST(LegionRequests, WriteTheirBodiesByteForByte) {
    const UnitId npc = idOf(0x0000000000000005ull);
    const UnitId legion = idOf(0x0807060504030201ull);
    LegionInvitation invitation;
    invitation.unitId = idOf(0x1100000000000022ull);
    invitation.value = 9;
    // Requests are built inside the loop, from locals captured by reference, which holds because
    // the table never leaves this function. In the expected bodies a text is its length in two
    // bytes, its characters and a closing 45, so "Oak" is 0300 4f616b 45. The answer to an
    // invitation is the reverse of the bool: true writes 0 and false writes 1, after the
    // invitation's id and its value 9.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Request>()> make;
        uint16_t type;
        const char* body;
    } cases[] = {
        {"table page 3", [] { return std::make_unique<LTableRequest>(3); }, 0x3802, "0000000000000000" "0300" "32"},
        {"join", [&] { return std::make_unique<LJoinRequest>(legion); }, 0x3806, "0000000000000000" "0102030405060708"},
        {"look", [&] { return std::make_unique<LLookRequest>(legion); }, 0x3826, "0000000000000000" "0102030405060708"},
        {"members page 2", [] { return std::make_unique<LMembersRequest>(2); }, 0x380A, "0200" "32"},
        {"pre-create", [&] { return std::make_unique<LPreCreateRequest>(npc); }, 0x38FE, "0500000000000000"},
        {"declaration", [&] { return std::make_unique<LDeclarRequest>(npc); }, 0x38FA, "0500000000000000"},
        {"create", [&] { return std::make_unique<LCreateRequest>(npc, "Oak"); }, 0x3800, "0500000000000000" "03004f616b45"},
        {"disband", [&] { return std::make_unique<LDisbandRequest>(npc, legion); }, 0x3808,
         "0500000000000000" "0102030405060708"},
        {"announcement", [] { return std::make_unique<LModifyAnnounRequest>("Hi"); }, 0x3814, "0200486945"},
        {"promotion", [] { return std::make_unique<LPromotionRequest>(0x01020304); }, 0x380E, "04030201"},
        {"kick", [] { return std::make_unique<LKickOutRequest>(7); }, 0x3816, "07000000"},
        {"accept", [&] { return std::make_unique<LInviteJoinCallBackRequest>(invitation, true); }, 0x384C,
         "2200000000000011" "09000000" "00000000"},
        {"refuse", [&] { return std::make_unique<LInviteJoinCallBackRequest>(invitation, false); }, 0x384C,
         "2200000000000011" "09000000" "01000000"},
        {"contribute", [] { return std::make_unique<LAddContributeRequest>(1, 2, 3); }, 0x3846,
         "01000000" "02000000" "03000000"},
        {"research", [] { return std::make_unique<LResearchSKillRequest>(6); }, 0x384E, "06000000"},
    };
    // The type is checked apart from the body because requestBody covers only the bytes after it.
    for (const Case& c : cases) {
        std::unique_ptr<Request> r = c.make();
        EXPECT_EQ(r->getType(), c.type) << c.what;
        EXPECT_EQ(nettest::requestBody(*r), c.body) << c.what;
    }
}

// Decodes directly and not through decodeReply, so the reply object comes back even when the read
// fails, and whole tells the two apart. The packet is destroyed on return; whatever the tests read
// from the reply afterwards must be the reply's own.
template <class T>
ReplyHolder<T> legionDecoded(uint16_t type, const Body& body, uint8_t flag, bool* whole) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    ReplyHolder<T> r(new T());
    *whole = r->decode(p.get());
    return r;
}

// For tables that mix reply classes and need only the verdict. The reply is dropped and the flag
// is 0.
template <class T>
bool wholeAs(uint16_t type, const Body& body) {
    bool whole = false;
    legionDecoded<T>(type, body, 0, &whole);
    return whole;
}

TEST(LegionReplies, OptionalTailsFollowThePositionAndTheFlag) {
    bool whole = false;
    // 0x38FD: a zero id is the whole body.
    auto none = legionDecoded<GetLegionsResponse>(0x38FD, Body().id(0), 0, &whole);
    EXPECT_TRUE(whole);
    EXPECT_TRUE(none->legionId.isEmpty());
    // Neither byte was in the body; 0xFF is what both fields hold when there is no legion, so it
    // must not be taken for a real position.
    EXPECT_EQ(none->position, 0xFF);
    EXPECT_EQ(none->flags, 0xFF);
    // Position 2: no level byte; position 0: one, and without it the body is short.
    auto member = legionDecoded<GetLegionsResponse>(0x38FD, Body().id(0x42).str("Oak").u8(2).u16(0x0104), 0, &whole);
    EXPECT_TRUE(whole);
    EXPECT_FALSE(member->hasLevel);
    // The flags take two bytes on the wire but only the low one is kept, so 0x0104 becomes 0x04.
    // Both bytes must be read all the same, or a level byte after them would be taken from the
    // wrong place.
    EXPECT_EQ(member->flags, 0x04) << "the low byte of the flags";
    auto leader = legionDecoded<GetLegionsResponse>(0x38FD, Body().id(0x42).str("Oak").u8(0).u16(4).u8(7), 0, &whole);
    EXPECT_TRUE(whole);
    EXPECT_TRUE(leader->hasLevel);
    EXPECT_EQ(leader->level, 7);
    legionDecoded<GetLegionsResponse>(0x38FD, Body().id(0x42).str("Oak").u8(0).u16(4), 0, &whole);
    EXPECT_FALSE(whole) << "position 0 without its level";
    // 0x38F6: the same rule after the change kind.
    auto update =
        legionDecoded<LGetLegionUpdateResponse>(0x38F6, Body().id(0x42).str("Oak").u8(3).u16(4).u8(2), 0, &whole);
    EXPECT_TRUE(whole);
    EXPECT_EQ(update->changeKind, 2);
    EXPECT_FALSE(update->hasLevel);
    // The level byte comes last, after the change kind. The 2 here is used up as the change kind,
    // which leaves position 0 without its level.
    legionDecoded<LGetLegionUpdateResponse>(0x38F6, Body().id(0x42).str("Oak").u8(0).u16(4).u8(2), 0, &whole);
    EXPECT_FALSE(whole);
    // 0x3825: flag 0xFF ends after its text; any other failure adds a byte.
    auto noLegion = legionDecoded<LGetInfoResponse>(0x3825, Body().str("No legion"), 0xFF, &whole);
    EXPECT_TRUE(whole);
    EXPECT_FALSE(noLegion->success);
    EXPECT_EQ(noLegion->message, "No legion");
    auto other = legionDecoded<LGetInfoResponse>(0x3825, Body().str("Busy").u8(1), 2, &whole);
    EXPECT_TRUE(whole);
    EXPECT_EQ(other->failureKind, 1);
    legionDecoded<LGetInfoResponse>(0x3825, Body().str("Busy"), 2, &whole);
    EXPECT_FALSE(whole) << "a failure other than 0xFF without its byte";
}

TEST(LegionReplies, TheInformationIsARecordWhoseIdOutlivesTheReply) {
    Body b;
    b.id(0x0807060504030201ull).str("Dawnwatch").u8(3).u8(1).u16(12).u16(40).str("Be kind").u32(1).u32(2).u32(3).u32(4);
    bool whole = false;
    // Declared outside the block so that it is still there when the holder, and the reply with it,
    // have gone. The record has to hold its id and texts by value for the checks below to be
    // valid.
    LegionRecord kept;
    {
        auto r = legionDecoded<LGetInfoResponse>(0x3825, b, 0, &whole);
        ASSERT_TRUE(whole);
        kept = r->record;
    }
    EXPECT_EQ(kept.legionId.toU64(), 0x0807060504030201ull);
    EXPECT_EQ(kept.name, "Dawnwatch");
    EXPECT_EQ(kept.level, 3);
    EXPECT_EQ(kept.positionCode, 1);
    EXPECT_EQ(kept.memberCount, 12);
    EXPECT_EQ(kept.memberMaximum, 40);
    EXPECT_EQ(kept.announcement, "Be kind");
    // The four trailing numbers fill counters in order, so index 3 holds the last one, 4.
    EXPECT_EQ(kept.counters[3], 4);
}

TEST(LegionReplies, CountsBeyondTheBytesLeftFailAndSignedCountsMayBeEmpty) {
    // Each body ends right after its count, so no entry can be read. The 200 of 0x3803 sits in one
    // byte and is refused; taken as signed it would be -56, so that count is read as unsigned. In
    // 0x3853 the first count is 0 and the second, 70, is the one that fails.
    struct Case {
        const char* what;
        std::function<bool()> decode;
    } refused[] = {
        {"0x3803", [] { return wholeAs<LTableResponse>(0x3803, Body().u32(0).u16(1).u16(1).u8(200)); }},
        {"0x380B", [] { return wholeAs<LMembersResponse>(0x380B, Body().u16(1).u16(1).u16(1).u16(1).u16(900)); }},
        {"0x3820", [] { return wholeAs<LCheckResponse>(0x3820, Body().u16(5000)); }},
        {"0x3853", [] { return wholeAs<LLookSKillResponse>(0x3853, Body().u32(0).u32(0).u32(0).u32(0).u16(0).u16(70)); }},
        {"0x382D", [] { return wholeAs<LLookDemesneResponse>(0x382D, Body().u32(0).u32(0).u32(0).u16(40)); }},
        {"0x2734", [] { return wholeAs<LMissionListResponse>(0x2734, Body().u16(3)); }},
    };
    for (const Case& c : refused) EXPECT_FALSE(c.decode()) << c.what;
    bool whole = false;
    // The mission count is signed: 0x8000 is -32768 and means an empty list, while 3 with nothing
    // behind it fails above.
    auto empty = legionDecoded<LMissionListResponse>(0x2734, Body().u16(0x8000), 0, &whole);
    EXPECT_TRUE(whole);
    EXPECT_TRUE(empty->missions.empty());
    // The second number is the page and the third the total; the last, 0, is the count of members.
    // A total of 30 beside an empty page is a valid reply.
    auto members = legionDecoded<LMembersResponse>(0x380B, Body().u16(4).u16(2).u16(30).u16(9).u16(0), 0, &whole);
    EXPECT_TRUE(whole);
    EXPECT_EQ(members->page, 2);
    EXPECT_EQ(members->total, 30);
    EXPECT_TRUE(members->members.empty());
}

TEST(LegionReplies, ListsReadEveryFieldInWireOrder) {
    bool whole = false;
    Body skills;
    skills.u32(1).u32(2).u32(3).u32(4).u16(0).u16(2);
    // Two entries alike but for the id. Checking the second one also checks the length of the
    // first: a byte too many or too few there would shift its id and requirement.
    for (uint32_t id : {11u, 12u}) skills.u32(id).u32(5).str("Ward").str("Lv 1").str("Guards").u8(1).u8(1).u32(100).u8(1);
    auto s = legionDecoded<LLookSKillResponse>(0x3853, skills, 0, &whole);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(s->research.empty());
    ASSERT_EQ(s->study.size(), 2u);
    EXPECT_EQ(s->study[1].skillId, 12u);
    EXPECT_EQ(s->study[1].requirement, 100u);
    Body table;
    table.u32(77).u16(3).u16(1).u8(1);
    table.id(0x99).str("North").str("Oak").u8(4).u16(10).u16(30).u8(20).u32(500).u8(2);
    auto t = legionDecoded<LTableResponse>(0x3803, table, 0, &whole);
    ASSERT_TRUE(whole);
    ASSERT_EQ(t->legions.size(), 1u);
    EXPECT_EQ(t->legions[0].legionId.toU64(), 0x99u);
    // The text right after the id goes to secondText, ahead of "Oak", so the two must not be
    // swapped to suit the names.
    EXPECT_EQ(t->legions[0].secondText, "North");
    EXPECT_EQ(t->legions[0].requiredValue, 500);
    EXPECT_EQ(t->legions[0].joinState, 2);
    Body invite;
    invite.id(0x22).u32(9).str("Join Dawnwatch?").u32(30);
    auto i = legionDecoded<LNotifyInviteResponse>(0x38F7, invite, 0, &whole);
    ASSERT_TRUE(whole);
    // No field of the body holds this 1; the reader of this reply sets the kind itself.
    EXPECT_EQ(i->invitation.kind, 1);
    EXPECT_EQ(i->invitation.seconds, 30);
    EXPECT_EQ(i->invitation.text, "Join Dawnwatch?");
    // Replies of one text whatever the flag.
    auto saved = legionDecoded<LModifyAnnounResponse>(0x3815, Body().str("stored"), 0, &whole);
    EXPECT_TRUE(whole && saved->success);
    EXPECT_EQ(saved->message, "stored");
}

}  // namespace
