// The sample world's stable (tools/standin/world_mounts.py, written from the
// wire layouts, not from the client) decodes with the client's own readers
// to its end: the three mounts of the list (ridden, new, level 55 below its
// top quality), the ride answers with the map figure's horse, the viewed
// mark, both confirmations, the boost and the refused second boost.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/MountMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

TEST(MountsStandin, EveryAnswerDecodesToItsEnd) {
    // The still world's answers without a session (what FEED grows a mount to: WorldStateStandinTest).
    const auto all = nettest::standinAnswers(
        "import world_mounts\n"
        "into = {k: [a for a in v if 'live' not in str(a.get('if_state', ''))]\n"
        "        for k, v in world_mounts.replies().items()}\n");
    std::set<uint16_t> horses;
    int refused = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a, quorvel::NetPackage* p) {
        switch (p->getType()) {
            case 0x6002: {
                auto list = quorvel::decodeReply<quorvel::MountListResponse>(p, 0x6002);
                if (!list) return false;
                EXPECT_EQ(list->mounts.size(), 3u);
                int ridden = 0, fresh = 0, evolvable = 0;
                for (const quorvel::MountRecord& m : list->mounts) {
                    ridden += m.riding == 1;
                    fresh += m.seen == 0;
                    evolvable += m.level >= 55 && m.quality < m.maxQuality;
                }
                EXPECT_EQ(ridden, 1);
                EXPECT_EQ(fresh, 1);
                EXPECT_EQ(evolvable, 1);
                EXPECT_EQ(list->mounts[0].rideOffset, -10);
                return true;
            }
            case 0x6006:
            case 0x6014: return true;
            case 0x6000:
                p->readInt();
                horses.insert(p->readShort());
                p->readShort();
                return true;
            case 0x600e:
            case 0x601e: {
                quorvel::MountConfirmText confirm(p->getType());
                EXPECT_TRUE(confirm.decode(p));
                EXPECT_FALSE(confirm.text.empty());
                return true;
            }
            case 0x6010:
            case 0x6020: {
                if (a.flag != 0) {
                    EXPECT_EQ(a.flag, 10);
                    EXPECT_FALSE(p->readString().empty());
                    ++refused;
                    return true;
                }
                quorvel::MountBoostResponse boost(p->getType());
                EXPECT_TRUE(boost.decode(p));
                EXPECT_EQ(boost.gain, 120u);
                return true;
            }
            case 0x350c:
                // FEED's 20 diamonds taken (currency 2).
                EXPECT_EQ(p->readByte(), 2);
                EXPECT_EQ(int32_t(p->readInt()), -20);
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            default: return false;
        }
    });
    // The mount FEED grows is the session's (0x6011 comes with the request's
    // mount): WorldStateStandinTest decodes it.
    EXPECT_EQ(seen, (std::set<std::string>{"0x350c", "0x6000", "0x6002", "0x6006", "0x600e", "0x6010", "0x6014",
                                           "0x601e", "0x6020"}));
    EXPECT_EQ(horses, (std::set<uint16_t>{0, 1, 2, 3})) << "getting off, and each horse";
    EXPECT_EQ(refused, 1);
}

}  // namespace
