// The sample world's voice answers (tools/standin/world_chat.py with
// --voice) decode with the client's own readers: a team voice line is
// echoed and Bryn answers it with his own voice line (the game server
// sends it in place of his private hello, by the line's end), and a voice
// start is allowed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/net/ChatLineNotice.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(VoiceStandin, AVoiceLineIsEchoedAndAnsweredWithOne) {
    const auto all = nettest::standinAnswers(
        "import world_chat\nfull = world_chat.replies(voice=True)\nworld_chat.merge_dialogs(full, voice=True)\n"
        "into = {k: full[k] for k in ('0x8002', '0x8006')}\n"
        "line = '<voice FileName=*_vv1.amr* TimeSeconds=*_14*/>'\n"
        "asked = {'0x8002': bytes(12) + bytes([0, 0, 0, 0x10]) + game_server.encode_string(line) + bytes(2),\n"
        "         '0x8006': bytes(12) + bytes([0, 0, 0, 0x10])}\n");
    std::vector<std::string> lines;
    std::vector<uint32_t> channels;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case quorvel::ChatLineNotice::kTypeField: {
                quorvel::ChatLineNotice line;
                EXPECT_TRUE(line.read(p));
                lines.push_back(line.name + ": " + line.text);
                channels.push_back(line.type);
                return true;
            }
            case quorvel::ChatData::kVoiceStartReply:
                EXPECT_EQ(p->getFlag(), 0) << "allowed";
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 2u) << "0x8004 and 0x8007";
    ASSERT_EQ(lines.size(), 3u) << "the echo, the hello (for other lines) and the voice answer";
    EXPECT_EQ(lines[0], "Aster: <voice FileName=*_vv1.amr* TimeSeconds=*_14*/>");
    EXPECT_EQ(lines[2], "Bryn: <voice FileName=*_vbryn1.amr* TimeSeconds=*_13*/>");
    EXPECT_EQ(channels[0], quorvel::chat::kTeam);
    EXPECT_EQ(channels[2], quorvel::chat::kTeam);
    std::string file, seconds;
    ASSERT_TRUE(quorvel::chat::parseVoiceContent(lines.back(), &file, &seconds));
    EXPECT_EQ(file, "bryn1.amr");
    EXPECT_EQ(seconds, "3");
}

}  // namespace
