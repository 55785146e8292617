// The sample world's friend, black and foe lists (tools/standin/world_friends.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end, with the rows the play-through counts on,
// and a view for every player a list shows but Rowan (the mail's world has his).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/FoeListResponse.h"
#include "game/net/MailMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PlayerInfoResponse.h"
#include "game/net/PlayerListResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SocialMessages.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;
using namespace quorvel;

nettest::PacketPtr packetOf(const Answer& a) {
    return nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body, uint8_t(a.flag));
}

TEST(FriendsStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world_friends\n"
        "into = world_friends.replies()\n");
    ASSERT_GE(all.size(), 9u);
    std::set<std::string> replies;
    int lists = 0, views = 0;
    for (const Answer& a : all) {
        replies.insert(a.reply);
        nettest::PacketPtr p = packetOf(a);
        if (a.flag != 0) {
            EXPECT_FALSE(Response::readServerMessage(p.get()).empty()) << a.reply;
            EXPECT_EQ(p->remaining(), 0u) << a.reply;
            continue;
        }
        switch (p->getType()) {
            case msg::social::kFriendListReply: {
                PlayerListResponse r;
                ASSERT_TRUE(r.decode(p.get()));
                if (r.mode == msg::social::kFriends) {
                    ASSERT_EQ(r.players.size(), 3u);
                    EXPECT_NE(r.players[0].secondByte, 0) << "one online";
                    EXPECT_EQ(r.players[1].secondNumber, 24u);
                    EXPECT_EQ(r.players[2].secondNumber, 721u);
                    EXPECT_EQ(r.players[0].extraByte, 1) << "an intimacy bar";
                } else {
                    EXPECT_EQ(r.players.size(), 2u) << "a black list of two";
                }
                ++lists;
                break;
            }
            case msg::social::kFoeListReply: {
                FoeListResponse r;
                ASSERT_TRUE(r.decode(p.get()));
                ASSERT_EQ(r.foes.size(), 2u);
                EXPECT_LT(int32_t(r.foes[1].secondNumber), 0) << "one time unknown";
                break;
            }
            case msg::social::kFriendAddReply: case msg::social::kFriendDeleteReply:
                p->readByte();
                break;
            case msg::social::kFoeAddReply: case msg::social::kFoeDeleteReply:
                EXPECT_FALSE(p->readString().empty());
                break;
            case PlayerInfoResponse::kTypeField: {
                ReplyHolder<PlayerInfoResponse> r = decodeReply<PlayerInfoResponse>(p.get(), PlayerInfoResponse::kTypeField);
                ASSERT_TRUE(r) << a.request;
                EXPECT_FALSE(r->name.empty());
                EXPECT_NE(r->name, "Rowan");
                ++views;
                break;
            }
            case msg::mail::kPlayerLineReply:
                EXPECT_FALSE(p->readString().empty());
                break;
            default:
                ADD_FAILURE() << "an answer no reader takes: " << a.reply;
                break;
        }
        EXPECT_TRUE(p->isValid()) << a.reply;
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply;
    }
    EXPECT_EQ(lists, 2);
    // Every player of the world but Rowan: Mira, Tobin, Bryn, Corin, Dara,
    // Vesk, Grell, Korr, Sable and Aldric, the 109 others the rankings list
    // and the 19 leaders of the legions after the named ones.
    EXPECT_EQ(views, 138);
    EXPECT_EQ(replies, (std::set<std::string>{"0xd005", "0x2201", "0x2203", "0xd062", "0x2211", "0x2213", "0x4313", "0x2207",
                                              "0xd067"}));
}

}  // namespace
