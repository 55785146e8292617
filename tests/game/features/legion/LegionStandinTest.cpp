// The sample world's legion answers (tools/standin/world_legion.py, written
// from the wire layouts, not from the client) decode with the client's own
// readers to their end, the pushed invitation among them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/LegionMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

// The snippet leaves its answers in `into`. The loops nest three deep (loop, step, answer) and are
// flattened into one list under the key '0x0000', so they come back beside the replies. `asked` is
// twelve zero bytes followed by the encoded text.
std::vector<Answer> legionAnswers() {
    return nettest::standinAnswers(
        "import world_legion\n"
        "into = world_legion.replies()\n"
        "into['0x0000'] = [a for loop in world_legion.loops() for step in loop['steps'] for a in step]\n"
        "asked = bytes(12) + game_server.encode_string('Meet at dawn')\n");
}

TEST(LegionStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = legionAnswers();
    // The announcement is one answer: the world decides from the asker's rights.
    ASSERT_GE(all.size(), 8u);
    std::set<std::string> replies;
    for (const Answer& a : all) {
        // The reply type is text with its "0x" prefix, which base 16 accepts: "0x38fd" becomes
        // 14589, the value the case labels are matched against.
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        // Noted before the switch, so a type that no case takes still shows up in the comparison
        // at the end.
        replies.insert(a.reply);
        switch (type) {
            case 0x38fd: {
                quorvel::ReplyHolder<quorvel::GetLegionsResponse> r(new quorvel::GetLegionsResponse());
                EXPECT_TRUE(r->decode(p.get()));
                break;
            }
            case 0x3825: {
                quorvel::ReplyHolder<quorvel::LGetInfoResponse> r(new quorvel::LGetInfoResponse());
                EXPECT_TRUE(r->decode(p.get()));
                // A refusal has to decode as well. Only a success carries a record to look into;
                // without one the answer must have come with flag 0xFF.
                if (r->success) {
                    EXPECT_EQ(r->record.name, "Dawnwatch");
                } else {
                    EXPECT_EQ(a.flag, 0xFF);
                }
                break;
            }
            case 0x38f6: {
                quorvel::ReplyHolder<quorvel::LGetLegionUpdateResponse> r(new quorvel::LGetLegionUpdateResponse());
                EXPECT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->position, 1);
                EXPECT_EQ(r->flags, 4);
                break;
            }
            case 0x38f7: {
                quorvel::ReplyHolder<quorvel::LNotifyInviteResponse> r(new quorvel::LNotifyInviteResponse());
                EXPECT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->invitation.seconds, 30);
                break;
            }
            case 0x3815: {
                quorvel::ReplyHolder<quorvel::LModifyAnnounResponse> r(new quorvel::LModifyAnnounResponse(0x3815));
                EXPECT_TRUE(r->decode(p.get()));
                EXPECT_FALSE(r->message.empty());
                break;
            }
            case 0x384d: {
                quorvel::ReplyHolder<quorvel::LegionPlainResponse> r(new quorvel::LegionPlainResponse(0x384d));
                EXPECT_TRUE(r->decode(p.get()));
                break;
            }
            // ADD_FAILURE records the failure without leaving the test, so the answers after this
            // one are still tried.
            default: ADD_FAILURE() << "an answer no reader takes: " << a.reply; break;
        }
        // A reader can return true and still leave bytes behind. Nothing may remain, or the reader
        // and the written layout differ in length.
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply;
    }
    // Compared as a whole set, so both a missing type and an additional one fail. Eight or more
    // answers fall on six types, so at least one type is answered more than once.
    EXPECT_EQ(replies, (std::set<std::string>{"0x38fd", "0x3825", "0x384d", "0x38f6", "0x3815", "0x38f7"}));
}

}  // namespace
