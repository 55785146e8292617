// The sample world's avatar answers (tools/standin/world_avatar.py, written
// from the wire layouts, not from the client) decode with the client's own
// readers to their end: the entry flag, the offered professions, the first
// choice, the sheet, the worn items and the look, the synchronisation list
// and its step up, the change list, the purchase (the world's wallet pays
// or refuses it: WorldStateStandinTest), the switches (one failed) and the
// form change with its two pushes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/AvatarMessages.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/AvatarSyncMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(AvatarStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers("import world_avatar\ninto = world_avatar.replies()\n");
    int failedSwitches = 0;
    size_t syncItems = 0, parts = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        namespace m = msg::avatar;
        switch (p->getType()) {
            case msg::kStripIconFlag:  // GameWorld: the entry flag
                EXPECT_EQ(p->readByte(), 1);
                return true;
            case msg::kAvatarProfessions: {
                AvatarProfResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.getCount(), 5u);
                return true;
            }
            case msg::kAvatarOpened:  // GameWorld: the state and the notice
                EXPECT_NE(p->readByte(), 0);
                EXPECT_FALSE(p->readString().empty());
                return true;
            case m::kAttributesReply: EXPECT_TRUE(decodeReply<AvatarAttributeResponse>(p, p->getType())); return true;
            case m::kEquipReply:
            case m::kLookReply: {
                AvatarEquipResponse r(p->getType());
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.items.size(), 2u);
                parts = std::max(parts, r.parts.size());
                return true;
            }
            case m::kSyncListReply: {
                auto r = decodeReply<AvatarSyncResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) syncItems = r->items.size();
                return true;
            }
            case m::kSyncUpgradeReply: return p->getFlag() == 0;
            case m::kProfChangeList: EXPECT_TRUE(decodeReply<AvatarProfChangeResponse>(p, p->getType())); return true;
            case m::kProfBuyReply: {
                AvatarProfBuyResult r;
                EXPECT_TRUE(r.decode(p));
                return true;
            }
            case m::kProfChangeResult: {
                AvatarProfChangeResult r;
                EXPECT_TRUE(r.decode(p));
                failedSwitches += !r.succeeded();
                return true;
            }
            case msg::kAvatarState: EXPECT_EQ(p->readByte(), 2); return true;  // GameWorld
            case msg::kPlayerAvatarState:  // GameWorld: role, state, code
                p->readInt();
                EXPECT_EQ(p->readByte(), 2);
                p->readByte();
                return true;
            case msg::kStripTimer: EXPECT_GT(p->readInt(), 0u); return true;  // GameWorld
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(failedSwitches, 1);
    EXPECT_EQ(syncItems, 3u) << "four entries, one key twice";
    EXPECT_EQ(parts, 2u);
}

}  // namespace
