// The party's decoders and the server clock: a whole body is read to its
// end, and every body cut short is refused with nothing kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/ServerClock.h"
#include "game/net/TeamMessages.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using quorvel::NetPackage;

// One member's record, 29 bytes long with these texts. The level is written as 65534, the 16-bit
// form of -2, to prove that it is read as signed.
Body mate(uint32_t roleId) {
    return Body().u32(roleId).str("Ann").u8(9).u8(1).u8(3).u16(uint16_t(-2)).str("field").str("s1").u8(1);
}

// The decode callback is told whether the body is whole so that it can check the fields itself,
// while the loop checks its return value.
struct TeamCase {
    const char* what;
    uint16_t type;
    Body whole;
    // Decodes and says whether it succeeded; checks what a whole body gives.
    std::function<bool(NetPackage*, bool whole)> decode;
};

TEST(TeamMessages, WholeBodiesReadToTheEndAndEveryCutRefused) {
    // The clock body is a single u32. Any shorter body must leave seconds at 0.
    const TeamCase cases[] = {
        {"clock", 0x2d03, Body().u32(3725),
         [](NetPackage* p, bool whole) {
             quorvel::ServerClock c;
             const bool ok = c.decode(p);
             if (whole) { EXPECT_EQ(c.seconds, 3725u); }
             else EXPECT_EQ(c.seconds, 0u);
             return ok;
         }},
        {"team", 0xd028, Body().u32(2).u16(2).append(mate(1)).append(mate(2)),
         [](NetPackage* p, bool whole) {
             // The leading u32 names the leader and the u16 counts the members, so of roles 1 and
             // 2 only the second is marked as leader.
             quorvel::TeamCreatedReply r;
             const bool ok = r.decode(p);
             if (whole) {
                 EXPECT_EQ(r.mates.size(), 2u);
                 // EXPECT_EQ does not stop the test, so the size is checked again before indexing.
                 if (r.mates.size() == 2) {
                     EXPECT_FALSE(r.mates[0].leader);
                     EXPECT_TRUE(r.mates[1].leader);
                     EXPECT_EQ(r.mates[1].level, -2);
                 }
             } else {
                 // Holds even at a cut of 35 bytes, where the first member is already complete.
                 EXPECT_TRUE(r.mates.empty());
             }
             return ok;
         }},
        {"member", 0xd029, mate(4),
         [](NetPackage* p, bool whole) {
             quorvel::TeamMate m;
             // The leader's id is passed in because the record does not carry it; 4 matches this
             // mate's role.
             const bool ok = m.read(p, 4);
             if (whole) { EXPECT_TRUE(m.leader && m.serverName == "s1" && m.limitedMenu == 1); }
             return ok;
         }},
        {"changes", 0xd02e, Body().u32(4).u8(4).u8(1).u32(50).u8(12).u8(9).str("Bo").u8(2).u8(5).u8(0),
         [](NetPackage* p, bool whole) {
             quorvel::TeamMateChanges c;
             const bool ok = c.decode(p);
             if (whole) {
                 quorvel::TeamMate m;
                 // Set first so that a false value afterwards can only come from the online change
                 // in the body.
                 m.isOnline = true;
                 EXPECT_TRUE(c.applyTo(m)) << "the online change is one the window lists";
                 EXPECT_EQ(m.hp, 50u);
                 EXPECT_EQ(m.name, "Bo");
                 EXPECT_EQ(m.profession, 2);
                 EXPECT_FALSE(m.isOnline);
             } else {
                 EXPECT_TRUE(c.changes.empty());
             }
             return ok;
         }},
        {"robot mate", 0x2434, Body().id(0x0400000000000001ull).u32(10).u32(20).str("bot").u8(2).u8(0xff).str("f"),
         [](NetPackage* p, bool whole) {
             quorvel::BotMateRecord r;
             const bool ok = r.read(p);
             // Ids are written low byte first, so the 04 at the top of the number lands in
             // unitId[7]. The level byte 0xff reads as -1.
             if (whole) { EXPECT_TRUE(r.level == -1 && r.maxHp == 20u && r.mapName == "f" && r.unitId[7] == 4); }
             return ok;
         }},
        {"robot hit points", 0x2435, Body().id(7).u32(5).u32(30),
         [](NetPackage* p, bool whole) {
             quorvel::BotMateHp r;
             const bool ok = r.decode(p);
             if (whole) { EXPECT_TRUE(r.hp == 5u && r.maxHp == 30u && r.unitId[0] == 7); }
             return ok;
         }},
    };
    for (const TeamCase& c : cases) {
        const std::vector<uint8_t>& bytes = c.whole.bytes();
        // The upper bound is inclusive: a 4-byte body is tried at lengths 0 to 4, and only the
        // last may succeed.
        for (size_t n = 0; n <= bytes.size(); ++n) {
            const bool whole = n == bytes.size();
            // Decoding consumes the packet, so each length needs a fresh one.
            nettest::PacketPtr p = nettest::reply(c.type, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n)));
            EXPECT_EQ(c.decode(p.get(), whole), whole) << c.what << " cut at " << n;
            if (whole) { EXPECT_EQ(p->remaining(), 0u) << c.what << " read to its end"; }
        }
    }
}

}  // namespace
