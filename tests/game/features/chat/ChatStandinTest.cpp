// The sample world's chat answers (tools/standin/world_chat.py, written from
// the wire layouts, not from the client) decode with the client's own
// readers to their end: the server's welcome line, the echo of a channel
// line (its links in their places) and Bryn's answer, the private echo and
// its refusal, and the chat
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
    // Lines on channel 1: "Hi", then one with an item link and a pet link
    // in their places; a private "Hey" to Bryn, then one with an item link.
    const auto all = nettest::standinAnswers(
        "import world_chat\ninto = world_chat.replies()\nworld_chat.merge_dialogs(into)\n"
        "s = game_server.encode_string\n"
        // (The program goes to the shell in double quotes: its own are \x22.)
        "axe = '<l color=\\x22FFFF0000\\x22 link=\\x22ird=77|\\x22>Axe</l>'\n"
        "cub = '<pet color=\\x22FF00FF00\\x22 link=\\x22prd=9|\\x22>Cub</pet>'\n"
        "to_bryn = bytes(12) + bytes(4) + s('Bryn')\n"
        "asked = {'0x8002': [bytes(12) + bytes([0, 0, 0, 1]) + s('Hi'),\n"
        "                    bytes(12) + bytes([0, 0, 0, 1]) + s('my <pet> and <hl>') + bytes([2]) + s(cub) + s(axe) + bytes([1])],\n"
        "         '0x8000': [to_bryn + s('Hey'), to_bryn + s('see <hl>') + bytes([1]) + s(axe) + bytes([0])]}\n");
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
                    lines.push_back("to " + echo.name + ": " + echo.text);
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
                // Outside a session no figure stands on a map, so none is near.
                if (r) { EXPECT_TRUE(r->players.empty()); }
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
    const std::string axe = "<l color=\"FFFF0000\" link=\"ird=77|\">Axe</l>";
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Aster: Hi", "Aster: my <pet color=\"FF00FF00\" link=\"prd=9|\">Cub</pet> and " + axe,
                         "Bryn: Hello! Write back to me: /00", "to Bryn: Hey", "to Bryn: see " + axe}))
        << "each line said back with its links in their places";
}

}  // namespace
