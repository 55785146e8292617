// The prologue's way into the sample world (tools/standin/world_prologue.py:
// the sample world's own entry, written from the wire layouts, not from the
// client) decodes with the client's own readers to its end: the entry's
// answer, the role record for each role, the map entry, the NPC, monster and
// player records, every unit's entry and the strip's three pushes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/SocketController.h"
#include "game/net/UnitId.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

// GameWorld::spawnUnits: the id, the place, then an NPC's template and touch
// or a fighter's combat entry (a player's with its heading).
void readUnitEntry(NetPackage* p) {
    std::unique_ptr<quorvel::UnitId> id(p->readUnitId());
    ASSERT_NE(id, nullptr);
    p->readShort();
    p->readShort();
    p->readByte();
    if (id->getType() == 0) {
        p->readInt();
        p->readByte();
        return;
    }
    p->readInt();
    p->readByte();
    p->readShort();
    for (int i = 0; i < 4; ++i) p->readInt();
    p->readShort();
    p->readByte();
    if (id->getType() == 3) p->readShort();
    p->readByte();
}

TEST(PrologueStandin, TheEntryDecodesToItsEnd) {
    // The role reader acknowledges with a request; without a link the socket
    // controller holds it and drops it when deleted.
    std::unique_ptr<quorvel::SocketController> socket(new quorvel::SocketController());
    std::unique_ptr<quorvel::UserData> store(quorvel::UserData::create());
    const auto all = nettest::standinAnswers(
        "import world_prologue\ninto = world_prologue.merge({})\n");
    std::set<std::string> roles;
    int units = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case msg::kEnterGameReply: return true;  // the flag alone
            case UserData::kRoleInfoType:
                EXPECT_TRUE(store->readRoleInfo(p));
                roles.insert(store->role().name);
                return true;
            case UserData::kMapInfoType:  // false only while map parts are missing
                (void)store->readMapInfo(p);
                EXPECT_EQ(store->scene().mapName, "Meadow");
                return true;
            case msg::kNpcRecords:  // GameWorld::queueNpcRecords, the function word when there
                p->readInt();
                p->readShort();
                p->readShort();
                p->readShort();
                p->readString();
                p->readString();
                p->readByte();
                if (p->remaining() >= 4) p->readInt();
                return true;
            case msg::kMonsterRecords:  // GameWorld::queueMonsterRecords
                p->readInt();
                p->readShort();
                p->readByte();
                EXPECT_FALSE(p->readString().empty());
                p->readShort();
                p->readShort();
                p->readShort();
                p->readString();
                p->readByte();
                p->readInt();
                p->readByte();
                p->readShort();
                return true;
            case msg::kRoleRecordUpdate:  // GameWorld::updateRoleRecord
                p->readInt();
                EXPECT_EQ(p->readString(), "Rowan");
                for (int i = 0; i < 5; ++i) p->readByte();
                p->readString();
                return true;
            case msg::kUnitsAppear:
                readUnitEntry(p);
                ++units;
                return true;
            case msg::kUnreadMailCount: EXPECT_EQ(p->readShort(), 2); return true;
            case msg::kTimedEventIcon:  // phase, seconds, a third value
                p->readByte();
                p->readInt();
                p->readInt();
                return true;
            case msg::kLevelUp:  // the level, six values
                p->readByte();
                for (int i = 0; i < 6; ++i) p->readInt();
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(roles, (std::set<std::string>{"Aster", "Lark", "Wren", "Thorne", "Wanderer"}));
    EXPECT_EQ(units, 7) << "two NPCs, four monsters, Rowan";
}

}  // namespace
