// The sample world's fashion answers (tools/standin/world_fashion.py,
// written from the wire layouts, not from the client) read with the
// client's own readers, whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/features/enhancement/FashionRecord.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/TestBody.h"

namespace {

struct Answer {
    std::string reply;
    std::vector<uint8_t> body;
};

std::vector<Answer> answers() {
    const std::string program =
        "import sys; sys.path.insert(0, '" QV_STANDIN_DIR "'); import game_server, world_fashion\n"
        "for req, acts in world_fashion.replies().items():\n"
        "    for a in acts:\n"
        "        print(a['type'], (game_server.encode_body(a.get('body', [])).hex() or '-'))\n";
    std::vector<Answer> out;
    FILE* pipe = popen(("python3 -c \"" + program + "\"").c_str(), "r");
    if (pipe == nullptr) return out;
    char reply[16];
    static char hex[65536];
    while (std::fscanf(pipe, "%15s %65535s", reply, hex) == 2) {
        Answer a{reply, {}};
        const std::string h = hex == std::string("-") ? "" : hex;
        for (size_t i = 0; i + 1 < h.size(); i += 2) a.body.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
        out.push_back(a);
    }
    pclose(pipe);
    return out;
}

TEST(FashionStandin, StateMaterialsAndResultReadWhole) {
    int seen = 0;
    quorvel::FashionRecord record;
    for (const Answer& a : answers()) {
        nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body);
        if (a.reply == "0x5f11") {
            ASSERT_TRUE(record.readInfo(p.get()));
            EXPECT_EQ(record.name, "Festival Robe");
            EXPECT_NE(record.nextItem(), nullptr);
            ++seen;
        } else if (a.reply == "0x5f13") {
            ASSERT_TRUE(record.readCandidates(p.get()));
            EXPECT_EQ(record.candidates().size(), 2u);
            EXPECT_EQ(record.levelExp().size(), record.levelBonus().size());
            ++seen;
        } else if (a.reply == "0x5f15") {
            quorvel::FashionComposedReply r;
            ASSERT_TRUE(r.read(p.get()));
            EXPECT_EQ(r.result, quorvel::FashionComposedReply::kResultTip);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 3);
}

}  // namespace
