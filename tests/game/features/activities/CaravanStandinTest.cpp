// The sample world's caravan answers (tools/standin/world_caravan.py,
// written from the wire layouts) decode with the client's own readers to
// their end; and the readers' edges: empty lists, counts the bytes cannot
// hold, a refusal read as its text only, and the requests' bodies.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/CaravanMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SocialMessages.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using nettest::StandinAnswer;
using quorvel::NetPackage;

// Wraps a reader as a plain function, so that the table of broken bodies below can hold one
// pointer per reply type. The decoded reply is thrown away; only success or failure counts.
template <class T>
bool whole(NetPackage* p) {
    T reply;
    return reply.decode(p);
}

// Each answer goes through the callback, which picks the reader by packet type and returns whether
// the content is as expected. What can only be judged over all answers is tallied outside and
// checked afterwards.
TEST(CaravanStandin, EveryAnswerDecodesToItsEnd) {
    const auto all =
        nettest::standinAnswers("import world, world_caravan\ninto = world_caravan.merge({})\n");
    int roads = 0, details = 0;
    std::set<int> kinds;
    std::set<uint32_t> countdowns;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const StandinAnswer& a, NetPackage* p) {
        // With the flag set the body is a text and not the reply's fields, so this has to be
        // settled before the switch picks a reader.
        if (a.flag != 0) {
            // Only the rob is refused; its text is the body.
            return p->getType() == quorvel::msg::caravan::kRobReply && !p->readString().empty();
        }
        switch (p->getType()) {
            case quorvel::msg::caravan::kRoadReply: {
                quorvel::RunBusinessResponse r;
                // Six carts, one the player's; a live road before a run has
                // only the other five.
                if (!r.decode(p) || r.carts.size() < 5 || r.carts.size() > 6 || r.logLines.size() != 3) return false;
                for (const auto& c : r.carts) kinds.insert(c.kind);
                ++roads;
                return true;
            }
            case quorvel::msg::caravan::kRoutesReply: {
                quorvel::StartRunBusinessInfoResponse r;
                // Exactly the first route comes preselected, as far as the first two show.
                return r.decode(p) && r.routes.size() == 3 && r.routes[0].selected && !r.routes[1].selected;
            }
            case quorvel::msg::caravan::kCountdown: {
                quorvel::RunBusinessCountdown r;
                if (!r.decode(p)) return false;
                countdowns.insert(r.seconds);
                return true;
            }
            case quorvel::msg::caravan::kSettlement: {
                quorvel::RunBusinessSettlement r;
                return r.decode(p) && r.result == 0 && !r.text.empty();
            }
            case quorvel::msg::caravan::kCartDetailsReply: {
                quorvel::RobberyRunBusinessResponse r;
                // A failed decode is not reported here but leaves the tally short, so it surfaces
                // as fewer than 5 details at the end.
                details += r.decode(p) && !r.cart.ownerName.empty();
                return true;
            }
            case quorvel::msg::caravan::kNotice: {
                quorvel::RunBusinessNotice r;
                return r.decode(p) && r.value == 1;
            }
            case quorvel::msg::kCurrencyChanged: {  // GameWorld::onCurrencyChanged: the run's gold
                // The fields are read in wire order. Those that are not checked are still read, so
                // that the packet is used up to its end.
                const uint8_t kind = p->readByte();
                const int32_t gained = int32_t(p->readInt());
                p->readInt();
                p->readString();
                p->readByte();
                return kind == 4 && gained == 800;
            }
            case quorvel::msg::social::kCaravanInviteReply:  // the escort accepted: the flag alone
                return true;
            // An answer of a type not listed above fails, so a new one in the sample world needs
            // its own case here.
            default: return false;
        }
    });
    EXPECT_EQ(roads, 3) << "still before the account's first run: the road as drawn; after it and live: the road as"
                           " the run goes; and the one the leave brings";
    // Collected over all the roads, so each of the four kinds has to ride on at least one of them.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(details, 5) << "one detail answer per other player's cart (the own cart's is the session's)";
    // The start's run time, and the leave's 0 that ends the settlement's
    // wait whatever window is open.
    EXPECT_EQ(countdowns, (std::set<uint32_t>{0, 600}));
    // A start on a session's first state travels: its settlement and gold
    // come on arrival (WorldStateStandinTest's trade runs read them).
    EXPECT_EQ(seen, (std::set<std::string>{"0x6a02", "0x6a04", "0x6a0b", "0xd081", "0xd084", "0xd086", "0xd087"}));
}

TEST(CaravanMessages, EmptyListsAreValidAndCountsTheBytesCannotHoldFail) {
    {
        // Both counts are zero: the log's is one byte, the carts' two. The body ends right after
        // them and is still a valid road.
        nettest::PacketPtr p =
            nettest::reply(0x6a02, nettest::Body().u8(0).u32(0).u32(0).u8(0).u16(0).bytes(), 0);
        quorvel::RunBusinessResponse r;
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_TRUE(r.logLines.empty());
        EXPECT_TRUE(r.carts.empty());
    }
    {
        // The route count is the whole body.
        nettest::PacketPtr p = nettest::reply(0x6a04, nettest::Body().u8(0).bytes(), 0);
        quorvel::StartRunBusinessInfoResponse r;
        ASSERT_TRUE(r.decode(p.get()));
        EXPECT_TRUE(r.routes.empty());
    }
    // The body is kept as a builder and turned into a packet in the loop; the name goes into the
    // trace, so that a failure tells which row it was.
    struct Case {
        const char* what;
        uint16_t type;
        nettest::Body body;
        bool (*decode)(NetPackage*);
    };
    // The first three promise more than they carry: 200 log lines with one present, 900 carts with
    // a single byte left, 9 routes with one complete. The other three have no such count and
    // simply end early; the details, for one, lack their last u32.
    const Case cases[] = {
        {"log lines", 0x6a02, nettest::Body().u8(1).u32(0).u32(0).u8(200).str("x"), &whole<quorvel::RunBusinessResponse>},
        {"carts", 0x6a02, nettest::Body().u8(1).u32(0).u32(0).u8(0).u16(900).u8(1),
         &whole<quorvel::RunBusinessResponse>},
        {"routes", 0x6a04, nettest::Body().u8(9).u32(1).str("r").u16(5).str("d"),
         &whole<quorvel::StartRunBusinessInfoResponse>},
        {"short details", 0xd081, nettest::Body().u8(0).u8(1).str("n").str("a").str("b").u8(80).u32(9),
         &whole<quorvel::RobberyRunBusinessResponse>},
        {"short settlement", 0x6a05, nettest::Body().u8(1), &whole<quorvel::RunBusinessSettlement>},
        {"short notice", 0xd087, nettest::Body().u8(1).u16(1), &whole<quorvel::RunBusinessNotice>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Flag 0 makes these ordinary replies, so the failure comes from the body and not from a
        // refusal.
        nettest::PacketPtr p = nettest::reply(c.type, c.body.bytes(), 0);
        EXPECT_FALSE(c.decode(p.get()));
    }
}

TEST(CaravanMessages, ASetFlagReadsTheTextOnly) {
    // The packet carries the details' type, but its body is just a string. Read as details, the
    // string's bytes would be taken for fields.
    nettest::PacketPtr p = nettest::reply(0xd081, nettest::Body().str("Not on the road.").bytes(), 1);
    std::string text;
    quorvel::ReplyHolder<quorvel::RobberyRunBusinessResponse> r = quorvel::decodeReply<quorvel::RobberyRunBusinessResponse>(
        p.get(), quorvel::RobberyRunBusinessResponse::kTypeField, &text);
    // The holder is empty and the text comes back through the last argument. Nothing remaining
    // shows that the text was the whole body.
    EXPECT_FALSE(r);
    EXPECT_EQ(text, "Not on the road.");
    EXPECT_EQ(p->remaining(), 0u);
}

// Pins the type numbers and the values a request has before and after its setters run. The bytes
// written are not looked at here.
TEST(CaravanMessages, RequestsCarryTheirTypesAndFields) {
    EXPECT_EQ(quorvel::RunBusinessRequest().getType(), 0x6a01);
    EXPECT_EQ(quorvel::StartRunBusinessInfoRequset().getType(), 0x6a03);
    EXPECT_EQ(quorvel::RunBusinessLeaveRequset().getType(), 0x6a06);
    EXPECT_EQ(quorvel::QuickRunBusinessRequset().getType(), 0x6a09);
    quorvel::StartRunBusinessRequset start;
    EXPECT_EQ(start.getType(), 0x6a07);
    // A start with nothing set means route 0 and no escort, so a window that offers neither choice
    // still has defined values to send.
    EXPECT_EQ(start.getRouteIndex(), 0);
    EXPECT_EQ(start.getEscortName(), "");
    start.setRouteIndex(2);
    start.setEscortName("Wren");
    EXPECT_EQ(start.getEscortName(), "Wren");
    // The details of a cart are asked with 0x6a08 and answered by 0xd081.
    quorvel::RobberyRunBusinessRequset ask(77);
    EXPECT_EQ(ask.getType(), 0x6a08);
    EXPECT_EQ(quorvel::RobberyRunBusinessResponse::kTypeField, 0xd081);
    EXPECT_EQ(ask.getOwnerId(), 77u);
    // Like the details request, the rob names its cart by the owner's id, given on construction.
    quorvel::EnterRunBusinessFlagRequset rob(78);
    EXPECT_EQ(rob.getType(), 0xd083);
    EXPECT_EQ(rob.getOwnerId(), 78u);
}

}  // namespace
