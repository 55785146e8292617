// The sample world's conversion and exchange answers (tools/standin/
// world_gems.py, written from the wire layouts, not from the client) decode
// with the client's own readers to their end, the bag's Ruby offers both
// actions, and the inlay offers the bag's gems.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/net/GemMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

// "reply hex" lines of a Python program run beside the stand-in.
std::vector<std::pair<std::string, std::vector<uint8_t>>> run(const std::string& program) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    const std::string head = std::string("import sys; sys.path.insert(0, '") + QV_STANDIN_DIR + "'); import game_server, world, world_gems\n";
    FILE* pipe = popen(("python3 -c \"" + head + program + "\"").c_str(), "r");
    if (pipe == nullptr) return out;
    char reply[16];
    static char hex[65536];
    while (std::fscanf(pipe, "%15s %65535s", reply, hex) == 2) {
        std::vector<uint8_t> body;
        const std::string h = hex == std::string("-") ? "" : hex;
        for (size_t i = 0; i + 1 < h.size(); i += 2) body.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
        out.emplace_back(reply, body);
    }
    pclose(pipe);
    return out;
}

TEST(GemChangeStandin, TermsDecodeWholeAndTheRubyConvertsAndExchanges) {
    const auto answers = run(
        "for req, acts in world_gems.change_replies().items():\n"
        "    for a in acts:\n"
        "        if 'type' in a:\n"
        "            print(a['type'], (game_server.encode_body(a.get('body', [])).hex() or '-'))\n");
    int terms = 0;
    for (const auto& [reply, body] : answers) {
        nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(reply, nullptr, 16)), body);
        if (reply == "0x5f19") {
            quorvel::ReplyHolder<quorvel::GemChangeInfoResponse> r =
                quorvel::decodeReply<quorvel::GemChangeInfoResponse>(p.get(), 0x5f19);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->sourceGem->templateId, 5001u);
            EXPECT_EQ(r->targets.size(), 2u);
            EXPECT_GT(r->material->count, 0);
            ++terms;
        } else if (reply == "0x5f2d") {
            quorvel::ReplyHolder<quorvel::GemExchangeInfoResponse> r =
                quorvel::decodeReply<quorvel::GemExchangeInfoResponse>(p.get(), 0x5f2d);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->sourceGem.templateId, 5001u);
            EXPECT_EQ(r->targets.size(), 2u);
            ++terms;
        }
    }
    EXPECT_EQ(terms, 2);

    // The merged world's bag answer: the Ruby's record with both bits.
    const auto bag = run(
        "import json\n"
        "s = world.world_script(1, inventory=True, bag=True, enhance=True, gems=True)['replies']['0x2500'][0]\n"
        "print(s['type'], game_server.encode_body(s['body']).hex())\n");
    ASSERT_EQ(bag.size(), 1u);
    nettest::PacketPtr p = nettest::reply(0x2501, bag[0].second);
    p->readShort();
    p->readShort();
    const uint32_t n = p->readShort();
    bool found = false;
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        quorvel::PropItemDisplay item(true);
        item.read(p.get());
        if (item.templateId == 5001) found = (item.flags & 0x220000u) == 0x220000u;
    }
    EXPECT_TRUE(found);
}

// The inlay's "GEMS YOU CAN SET" is the bag's gems with the bag's counts:
// the Ruby, three of it, for every piece; no potion.
TEST(GemChangeStandin, TheInlayOffersTheBagsGemsWithTheBagsCounts) {
    // Each piece asked where it is and where it could be (worn or in the bag).
    const auto answers = run(
        "import world_state\n"
        "class Sent:\n"
        "    def __init__(self): self.frames = []\n"
        "    def send(self, data): self.frames.append(data)\n"
        "for _name, _loc, _slot, number in world_gems.enhance.PIECES:\n"
        "    for loc in (1, 2):\n"
        "        sent = Sent()\n"
        "        state = world_state.WorldState(world.state_settings(), sent)\n"
        "        asked = bytes(12) + bytes.fromhex(world_gems.enhance.located(loc, number))\n"
        "        state.run(world_gems.replies()['0x580a'][0], 0x580a, asked)\n"
        "        for f in sent.frames: print('0x%x' % (f[2] | f[3] << 8), f[5:].hex() or '-')\n");
    ASSERT_EQ(answers.size(), 10u) << "five pieces, each at both places";
    for (const auto& [reply, body] : answers) {
        nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(reply, nullptr, 16)), body);
        quorvel::ReplyHolder<quorvel::MountMaterialResponse> r =
            quorvel::decodeReply<quorvel::MountMaterialResponse>(p.get(), 0x580b);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->candidateGems.size(), 1u);
        EXPECT_EQ(r->candidateGems[0]->name, "Ruby");
        EXPECT_EQ(r->candidateGems[0]->count, 3);
    }
}

}  // namespace
