// The sample world's Wisp (tools/standin/world_soul_absorb.py, written from
// the wire layouts, not from the client): its monster record carries its
// soul, the first map ready keeps no soul under a limit of 3, and the soul
// skill on the Wisp answers with its soul kept, all read to their ends
// with the client's own decoder.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/net/SoulAbsorbResponse.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

TEST(SoulAbsorbStandin, TheWispCarriesItsSoulAndTheSoulSkillKeepsIt) {
    const auto all = nettest::standinAnswers("import world_soul_absorb\ninto = world_soul_absorb.replies()\n");
    std::map<std::string, std::map<int, uint8_t>> keptBy;
    uint32_t soul = 0, icon = 0, level = 0, template9006 = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a, quorvel::NetPackage* p) {
        switch (p->getType()) {
            case 0x335f: {
                quorvel::SoulAbsorbResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.limit, 3);
                keptBy[a.request] = r.records;
                return true;
            }
            case 0x9003:  // the monster record: its soul in the last three values
                p->readInt();
                p->readShort();
                p->readByte();
                p->readString();
                for (int i = 0; i < 3; ++i) p->readShort();
                p->readString();
                p->readByte();
                soul = p->readInt();
                level = p->readByte();
                icon = p->readShort();
                return true;
            case 0x9006:  // the unit entry: id, cell, facing, template, then its values
                p->readLong();
                p->readShort();
                p->readShort();
                p->readByte();
                template9006 = p->readInt();
                p->readByte();
                p->readShort();
                for (int i = 0; i < 4; ++i) p->readInt();
                p->readShort();
                p->readByte();
                p->readByte();
                return true;
            default:
                return false;
        }
    });
    EXPECT_EQ(seen, (std::set<std::string>{"0x335f", "0x9003", "0x9006"}));
    EXPECT_EQ(soul, 601u);
    EXPECT_EQ(level, 1u);
    EXPECT_EQ(icon, 601u);
    EXPECT_EQ(template9006, 6103u);
    EXPECT_EQ(keptBy["0x3417"], (std::map<int, uint8_t>{})) << "the soul can be absorbed";
    EXPECT_EQ(keptBy["0x9102"], (std::map<int, uint8_t>{{601, 1}})) << "absorbed by the soul skill";
}

}  // namespace
