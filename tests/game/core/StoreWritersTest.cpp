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

#include "engine/base/SGObject.h"
#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/net/BagReplies.h"
#include "game/net/CaravanMessages.h"
#include "game/net/Pack.h"
#include "game/net/ManorMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/SendHandler.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/RequestTableSupport.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::StoreWriters;
using quorvel::UserData;
namespace msg = quorvel::msg;

// A writer is a plain function without state of its own, so its calls are counted in a global that
// SetUp sets back to zero.
int g_probeCalls = 0;
void probe(UserData&, quorvel::NetPackage*) { ++g_probeCalls; }

class StoreWritersTest : public testing::Test {
protected:
    void SetUp() override {
        g_probeCalls = 0;
        // Writers change the global store, so each test starts with a new one in which nothing has
        // been received.
        quorvel::g_userData = new UserData();
    }
    void TearDown() override {
        // Registrations outlive a test's store, so a writer left on this type would make the next
        // test's "no writer" check fail.
        StoreWriters::remove(kFree);
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
    }
    static constexpr uint16_t kFree = 0xfe03;
    // Read-only on purpose: in these tests values should get into the store through a writer.
    static const UserData& store() { return *quorvel::g_userData; }
};

nettest::PacketPtr packet(uint16_t type, uint8_t flag, const std::vector<uint8_t>& body) {
    // The smart pointer takes over the raw packet, so one made inside a call lives until that full
    // expression ends.
    return nettest::PacketPtr(nettest::receivedPacket(type, flag, body));
}

TEST_F(StoreWritersTest, TheStoreTakesTheValueAndTheHandlerStillReadsTheBodyFromItsStart) {
    // The bytes are little-endian, 05 01 being 0x105. The same number is then read from the packet
    // itself, which works only if the writer left the packet's read position where it was.
    nettest::PacketPtr p = packet(msg::kUnreadMailCount, 0, {0x05, 0x01});
    EXPECT_STREQ(StoreWriters::ownerOf(msg::kUnreadMailCount), "UserData");
    ASSERT_TRUE(StoreWriters::write(p.get()));
    EXPECT_EQ(store().notices().unreadMailCount, 0x105);
    EXPECT_EQ(p->readShort(), 0x105);
    EXPECT_TRUE(p->isValid());
    // Nothing is left after one two-byte read, so the handler saw the body once and whole.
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
    // The two badge kinds differ in size: the wide one needs four bytes, so {7, 1, 0, 0} is 0x107,
    // and the narrow one takes a single byte.
    const auto wide = [](const UserData& s) { return int(s.getBadgeCount(msg::kBadge272e)); };
    const auto narrow = [](const UserData& s) { return int(s.getBadgeByteCount(msg::kBadge332c)); };
    const auto flag61 = [](const UserData& s) { return int(s.notices().groupFlags[0x61]); };
    const auto flag53 = [](const UserData& s) { return int(s.notices().groupFlags[0x53]); };
    // Puts two results into one number, the value in the tens and the flag in the ones: 51 means
    // value 5 with the flag set, and 0 means that neither was written.
    const auto trial = [](const UserData& s) { return s.notices().groupValue6c * 10 + s.notices().groupFlags[0x6c]; };
    const auto flags = [](const UserData& s) {
        // Each flag has its own digit, so a writer that sets the wrong one shows: 100 is flag 0x65
        // alone, 10 is 0x69 alone and 1 is 0x3c alone.
        return s.notices().groupFlags[0x65] * 100 + s.notices().groupFlags[0x69] * 10 + s.notices().groupFlags[0x3c];
    };
    const auto tips = [](const UserData& s) {
        const auto& t = s.notices().pendingTips;
        // Gives the tip's kind, 1 or 2, only if exactly one tip is waiting and its text is "ab".
        // Otherwise it gives minus the number of tips, which is 0 when none was stored.
        return t.size() == 1 && t[0].second == "ab" ? t[0].first : -int(t.size());
    };
    // Expected 0 means that the store still holds its starting value. Most short rows are a whole
    // body with its end cut off: the tip, for one, is a length of 2, the letters a and b and a
    // closing 0, and its short row lacks just that last byte.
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
        // A new store for each row, so that a value written by one row cannot stand in for a write
        // that the next one missed.
        delete quorvel::g_userData;
        quorvel::g_userData = new UserData();
        nettest::PacketPtr p = packet(c.type, c.flag, c.body);
        // True says that the type has a writer, not that a value changed; short and refused bodies
        // give true as well.
        EXPECT_TRUE(StoreWriters::write(p.get())) << c.name;
        EXPECT_EQ(c.value(store()), c.expected) << c.name;
    }
}

TEST_F(StoreWritersTest, ASecondWriterForATakenTypeIsRefusedAndLoggedAndTheStoresOwnStillWrites) {
    // Starts as true, so the check below passes only if add() itself answers false.
    bool added = true;
    testing::internal::CaptureStdout();
    added = StoreWriters::add(msg::kLegionLevel, &probe, "Probe");
    // The capture ends before the first check, so that a failure message is not caught along with
    // the log.
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(added);
    EXPECT_NE(log.find("0xd069 is written by UserData already, Probe refused"), std::string::npos)
        << log;
    EXPECT_STREQ(StoreWriters::ownerOf(msg::kLegionLevel), "UserData");
    // The refusal must not disturb the first registration, so a normal body of one byte is sent
    // through it.
    ASSERT_TRUE(StoreWriters::write(packet(msg::kLegionLevel, 0, {6}).get()));
    EXPECT_EQ(store().legion().legionLevel, 6);
    EXPECT_EQ(g_probeCalls, 0) << "the refused writer never runs";

    // A free type takes a writer; the same one again is kept quietly.
    ASSERT_TRUE(StoreWriters::add(kFree, &probe, "Probe"));
    // Adding the same function under the same name is not a conflict: it answers true and logs
    // nothing.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(StoreWriters::add(kFree, &probe, "Probe"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(StoreWriters::write(packet(kFree, 0, {}).get()));
    // One call, although the writer was added twice: the repeat did not register it a second time.
    EXPECT_EQ(g_probeCalls, 1);
    // A null function is refused even for a type that is free.
    EXPECT_FALSE(StoreWriters::add(kFree + 1, nullptr, "Probe"));
}

// A reply only windows hear: its writer runs before the listeners, so the
// one listening reads the new value, and it writes with no window open too.
class PointsListener : public quorvel::NetPackageListener {
public:
    void onReceived(quorvel::NetPackage* packet) override {
        // The store is read at the moment of the call, so the value shows whether the writer has
        // already run.
        heardPoints = quorvel::g_userData->money().arenaPoints;
        // Reads the first number of the body; it would get the second one if the writer had moved
        // the packet's position.
        heardFirst = int(packet->readInt());
    }
    // -1 marks a listener that was never called, which differs from a heard 0.
    int heardPoints = -1;
    int heardFirst = -1;
};

TEST_F(StoreWritersTest, AReplysWriterRunsBeforeItsListenersAndWithNoneListening) {
    // The body is two four-byte numbers, 7 and 40, of which the second is the points. write()
    // answers false for this type and leaves the points at 0, while SendHandler::dispatch below
    // runs the writer.
    EXPECT_FALSE(StoreWriters::write(packet(msg::shop::kArenaReply, 0, {7, 0, 0, 0, 40, 0, 0, 0}).get()))
        << "the world's dispatch leaves a reply to the listeners' turn";
    EXPECT_EQ(store().money().arenaPoints, 0);

    PointsListener window;
    quorvel::SendHandler::addListener(msg::shop::kArenaReply, &window);
    quorvel::SendHandler::dispatch(packet(msg::shop::kArenaReply, 0, {7, 0, 0, 0, 40, 0, 0, 0}).get());
    // The listener lives on this function's stack, so it is taken off the list before it goes
    // away.
    quorvel::SendHandler::removeListener(msg::shop::kArenaReply, &window);
    EXPECT_EQ(window.heardPoints, 40);
    EXPECT_EQ(window.heardFirst, 7) << "the listener reads the body from its start";

    // Nobody listens to this type here, yet 9 arrives in the store: dispatch runs the writer
    // whether or not there is a listener.
    quorvel::SendHandler::dispatch(packet(msg::shop::kPointsChanged, 0, {1, 0, 0, 0, 9, 0, 0, 0}).get());
    EXPECT_EQ(store().money().battlefieldPoints, 9);
    // Six bytes instead of eight: the second number is cut, so the 9 stays.
    quorvel::SendHandler::dispatch(packet(msg::shop::kPointsChanged, 0, {1, 0, 0, 0, 5, 0}).get());
    EXPECT_EQ(store().money().battlefieldPoints, 9) << "a short reply writes nothing";
    quorvel::SendHandler::dispatch(packet(msg::shop::kPointsChanged, 1, {1, 0, 0, 0, 5, 0, 0, 0}).get());
    EXPECT_EQ(store().money().battlefieldPoints, 9) << "a refused one neither";
}

// The answers that show the player what a mark stood for clear it, whichever
// window hears them; a refusal or a damaged body leaves it.
TEST_F(StoreWritersTest, TheManorsAnswerAndTheShopsOffersClearTheirMarksAndARefusalLeavesThem) {
    // These look up the store when they are called, not when they are made, because each row below
    // replaces it.
    const auto ripe = [] { return int(quorvel::g_userData->notices().manorRipe); };
    const auto shopSeen = [] { return int(quorvel::g_userData->isNoticeSuppressed(1)); };
    const auto roadSeen = [] { return int(quorvel::g_userData->isNoticeSuppressed(2)); };
    struct Case {
        const char* name;
        uint16_t type;
        uint8_t flag;
        std::vector<uint8_t> body;
        std::function<int()> value;
        int expected;
    };
    // For the manor a cleared mark reads 0 and one left alone reads 1. Flags 0 and 8 both count as
    // entering, flag 1 as a refusal. The shop and caravan values work the other way round, 0
    // meaning that the notice has not been put aside, so these rows show bad replies leaving it as
    // it was.
    const std::vector<Case> cases = {
        {"manor entered", quorvel::msg::manor::kAccessReply, 0, {}, ripe, 0},
        {"manor entered asking", quorvel::msg::manor::kAccessReply, 8, {}, ripe, 0},
        {"manor refused", quorvel::msg::manor::kAccessReply, 1, {}, ripe, 1},
        {"manor damaged", quorvel::msg::manor::kInfoReply, 0, {1}, ripe, 1},
        {"shop damaged", 0x7b01, 0, {1}, shopSeen, 0},
        {"caravan refused", quorvel::msg::caravan::kRoadReply, 1, {}, roadSeen, 0},
        {"caravan damaged", quorvel::msg::caravan::kRoadReply, 0, {1}, roadSeen, 0},
    };
    for (const Case& c : cases) {
        delete quorvel::g_userData;
        quorvel::g_userData = new UserData();
        // The ripe mark is set by hand, since a new store would give nothing to clear and a row
        // expecting 0 would prove little.
        quorvel::UserDataSeed::notices(quorvel::g_userData).manorRipe = 1;
        quorvel::SendHandler::dispatch(packet(c.type, c.flag, c.body).get());
        EXPECT_EQ(c.value(), c.expected) << c.name;
    }
}

// A sorted bag is the store's as its reply lands, whether or not a bag
// window still listens (one closed in the meantime lost it before); a
// refused or cut one leaves the bag.
TEST_F(StoreWritersTest, ASortedBagIsKeptWithNoBagWindowOpenAndARefusedOrCutOneIsNot) {
    nettest::Body sorted;
    sorted.u16(80).u16(45).u16(1);
    // The item starts with its position, 5, which is the number that getItem(5) looks up below.
    sorted.u16(5).u32(703).id(0x0700000000000999ull).u16(1).str("Thing").u8(1).u8(5).u8(2);
    sorted.u16(12).u16(0).u16(0).u32(0).u32(0x400).u16(0).u32(10).u16(0).u8(1);
    sorted.u32(30);
    for (uint16_t type : {msg::bag::kSortedBag1, msg::bag::kSortedBag2}) {
        // Each reply type fills its own bag. The second round starts with pack 2 still null, so it
        // also shows that the first type did not write there.
        const bool first = type == msg::bag::kSortedBag1;
        const auto bag = [first] {
            return first ? quorvel::g_userData->getPack1Items() : quorvel::g_userData->getPack2Items();
        };
        // The refused reply and the cut one go first, while the bag is still null; after a good
        // reply a wrong write would be harder to see.
        quorvel::SendHandler::dispatch(nettest::reply(type, sorted, 1).get());
        EXPECT_EQ(bag(), nullptr) << "refused";
        std::vector<uint8_t> cut = sorted.bytes();
        // One missing byte at the very end is enough: the bag is stored only once the whole body
        // has been read.
        cut.pop_back();
        quorvel::SendHandler::dispatch(nettest::reply(type, cut).get());
        EXPECT_EQ(bag(), nullptr) << "cut";
        quorvel::SendHandler::dispatch(nettest::reply(type, sorted).get());
        ASSERT_NE(bag(), nullptr) << type;
        EXPECT_NE(bag()->getItem(5), nullptr) << type;
    }
}

// A team model that only counts: the store's team writers drive it and
// keep the teams it makes; a team is read from one u32, its leader.
class CountingTeamModel : public quorvel::TeamModel {
public:
    sg2d::SGObject* createTeam(quorvel::NetPackage* p) override {
        (void)p->readInt();
        // Hands back a new object that the store is to keep or drop. It is made even when the
        // number was cut short, which lets the test see that the store checks the packet
        // afterwards.
        auto* team = new sg2d::SGObject();
        ++made;
        return team;
    }
    void teamStored(sg2d::SGObject*) override { ++stored; }
    // Counts one mate for an id other than 0, so the id's value does not matter beyond that.
    void addTeamMate(sg2d::SGObject*, quorvel::NetPackage* p) override { mates += int(p->readInt() != 0); }
    void removeTeamMate(sg2d::SGObject*, uint32_t) override { --mates; }
    void removeTeam(sg2d::SGObject*) override { ++emptied; }
    void setLeader(sg2d::SGObject*, uint32_t id) override { leader = id; }
    void updateTeamMate(sg2d::SGObject*, quorvel::NetPackage*) override {}
    uint32_t getLeaderId(sg2d::SGObject*) override { return leader; }
    int getMateCount(sg2d::SGObject*) override { return mates; }
    // Always false, so no added mate is taken for one already in the team.
    bool hasMate(sg2d::SGObject*, uint32_t) override { return false; }
    sg2d::SGObject* createBotTeam() override { return new sg2d::SGObject(); }
    // The byte itself is added: {1} brings one robot mate and {0} none, which stands for a mate
    // that could not be read.
    void addBotMate(sg2d::SGObject*, quorvel::NetPackage* p) override { bots += int(p->readByte()); }
    void updateBotMate(sg2d::SGObject*, quorvel::NetPackage*) override {}
    void removeBotMate(sg2d::SGObject*, const uint8_t[8]) override { --bots; }
    // The answer by which the store decides whether the robot team is kept after a mate was added
    // or removed.
    bool isBotTeamEmpty(sg2d::SGObject*) override { return bots <= 0; }
    int made = 0, stored = 0, mates = 0, emptied = 0, bots = 0;
    uint32_t leader = 0;
};

// The team lives in the store, written before any handler or window reads
// it: whoever looks next (a second window, the voice HUD) sees the same
// team. The own id is the store's: the player's own departure drops it.
TEST_F(StoreWritersTest, TheTeamIsKeptByTheStoreAndTheOwnDepartureDropsIt) {
    CountingTeamModel model;
    // The model is a global pointer, so the present one is remembered and put back at the end,
    // before the local model goes away.
    quorvel::TeamModel* installed = quorvel::TeamModel::get();
    quorvel::TeamModel::install(&model);
    // Role 7 is the player, so a departure naming 7 is the own one and a departure naming 5 is a
    // mate's.
    quorvel::g_userData->setRoleId(7);
    const auto u32 = [](uint32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    EXPECT_TRUE(StoreWriters::write(packet(msg::kTeamMemberAdded, 0, u32(5)).get()));
    EXPECT_EQ(model.mates, 0) << "no team: a mate is ignored";
    // Two of the four bytes are there. The model is asked for a team, so made goes to 1, but the
    // store finds the packet short and does not keep the result.
    EXPECT_TRUE(StoreWriters::write(packet(msg::kTeamCreated, 0, {7, 0}).get()));
    EXPECT_EQ(store().getTeam(), nullptr) << "a short team is not kept";
    EXPECT_EQ(model.made, 1);
    ASSERT_TRUE(StoreWriters::write(packet(msg::kTeamCreated, 0, u32(7)).get()));
    sg2d::SGObject* team = store().getTeam();
    ASSERT_NE(team, nullptr);
    // Reads 1 after two creations, as teamStored is called for the kept team and not for the
    // broken one.
    EXPECT_EQ(model.stored, 1);
    EXPECT_TRUE(StoreWriters::write(packet(msg::kTeamMemberAdded, 0, u32(5)).get()));
    EXPECT_TRUE(StoreWriters::write(packet(msg::kTeamLeaderChanged, 0, u32(5)).get()));
    EXPECT_EQ(model.leader, 5u);
    // The add after the team was stored brought the count to 1, and this departure takes it back
    // to 0.
    EXPECT_TRUE(StoreWriters::write(packet(msg::kTeamMemberRemoved, 0, u32(5)).get()));
    EXPECT_EQ(model.mates, 0);
    EXPECT_EQ(store().getTeam(), team) << "a mate's departure keeps the team";
    // The first bytes match the own id 7, but the number is cut, so it must not pass for the own
    // departure.
    EXPECT_TRUE(StoreWriters::write(packet(msg::kTeamMemberRemoved, 0, {7, 0}).get()));
    EXPECT_EQ(store().getTeam(), team) << "a short departure changes nothing";
    EXPECT_TRUE(StoreWriters::write(packet(msg::kTeamMemberRemoved, 0, u32(7)).get()));
    EXPECT_EQ(store().getTeam(), nullptr) << "the own departure drops the team";
    // The model is told once, when the own departure removes the team; the mate's departure did
    // not call it.
    EXPECT_EQ(model.emptied, 1);

    // The first robot mate is what creates the robot team. Here the count stays 0 after the add,
    // so the new team is dropped again.
    EXPECT_TRUE(StoreWriters::write(packet(msg::kRobotMateAdded, 0, {0}).get()));
    EXPECT_EQ(store().getTeamExtra(), nullptr) << "a broken first robot mate leaves no robot team";
    // The count goes to 1, so this time the team stays.
    EXPECT_TRUE(StoreWriters::write(packet(msg::kRobotMateAdded, 0, {1}).get()));
    ASSERT_NE(store().getTeamExtra(), nullptr);
    // The body is the eight-byte id of the robot mate. The count falls back to 0, and the store
    // lets go of the team.
    EXPECT_TRUE(StoreWriters::write(packet(msg::kRobotMateRemoved, 0, {1, 2, 3, 4, 5, 6, 7, 8}).get()));
    EXPECT_EQ(store().getTeamExtra(), nullptr) << "the last robot mate takes its team along";
    quorvel::TeamModel::install(installed);
}

// The player's choices the server hears: the store keeps what each request
// told, as it is sent, and the request still leaves whole.
class StoreRequestWritersTest : public reqtest::RequestTableTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, then the store that the request writers change.
        reqtest::RequestTableTest::SetUp();
        quorvel::g_userData = new UserData();
    }
    void TearDown() override {
        reqtest::RequestTableTest::TearDown();
        // Deleted after the base teardown, so the store exists for as long as the base fixture is
        // in place.
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
    }
};

TEST_F(StoreRequestWritersTest, TheStoreKeepsWhatTheRequestToldAndTheRequestLeavesWhole) {
    using quorvel::SendHandler;
    // Both values start away from 0, so that the later rows have something to change: asking for
    // the inbox takes the mail count from 4 to 0, and declining the quiz takes its flag to 0.
    quorvel::UserDataSeed::notices(quorvel::g_userData).unreadMailCount = 4;
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).quizFlag = 1;
    // Each row: what is sent, and what the store holds afterwards.
    struct Step {
        reqtest::RequestRow row;
        std::function<int()> value;
        int expected;
    };
    // Read through the global at call time, right after the request has been sent.
    const auto option = [] { return int(quorvel::g_userData->session().roleOption); };
    const auto quiz = [] { return int(quorvel::g_userData->sceneFlags().quizFlag); };
    const auto mail = [] { return int(quorvel::g_userData->notices().unreadMailCount); };
    // The rows share one store and build on each other: switching the role option off proves
    // something because the row before switched it on. Bodies are given in hex, so "01000000" is 1
    // as a little-endian four-byte number, and "19010000" begins with 0x19, which is 25.
    const std::vector<Step> steps = {
        {{"role option on", [] { SendHandler::sendRole3412(1); }, 0x3412, 0, "01000000"}, option, 1},
        {{"role option off", [] { SendHandler::sendRole3412(0); }, 0x3412, 0, "00000000"}, option, 0},
        {{"quiz joined", [] { SendHandler::sendQuiz6F03(1); }, 0x6f03, 0, "01"}, quiz, 1},
        {{"quiz declined", [] { SendHandler::sendQuiz6F03(0); }, 0x6f03, 0, "00"}, quiz, 0},
        {{"inbox asked", [] { SendHandler::sendMail4804(25, 1, 0); }, 0x4804, 0, "19010000"}, mail, 0},
        {{"fight stopped with none running", [] { SendHandler::sendOnHook5910(); }, 0x5910, 0, ""},
         [] { return int(quorvel::g_userData->isOnHook()); }, 0},
    };
    std::vector<reqtest::RequestRow> rows;
    for (const Step& step : steps) {
        // Wraps the sending so that the store is checked straight after it and not only once all
        // rows have gone out. The step is captured by reference, which holds because the list of
        // steps is constant and outlives the rows.
        rows.push_back({step.row.name, [&step] {
                            step.row.send();
                            EXPECT_EQ(step.value(), step.expected) << step.row.name;
                        },
                        step.row.type, step.row.flag, step.row.body});
    }
    // Sends the rows and compares type, flag and body with what arrives, so keeping a value in the
    // store must not alter the request.
    expectRowsOnTheWire(rows);
}

}  // namespace
