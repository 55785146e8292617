// The store's writers of server messages: each type has one writer, run
// before the feature's handler (or, for a reply only windows hear, before
// its listeners) over a reader of its own, so the handler still reads the
// body from its start; a whole body is written, a short one changes
// nothing; a second writer for a taken type is refused and logged, and the
// store's own keeps writing.
#include "game/core/StoreWriters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/SendHandler.h"
#include "tests/game/net/NetTestSupport.h"

namespace {

using quorvel::StoreWriters;
using quorvel::UserData;
namespace msg = quorvel::msg;

int g_probeCalls = 0;
void probe(UserData&, quorvel::NetPackage*) { ++g_probeCalls; }

class StoreWritersTest : public testing::Test {
protected:
    void SetUp() override {
        g_probeCalls = 0;
        quorvel::g_userData = new UserData();
    }
    void TearDown() override {
        StoreWriters::remove(kFree);
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
    }
    static constexpr uint16_t kFree = 0xfe03;
    static const UserData& store() { return *quorvel::g_userData; }
};

nettest::PacketPtr packet(uint16_t type, uint8_t flag, const std::vector<uint8_t>& body) {
    return nettest::PacketPtr(nettest::receivedPacket(type, flag, body));
}

TEST_F(StoreWritersTest, TheStoreTakesTheValueAndTheHandlerStillReadsTheBodyFromItsStart) {
    nettest::PacketPtr p = packet(msg::kUnreadMailCount, 0, {0x05, 0x01});
    EXPECT_STREQ(StoreWriters::ownerOf(msg::kUnreadMailCount), "UserData");
    ASSERT_TRUE(StoreWriters::write(p.get()));
    EXPECT_EQ(store().notices().unreadMailCount, 0x105);
    EXPECT_EQ(p->readShort(), 0x105);
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u);

    EXPECT_FALSE(StoreWriters::write(packet(kFree, 0, {1}).get())) << "no writer: not taken";
    EXPECT_FALSE(StoreWriters::write(nullptr));
}

// Each writer changes its value from a whole body only, and only for the
// flag it stands for.
struct WriteCase {
    const char* name;
    uint16_t type;
    uint8_t flag;
    std::vector<uint8_t> body;
    std::function<int(const UserData&)> value;
    int expected;
};

TEST_F(StoreWritersTest, AWholeBodyIsWrittenAndAShortOrRefusedOneChangesNothing) {
    const auto mail = [](const UserData& s) { return int(s.notices().unreadMailCount); };
    const auto legion = [](const UserData& s) { return int(s.legion().legionLevel); };
    const auto avatar = [](const UserData& s) { return int(s.session().avatarState); };
    const auto entry = [](const UserData& s) { return int(s.notices().stripFlagA); };
    const auto recharge = [](const UserData& s) { return int(s.notices().firstRechargeSeconds); };
    const auto left = [](const UserData& s) { return int(s.notices().undercityCountLeft); };
    const auto wide = [](const UserData& s) { return int(s.getBadgeCount(msg::kBadge272e)); };
    const auto narrow = [](const UserData& s) { return int(s.getBadgeByteCount(msg::kBadge332c)); };
    const auto flag61 = [](const UserData& s) { return int(s.notices().groupFlags[0x61]); };
    const auto flag53 = [](const UserData& s) { return int(s.notices().groupFlags[0x53]); };
    const auto trial = [](const UserData& s) { return s.notices().groupValue6c * 10 + s.notices().groupFlags[0x6c]; };
    const auto flags = [](const UserData& s) {
        return s.notices().groupFlags[0x65] * 100 + s.notices().groupFlags[0x69] * 10 + s.notices().groupFlags[0x3c];
    };
    const auto tips = [](const UserData& s) {
        const auto& t = s.notices().pendingTips;
        return t.size() == 1 && t[0].second == "ab" ? t[0].first : -int(t.size());
    };
    const std::vector<WriteCase> cases = {
        {"mail", msg::kUnreadMailCount, 0, {3, 0}, mail, 3},
        {"mail short", msg::kUnreadMailCount, 0, {3}, mail, 0},
        {"legion level", msg::kLegionLevel, 0, {4}, legion, 4},
        {"legion level short", msg::kLegionLevel, 0, {}, legion, 0},
        {"avatar state", msg::kAvatarState, 0, {2}, avatar, 2},
        {"avatar state refused", msg::kAvatarState, 1, {2}, avatar, 0},
        {"avatar opened without its text", msg::kAvatarOpened, 0, {2}, avatar, 0},
        {"avatar entry", msg::kStripIconFlag, 0, {1}, entry, 1},
        {"avatar entry other byte", msg::kStripIconFlag, 0, {7}, entry, 0},
        {"first recharge", msg::kStripTimedIcon, 0, {9, 0, 0, 0, 0, 0, 0, 0}, recharge, 9},
        {"first recharge short", msg::kStripTimedIcon, 0, {9, 0, 0, 0}, recharge, 0},
        {"dungeon attempts", msg::kDungeonAttempts, 0, {2, 5}, left, 2},
        {"dungeon attempts short", msg::kDungeonAttempts, 0, {2}, left, 0},
        // The counters, flags and tips the store alone keeps.
        {"wide badge", msg::kBadge272e, 0, {7, 1, 0, 0}, wide, 0x107},
        {"wide badge short", msg::kBadge272e, 0, {7, 1}, wide, 0},
        {"wide badge flagged", msg::kBadge272e, 1, {7, 1, 0, 0}, wide, 0},
        {"narrow badge", msg::kBadge332c, 0, {5}, narrow, 5},
        {"narrow badge flagged", msg::kBadge332c, 1, {5}, narrow, 0},
        {"group flag 0x61", msg::kStoreFlag611e, 0, {1}, flag61, 1},
        {"group flag 0x61 other byte", msg::kStoreFlag611e, 0, {2}, flag61, 0},
        {"group flag 0x53", msg::kHudHighlight5308, 0, {}, flag53, 1},
        {"trial value", msg::kStoreValue6c51, 0, {5, 0, 0, 0}, trial, 51},
        {"trial value refused", msg::kStoreValue6c51, 1, {5, 0, 0, 0}, trial, 0},
        {"trial value short", msg::kStoreValue6c51, 0, {5, 0}, trial, 0},
        {"first tip", msg::kStoreList6717, 0, {2, 0, 'a', 'b', 0}, tips, 1},
        {"second tip", msg::kStoreList7a09, 0, {2, 0, 'a', 'b', 0}, tips, 2},
        {"tip short", msg::kStoreList7a09, 0, {2, 0, 'a', 'b'}, tips, 0},
        // The dungeons' entry switches and the activity highlight.
        {"seal battle joined", msg::kStoreFlagOn6501, 0, {}, flags, 100},
        {"seal battle refused", msg::kStoreFlagOn6501, 1, {2, 0, 'n', 'o'}, flags, 0},
        {"world boss joined", msg::kStoreFlagOn6901, 0, {}, flags, 10},
        {"world boss left", msg::kStoreFlagOff6903, 0, {}, flags, 0},
        {"highlight", msg::kHudHighlightValue, 0, {0, 42, 0, 0, 0}, flags, 1},
        {"highlight short", msg::kHudHighlightValue, 0, {0, 42}, flags, 0},
    };
    for (const WriteCase& c : cases) {
        delete quorvel::g_userData;
        quorvel::g_userData = new UserData();
        nettest::PacketPtr p = packet(c.type, c.flag, c.body);
        EXPECT_TRUE(StoreWriters::write(p.get())) << c.name;
        EXPECT_EQ(c.value(store()), c.expected) << c.name;
    }
}

TEST_F(StoreWritersTest, ASecondWriterForATakenTypeIsRefusedAndLoggedAndTheStoresOwnStillWrites) {
    bool added = true;
    testing::internal::CaptureStdout();
    added = StoreWriters::add(msg::kLegionLevel, &probe, "Probe");
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(added);
    EXPECT_NE(log.find("0xd069 is written by UserData already, Probe refused"), std::string::npos)
        << log;
    EXPECT_STREQ(StoreWriters::ownerOf(msg::kLegionLevel), "UserData");
    ASSERT_TRUE(StoreWriters::write(packet(msg::kLegionLevel, 0, {6}).get()));
    EXPECT_EQ(store().legion().legionLevel, 6);
    EXPECT_EQ(g_probeCalls, 0) << "the refused writer never runs";

    // A free type takes a writer; the same one again is kept quietly.
    ASSERT_TRUE(StoreWriters::add(kFree, &probe, "Probe"));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(StoreWriters::add(kFree, &probe, "Probe"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(StoreWriters::write(packet(kFree, 0, {}).get()));
    EXPECT_EQ(g_probeCalls, 1);
    EXPECT_FALSE(StoreWriters::add(kFree + 1, nullptr, "Probe"));
}

// A reply only windows hear: its writer runs before the listeners, so the
// one listening reads the new value, and it writes with no window open too.
class PointsListener : public quorvel::NetPackageListener {
public:
    void onReceived(quorvel::NetPackage* packet) override {
        heardPoints = quorvel::g_userData->money().arenaPoints;
        heardFirst = int(packet->readInt());
    }
    int heardPoints = -1;
    int heardFirst = -1;
};

TEST_F(StoreWritersTest, AReplysWriterRunsBeforeItsListenersAndWithNoneListening) {
    EXPECT_FALSE(StoreWriters::write(packet(msg::shop::kArenaReply, 0, {7, 0, 0, 0, 40, 0, 0, 0}).get()))
        << "the world's dispatch leaves a reply to the listeners' turn";
    EXPECT_EQ(store().money().arenaPoints, 0);

    PointsListener window;
    quorvel::SendHandler::addListener(msg::shop::kArenaReply, &window);
    quorvel::SendHandler::dispatch(packet(msg::shop::kArenaReply, 0, {7, 0, 0, 0, 40, 0, 0, 0}).get());
    quorvel::SendHandler::removeListener(msg::shop::kArenaReply, &window);
    EXPECT_EQ(window.heardPoints, 40);
    EXPECT_EQ(window.heardFirst, 7) << "the listener reads the body from its start";

    quorvel::SendHandler::dispatch(packet(msg::shop::kPointsChanged, 0, {1, 0, 0, 0, 9, 0, 0, 0}).get());
    EXPECT_EQ(store().money().battlefieldPoints, 9);
    quorvel::SendHandler::dispatch(packet(msg::shop::kPointsChanged, 0, {1, 0, 0, 0, 5, 0}).get());
    EXPECT_EQ(store().money().battlefieldPoints, 9) << "a short reply writes nothing";
    quorvel::SendHandler::dispatch(packet(msg::shop::kPointsChanged, 1, {1, 0, 0, 0, 5, 0, 0, 0}).get());
    EXPECT_EQ(store().money().battlefieldPoints, 9) << "a refused one neither";
}

}  // namespace
