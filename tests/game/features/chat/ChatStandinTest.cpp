// The sample world's chat answers (tools/standin/world_chat.py, written from
// the wire layouts, not from the client) decode with the client's own
// readers to their end: the server's welcome line, the echo of a channel
// line and Bryn's answer, the private echo and its refusal, and the chat
// dialogs' mask, nearby players and refused voice.
#include <gtest/gtest.h>

#include <string>

#include "game/features/chat/ChatData.h"
#include "game/net/ChatChannelMaskResponse.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/MessageTypes.h"
#include "game/net/NearbyPlayersResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SecreteResponse.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(ChatStandin, EveryAnswerDecodesToItsEnd) {
    // A line "Hi" on channel 1, then a private "Hey" to Bryn.
    const auto all = nettest::standinAnswers(
        "import world_chat\ninto = world_chat.replies()\nworld_chat.merge_dialogs(into)\n"
        "asked = {'0x8002': bytes(12) + bytes([0, 0, 0, 1]) + game_server.encode_string('Hi'),\n"
        "         '0x8000': bytes(12) + bytes(4) + game_server.encode_string('Bryn') + game_server.encode_string('Hey')}\n");
    std::vector<std::string> lines;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case msg::kSystemChatLine:  // GameWorld: a kind byte, the text
                p->readByte();
                EXPECT_FALSE(p->readString().empty());
                return true;
            case ChatLineNotice::kTypeField: {
                ChatLineNotice line;
                EXPECT_TRUE(line.read(p));
                lines.push_back(line.name + ": " + line.text);
                return true;
            }
            case SecreteResponse::kTypeField:
                if (p->getFlag() == 0) {
                    SecreteResponse echo;
                    EXPECT_TRUE(echo.decode(p));
                    EXPECT_EQ(echo.text, "Hey");
                }  // else a refusal by its code alone
                return true;
            case ChatChannelMaskResponse::kTypeField: {
                auto r = decodeReply<ChatChannelMaskResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->mask, 0xF8000000u); }
                return true;
            }
            case ChatChannelMaskResponse::kStoreReply: return true;
            case NearbyPlayersResponse::kTypeField: {
                auto r = decodeReply<NearbyPlayersResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->players.size(), 3u); }
                return true;
            }
            case ChatData::kVoiceStartReply:  // code 8 carries its own text
                EXPECT_EQ(p->getFlag(), 8);
                EXPECT_FALSE(p->readString().empty());
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(lines, (std::vector<std::string>{"Aster: Hi", "Bryn: Hello! Write back to me: /00"}));
}

}  // namespace
