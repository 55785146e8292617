// The sample world's legion NPC answers (tools/standin/world_legion_npc.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: both pages of legions, every preview,
// joins and their refusal, founding with its check and its price, the
// founded legion's information, contributions, members, skills and
// demesne (its upgrade, research and study refused short), the declaration, and
// Warden Hale on the map offering the legion entry.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/features/npc_services/NpcEntries.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

// Runs a Python snippet that fills two names: "into" with the sample world's replies by request
// type, and "asked" with request bodies for the types whose answer depends on what is asked. The
// bodies start with the 12-byte header; bytes(20) is that header plus an 8-byte NPC id of zero.
// The numbers are packed little-endian without padding, so '<HB' takes 3 bytes.
std::vector<Answer> legionNpcAnswers() {
    return nettest::standinAnswers(
        "import struct, world_legion_npc\n"
        "into = world_legion_npc.replies()\n"
        "into['0x2006'] = world_legion_npc.units()\n"
        "# the request header (12 bytes), then the NPC id\n"
        "asked = {'0x3800': bytes(20) + game_server.encode_string('Ironhold'),"
        " '0x38f8': bytes(20) + game_server.encode_string('New words'),"
        " '0x3846': bytes(12) + struct.pack('<III', 3, 0, 40),"
        " '0x380a': bytes(12) + struct.pack('<HB', 1, 50),"
        " '0x382e': bytes(12) + struct.pack('<I', 501),"
        " '0x384e': bytes(12) + struct.pack('<I', 301),"
        " '0x3866': bytes(12) + struct.pack('<I', 401)}\n");
}

// Wraps each answer in a packet with its type and flag, has the matching reader take it, and then
// requires that nothing is left over. Names, pages, refusals and reply types are gathered on the
// way and compared after the loop, so a reply that silently stopped coming is noticed too.
TEST(LegionNpcStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = legionNpcAnswers();
    // Without a lower bound an empty list would skip the loop, and the failure would only show in
    // the totals at the end.
    ASSERT_GE(all.size(), 60u);
    std::set<std::string> replies;
    std::map<int, size_t> pageRows;
    std::set<std::string> names;
    int refusals = 0;
    for (const Answer& a : all) {
        // Base 16 lets stoi accept the "0x" in front of the reply's type.
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        replies.insert(a.reply);
        if (a.flag != 0) ++refusals;
        switch (type) {
            case 0x3803: {
                quorvel::ReplyHolder<quorvel::LTableResponse> r(new quorvel::LTableResponse());
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->totalPages, 2);
                EXPECT_EQ(r->playerValue, 600u);
                // Keyed by page number, so a page answered twice counts once, with its latest row
                // count.
                pageRows[r->page] = r->legions.size();
                for (const quorvel::LegionRecord& l : r->legions) names.insert(l.name);
                break;
            }
            case 0x3827: {
                quorvel::ReplyHolder<quorvel::LLookResponse> r(new quorvel::LLookResponse());
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_FALSE(r->record.declaration.empty());
                break;
            }
            // Joins come both accepted and refused; the text is checked for the refused one, which
            // must be the full legion's. LegionPlainResponse serves several replies and is told
            // its type.
            case 0x3807: {
                quorvel::ReplyHolder<quorvel::LegionPlainResponse> r(new quorvel::LegionPlainResponse(0x3807));
                EXPECT_TRUE(r->decode(p.get()));
                if (!r->success) {
                    EXPECT_EQ(r->message, "Stonewall is full.");
                }
                break;
            }
            case 0x3825: {
                quorvel::ReplyHolder<quorvel::LGetInfoResponse> r(new quorvel::LGetInfoResponse());
                ASSERT_TRUE(r->decode(p.get()));
                // Ironhold once joined, or the legion founded (its name is
                // the session's; none in a session's first state).
                EXPECT_TRUE(r->record.name == "Ironhold" || r->record.memberCount == 1) << r->record.name;
                break;
            }
            case 0x38ff: {
                quorvel::ReplyHolder<quorvel::LPreCreateResponse> r(new quorvel::LPreCreateResponse());
                ASSERT_TRUE(r->decode(p.get()));
                if (r->success) {
                    // The price is checked on success alone, as the pre-check is also refused
                    // once, for a founder already in a legion.
                    EXPECT_EQ(r->cost, 500u);
                }
                break;
            }
            case 0x3801: {
                quorvel::ReplyHolder<quorvel::LCreateResponse> r(new quorvel::LCreateResponse());
                ASSERT_TRUE(r->decode(p.get()));
                if (r->success) {
                    // "Ironhold" is the name put into the 0x3800 body above, so the world has to
                    // read the request's string at the right offset to send it back.
                    EXPECT_EQ(r->name, "Ironhold") << "the name as sent";
                    EXPECT_EQ(r->position, 0);
                } else {
                    EXPECT_TRUE(r->message == "That name is taken." || r->message == "You are already in a legion.")
                        << r->message;
                }
                break;
            }
            case 0x38fd: {
                quorvel::ReplyHolder<quorvel::GetLegionsResponse> r(new quorvel::GetLegionsResponse());
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->position, 0) << "the founder commands";
                break;
            }
            case 0x382b: {
                // The limit told before contributing, 100 gold, is checked here; the contribution
                // itself is the next case.
                quorvel::ReplyHolder<quorvel::LPreAddContributeResponse> r(new quorvel::LPreAddContributeResponse());
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->goldLimit, 100u);
                break;
            }
            case 0x3847: {
                quorvel::ReplyHolder<quorvel::LegionPlainResponse> r(new quorvel::LegionPlainResponse(0x3847));
                EXPECT_TRUE(r->decode(p.get()));
                EXPECT_TRUE(r->success) << r->message;
                break;
            }
            case 0x350c: {
                // The price or the contribution taken: gold (kind 4), less.
                EXPECT_EQ(p->readByte(), 4);
                // The amount is read as a 32-bit word, so the cast is what makes a deduction show
                // as a negative number.
                EXPECT_LT(int32_t(p->readInt()), 0);
                // These reads have no expectation of their own, but they carry the packet to its
                // end; without them the check on remaining() would fail.
                p->readInt();
                p->readString();
                p->readByte();
                break;
            }
            case 0x380b: {
                // The founded legion's one member: the role, its commander.
                quorvel::ReplyHolder<quorvel::LMembersResponse> r(new quorvel::LMembersResponse());
                ASSERT_TRUE(r->decode(p.get()));
                // An assert and not an expect, since members[0] is read below.
                ASSERT_EQ(r->members.size(), 1u);
                EXPECT_EQ(r->total, 1);
                EXPECT_EQ(r->members[0].position, 0);
                break;
            }
            case 0x3853: {
                quorvel::ReplyHolder<quorvel::LLookSKillResponse> r(new quorvel::LLookSKillResponse());
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->counters[0], 1u) << "a new legion's level";
                EXPECT_FALSE(r->research.empty());
                break;
            }
            case 0x382d: {
                quorvel::ReplyHolder<quorvel::LLookDemesneResponse> r(new quorvel::LLookDemesneResponse());
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->counters[0], 1u) << "a new legion's level";
                EXPECT_FALSE(r->items.empty());
                break;
            }
            case 0x382f: {
                quorvel::ReplyHolder<quorvel::LUpdateDemesneResponse> r(new quorvel::LUpdateDemesneResponse());
                // decode() is true for a refusal as well: it tells that the body could be read,
                // while success tells how the request went.
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_FALSE(r->success) << "a new legion falls short";
                break;
            }
            case 0x384f:
            // Research and study share one reader and one kind of refusal, so the type at hand is
            // passed on to it. That they were in fact refused is settled by the count of refusals
            // after the loop.
            case 0x3867: {
                quorvel::ReplyHolder<quorvel::LegionPlainResponse> r(new quorvel::LegionPlainResponse(uint16_t(type)));
                EXPECT_TRUE(r->decode(p.get()));
                if (!r->success) {
                    EXPECT_NE(r->message.find("short"), std::string::npos) << r->message;
                }
                break;
            }
            case 0x38fb: {
                // Asked by a role in no legion: refused, its text the one string.
                if (a.flag != 0) {
                    EXPECT_EQ(p->readString(), "You are not in a legion.");
                    // Leaves the switch and not the loop, so the refused body still goes through
                    // the end checks below.
                    break;
                }
                quorvel::ReplyHolder<quorvel::LDeclarResponse> r(new quorvel::LDeclarResponse());
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->editFlag, 1);
                break;
            }
            case 0x38f9: {
                quorvel::ReplyHolder<quorvel::LModifyDeclarResponse> r(new quorvel::LModifyDeclarResponse(0x38f9));
                ASSERT_TRUE(r->decode(p.get()));
                // The same field holds the refusal's text or the declaration as stored, here the
                // "New words" sent in the 0x38f8 body.
                EXPECT_EQ(r->message, a.flag != 0 ? "You are not in a legion." : "New words");
                break;
            }
            case 0x9002: {
                p->readInt();
                p->readShort();
                p->readShort();
                p->readShort();
                EXPECT_EQ(p->readString(), "Warden Hale");
                p->readString();
                p->readByte();
                // The number after the name, a string and a byte decides which entries the NPC
                // offers. The plan is searched for label 10 because other entries may stand beside
                // the legion's.
                const quorvel::NpcEntryPlan plan = quorvel::planNpcEntries(p->readInt());
                bool legion = false;
                for (const quorvel::NpcEntry& e : plan.entries) legion = legion || e.label == 10;
                EXPECT_TRUE(legion) << "the legion entry";
                break;
            }
            case 0x9006: {
                for (int i = 0; i < 8; ++i) p->readByte();
                p->readShort();
                p->readShort();
                p->readByte();
                EXPECT_EQ(p->readInt(), 5006u);
                p->readByte();
                break;
            }
            // A reply type added to the sample world fails here until it gets a case of its own
            // and a place in the set at the end.
            default: ADD_FAILURE() << "an answer no reader takes: " << a.reply; break;
        }
        EXPECT_TRUE(p->isValid()) << a.request << " -> " << a.reply;
        // Bytes left over mean that writer and reader disagree about the layout, even when all the
        // fields checked above happened to match.
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply;
    }
    // Comparing the whole map also rejects a third page: 50 and 4 rows make 54 legions in two
    // pages.
    EXPECT_EQ(pageRows, (std::map<int, size_t>{{1, 50}, {2, 4}}));
    for (const char* n : {"Ironhold", "Silver Oath", "Stonewall", "Emberfall", "Wolfsbane", "Dawnwatch"}) {
        EXPECT_EQ(names.count(n), 1u) << n;
    }
    // The nine are 1 for the full legion, 2 for the founder, 1 for the taken name, 3 for the new
    // legion's shortfalls and 2 for the declaration.
    EXPECT_EQ(refusals, 9) << "the full legion, a founder in a legion (checked, then founding), a taken name, "
                              "a new legion's upgrade, research and study falling short, and the declaration "
                              "asked and changed outside a legion";
    // Equality works both ways: the twenty types here are the twenty cases of the switch, so each
    // reader has run at least once.
    EXPECT_EQ(replies, (std::set<std::string>{"0x3803", "0x3827", "0x3807", "0x3825", "0x38ff", "0x3801", "0x38fb",
                                              "0x38f9", "0x9002", "0x9006", "0x382b", "0x3847", "0x350c", "0x38fd",
                                              "0x380b", "0x3853", "0x382d", "0x382f", "0x384f", "0x3867"}));
}

}  // namespace
