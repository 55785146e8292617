// The player data store beyond its two big readers: the travel rules,
// money listeners, the undercity counter, the small readers (badges,
// equipment suggestions, tips), the resource-part names and the hand-over
// to and from the local player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "game/core/Fast.h"
#include "game/core/UndercityTickCount.h"
#include "game/core/UserData.h"
#include "game/core/UserState.h"
#include "game/core/UserUpdateListener.h"
#include "engine/base/SGObject.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/TaskListNotifify.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/world/PlayerTestSupport.h"
#include "game/core/PackRecord.h"
#include "game/core/ResourceData.h"
#include "game/net/EquipChangeNotify.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/net/UnitId.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

using coretest::Body;
using quorvel::UserData;

namespace {

// Gives each test a new store and a socket controller that exists for the store's whole life: it
// is made before the store and deleted after it.
class StoreRules : public ::testing::Test {
protected:
    void SetUp() override {
        socket = new quorvel::SocketController();
        data = UserData::create();
    }
    void TearDown() override {
        delete data;
        delete socket;
    }
    UserData* data = nullptr;
    quorvel::SocketController* socket = nullptr;
};

TEST_F(StoreRules, ForbiddenReasonFollowsTheRulesInOrder) {
    // The arena state is not set through the store's seed but through an object of its own, which
    // is why each row below calls arena.set.
    quorvel::ArenaSeed arena;
    struct Case {
        uint8_t sceneKind;
        uint8_t battlefield, arena, seal;
        bool allowKind11;
        int expected;
    };
    // The columns are scene kind, battlefield, arena, seal, allowKind11 and the expected reason,
    // where 0 means that nothing forbids the travel. Kind 11 gives 280 unless allowKind11 is set,
    // and kind 15 has no rule of its own.
    const Case cases[] = {
        {0, 0, 0, 0, false, 0},   {1, 0, 0, 0, false, 109},  {0, 1, 0, 0, false, 156},
        {0, 0, 1, 0, false, 232}, {0, 0, 0, 1, false, 243},  {10, 0, 0, 0, false, 254},
        {11, 0, 0, 0, false, 280}, {11, 0, 0, 0, true, 0},   {12, 0, 0, 0, false, 284},
        {13, 0, 0, 0, false, 275}, {14, 0, 0, 0, false, 274}, {15, 0, 0, 0, false, 0},
        {16, 0, 0, 0, false, 326}, {17, 0, 0, 0, false, 343}, {18, 0, 0, 0, false, 327},
        // the first rule that applies wins
        {1, 1, 1, 1, false, 109},  {17, 1, 0, 0, false, 156},
    };
    // One store serves all rows, so each row has to write all four inputs; one left out would
    // carry over from the row before.
    for (const Case& c : cases) {
        quorvel::UserDataSeed::scene(data).sceneKind = c.sceneKind;
        quorvel::UserDataSeed::sceneFlags(data).inBattlefield = c.battlefield;
        arena.set(c.arena != 0);
        quorvel::UserDataSeed::sceneFlags(data).sealBattleFlag = c.seal;
        EXPECT_EQ(data->getForbiddenReason(false, false, false, false, false, c.allowKind11), c.expected)
            << "scene kind " << int(c.sceneKind);
    }
    // each ignore flag lets its own situation through
    quorvel::UserDataSeed::scene(data).sceneKind = 1;
    quorvel::UserDataSeed::sceneFlags(data).inBattlefield = 1;
    arena.set(true);
    quorvel::UserDataSeed::sceneFlags(data).sealBattleFlag = 1;
    // Kind 1, battlefield, arena and seal all apply at once here, so each further ignore flag
    // uncovers the next rule: 156, then 232, then 243, then 0. This pins the order of the rules as
    // well as the flags.
    EXPECT_EQ(data->getForbiddenReason(true, false, false, false, false, false), 156);
    EXPECT_EQ(data->getForbiddenReason(true, true, false, false, false, false), 232);
    EXPECT_EQ(data->getForbiddenReason(true, true, true, false, false, false), 243);
    EXPECT_EQ(data->getForbiddenReason(true, true, true, true, false, false), 0);
    quorvel::UserDataSeed::scene(data).sceneKind = 10;
    // The other situations are still set, so their flags stay true and only the fifth one is new;
    // it lifts the 254 of scene kind 10.
    EXPECT_EQ(data->getForbiddenReason(true, true, true, true, true, false), 0);
}

TEST_F(StoreRules, QueuedActivityReason) {
    EXPECT_EQ(data->getQueuedActivityReason(), 0);
    // The flags are not cleared between the steps, so this also checks the precedence: the endless
    // trial's 275 beats the quiz's 327, and the world boss's 274 beats both.
    quorvel::UserDataSeed::sceneFlags(data).quizFlag = 1;
    EXPECT_EQ(data->getQueuedActivityReason(), 327);
    quorvel::UserDataSeed::sceneFlags(data).endlessTrialFlag = 1;
    EXPECT_EQ(data->getQueuedActivityReason(), 275);
    quorvel::UserDataSeed::sceneFlags(data).worldBossFlag = 1;
    EXPECT_EQ(data->getQueuedActivityReason(), 274);
}

// Writes each call as text into one list, so a test can compare values and the order of gold and
// diamond messages in one step.
class RecordingListener : public quorvel::UserUpdateListener {
public:
    void onGoldChanged(int g) override { heard.push_back("gold " + std::to_string(g)); }
    void onDiamondChanged(int d) override { heard.push_back("diamond " + std::to_string(d)); }
    std::vector<std::string> heard;
};

TEST_F(StoreRules, MoneySettersTellEachListenerOnce) {
    RecordingListener a, b;
    data->addUserUpdateListener(&a);
    // A second registration of the same listener must have no effect; otherwise a.heard would hold
    // each message twice.
    data->addUserUpdateListener(&a);
    data->addUserUpdateListener(&b);
    data->setGold(120);
    data->setDiamond(7);
    EXPECT_EQ(data->getGold(), 120);
    EXPECT_EQ(data->getDiamond(), 7);
    EXPECT_EQ(a.heard, (std::vector<std::string>{"gold 120", "diamond 7"}));
    EXPECT_EQ(b.heard, a.heard);

    data->removeUserUpdateListener(&a);
    data->setGold(5);
    // Still the two messages from before the removal; the 5 reached only b.
    EXPECT_EQ(a.heard.size(), 2u);
    EXPECT_EQ(b.heard.back(), "gold 5");

    // the way back to the login scene drops every listener
    data->reset();
    data->setGold(1);
    EXPECT_EQ(b.heard.back(), "gold 5");
}

// A listener that leaves while it is told does not upset the others.
class LeavingListener : public RecordingListener {
public:
    // Must be set before the first gold change, because the callback uses it without a check.
    UserData* store = nullptr;
    void onGoldChanged(int g) override {
        RecordingListener::onGoldChanged(g);
        // Changes the store's list while the store is going through it. The message is recorded
        // first, so the leaving listener still shows the one it was told.
        store->removeUserUpdateListener(this);
    }
};

TEST_F(StoreRules, ListenerMayLeaveWhileTold) {
    LeavingListener first;
    first.store = data;
    RecordingListener second;
    // The leaver is registered ahead of the other, so a walk that lost its place after the removal
    // would skip second and its "gold 3" would be missing.
    data->addUserUpdateListener(&first);
    data->addUserUpdateListener(&second);
    data->setGold(3);
    data->setGold(4);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"gold 3"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"gold 3", "gold 4"}));
}

// One listener's callback destroys another that has not been told yet: the
// dead one is skipped, not called.
class KillingListener : public RecordingListener {
public:
    // Owned by this listener, which deletes it in its first gold callback and clears the pointer
    // so that a later callback deletes nothing.
    RecordingListener* victim = nullptr;
    void onGoldChanged(int g) override {
        RecordingListener::onGoldChanged(g);
        delete victim;
        victim = nullptr;
    }
};

TEST_F(StoreRules, AListenerThatDiesWhileOthersAreToldIsSkipped) {
    KillingListener killer;
    killer.victim = new RecordingListener();
    RecordingListener last;
    // The order matters: the killer comes before its victim, so the victim dies before its turn,
    // and the last listener shows that the walk goes on past the gap.
    data->addUserUpdateListener(&killer);
    data->addUserUpdateListener(killer.victim);
    data->addUserUpdateListener(&last);
    data->setGold(9);
    EXPECT_EQ(killer.heard, (std::vector<std::string>{"gold 9"}));
    EXPECT_EQ(last.heard, killer.heard);
    // A second round, through the other setter, checks that the dead listener is also gone from
    // the list afterwards.
    data->setDiamond(2);
    EXPECT_EQ(last.heard.back(), "diamond 2");
}

// A listener belongs to one store; whichever dies first, nothing dangles.
TEST_F(StoreRules, AListenerMovesBetweenStoresAndOutlivesThem) {
    RecordingListener moving;
    {
        auto* other = UserData::create();
        other->addUserUpdateListener(&moving);
        // Joining the second store takes the listener out of the first, so the first store's gold
        // change below goes unheard.
        data->addUserUpdateListener(&moving);
        other->setGold(1);
        EXPECT_TRUE(moving.heard.empty());
        // Deleting the former store must leave the listener's tie to its present one alone, which
        // the "gold 2" below confirms.
        delete other;
    }
    data->setGold(2);
    EXPECT_EQ(moving.heard, (std::vector<std::string>{"gold 2"}));

    auto* dying = UserData::create();
    auto* listener = new RecordingListener();
    dying->addUserUpdateListener(listener);
    delete dying;
    delete listener;  // its store is gone: it must not reach back into it
    // and one that dies after the way back to login dropped it
    auto* dropped = new RecordingListener();
    data->addUserUpdateListener(dropped);
    data->reset();
    delete dropped;
    data->setGold(3);
    // The reset also dropped this listener, so the gold of 3 did not reach it and it still holds
    // only "gold 2".
    EXPECT_EQ(moving.heard.size(), 1u);
}

TEST_F(StoreRules, UndercityCounterCountsDownAndUp) {
    // The second argument is the direction: 0 counts down and 1 counts up. A countdown from 2
    // shows 1, 0 and -1 and then rests, because -1 is the stopped value.
    data->startUndercityTick(2, 0);
    quorvel::UndercityTickCount* counter = data->getUndercityTickCount();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        counter->tick(1.0f);
        seen.push_back(data->getUndercityTick());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, -1, -1}));

    data->startUndercityTick(0, 1);
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        // The counter fetched before the first start is still the one in use, so a new start sets
        // the same object again and does not replace it.
        counter->tick(1.0f);
        seen.push_back(data->getUndercityTick());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    data->startUndercityTick(-1, 0);
    counter->tick(1.0f);
    // Starting at -1 leaves the counter stopped, and a tick does not move it.
    EXPECT_EQ(data->getUndercityTick(), -1);
    // a negative value other than -1 is only stored
    data->startUndercityTick(-5, 1);
    EXPECT_EQ(data->getUndercityTick(), -5);
}

TEST_F(StoreRules, UndercityCounterTicksThroughTheScheduler) {
    sg2d::SGScheduler* scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
    data->startUndercityTick(3, 0);
    scheduler->update(1.0f);  // the first timed frame arms a new timer, uncounted
    scheduler->update(1.0f);
    scheduler->update(1.0f);
    // Three updates ran, but the first only armed the timer, so 3 has gone down by two.
    EXPECT_EQ(data->getUndercityTick(), 1);
    data->startUndercityTick(-1, 0);
    scheduler->update(1.0f);
    EXPECT_EQ(data->getUndercityTick(), -1);
    // a running counter is let go by reset: the new one starts stopped
    data->startUndercityTick(5, 1);
    quorvel::UndercityTickCount* old = data->getUndercityTickCount();
    // This extra reference keeps the old counter alive past the reset so that its value can still
    // be read; the release at the end balances it.
    old->retain();
    data->reset();
    scheduler->update(1.0f);
    EXPECT_EQ(old->value, -1);
    EXPECT_EQ(data->getUndercityTick(), -1);
    old->release();
}

// Frames that do not fit a second (a loaded machine's): the scheduler calls
// the counter once a second has gathered and drops the overshoot, so the
// counter must count the time it is given to keep the server's clock.
TEST_F(StoreRules, UndercityCounterKeepsTheClockWhateverTheFrames) {
    sg2d::SGScheduler* scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
    struct Case {
        const char* what;
        std::vector<float> frames;  // repeated until ten minutes have passed
    } cases[] = {
        {"a steady 70 ms", {0.07f}},
        {"uneven 30 to 110 ms", {0.03f, 0.11f, 0.05f, 0.09f}},
        {"a stall of 2.5 s now and then", {0.05f, 0.05f, 2.5f, 0.05f}},
    };
    // Counting calls in place of time would fail here: at 70 ms a second has gathered after 15
    // frames, or 1.05 s, so ten minutes give about 571 calls and the counter would show 1229 where
    // 1200 is due.
    for (const Case& c : cases) {
        data->startUndercityTick(1800, 0);
        scheduler->update(c.frames.front());  // arms the new timer, uncounted
        double passed = 0;
        // The small tolerance absorbs rounding in the summed frame times, so the loop does not run
        // one frame too many when the sum lands just under 600.
        for (size_t i = 0; passed < 600 - 1e-6; ++i) {
            const float dt = c.frames[i % c.frames.size()];
            scheduler->update(dt);
            passed += dt;
        }
        const int shown = data->getUndercityTick();
        // The counter may lag by one second, since it hears of time only once a second has
        // gathered, but it may not run ahead. With 70 ms frames 600.04 s pass, so 1200 and 1201
        // are accepted.
        EXPECT_GE(shown, 1800 - int(passed + 1e-6)) << c.what;
        EXPECT_LE(shown, 1800 - int(passed + 1e-6) + 1) << c.what << ": " << passed << " s passed";
        // Stops the counter, so the next case begins with a newly armed timer on the shared
        // scheduler.
        data->startUndercityTick(-1, 0);
    }
    // A step past a countdown's end rests at -1; a count up adds every second.
    data->startUndercityTick(2, 0);
    // Two seconds minus 7.5 would go far below zero; the result is held at -1, the stopped value.
    data->getUndercityTickCount()->tick(7.5f);
    EXPECT_EQ(data->getUndercityTick(), -1);
    data->startUndercityTick(10, 1);
    // Two steps of 1.6 s make 3.2 s, so 10 becomes 13. Dropping the fraction of each step would
    // give only 12, so the remainder has to be carried over.
    data->getUndercityTickCount()->tick(1.6f);
    data->getUndercityTickCount()->tick(1.6f);
    EXPECT_EQ(data->getUndercityTick(), 13);
    data->startUndercityTick(-1, 0);
}

TEST_F(StoreRules, BadgeCountsByMessageType) {
    // Counts are kept per message type, with 32-bit and 8-bit counts read through separate
    // getters. 0x611d fills both, and the bodies of 0x6d06, 0x7b08 and 0xd087 start with an extra
    // byte ahead of the count.
    EXPECT_TRUE(data->readBadgeCount(Body().u32(41).packet(0x272e).get()));
    EXPECT_TRUE(data->readBadgeCount(Body().u8(6).packet(0x332c).get()));
    EXPECT_TRUE(data->readBadgeCount(Body().u32(9).u8(2).packet(0x611d).get()));
    EXPECT_TRUE(data->readBadgeCount(Body().u8(0).u32(77).packet(0x6d06).get()));
    EXPECT_TRUE(data->readBadgeCount(Body().u8(1).u8(4).packet(0x7b08).get()));
    EXPECT_TRUE(data->readBadgeCount(Body().u8(0).u32(12).packet(0xd087).get()));
    EXPECT_EQ(data->getBadgeCount(0x272e), 41u);
    EXPECT_EQ(data->getBadgeByteCount(0x332c), 6);
    EXPECT_EQ(data->getBadgeCount(0x611d), 9u);
    EXPECT_EQ(data->getBadgeByteCount(0x611d), 2);
    EXPECT_EQ(data->getBadgeCount(0x6d06), 77u);
    EXPECT_EQ(data->getBadgeByteCount(0x7b08), 4);
    EXPECT_EQ(data->getBadgeCount(0xd087), 12u);

    // 0x6d06 with its flag set carries no count and keeps the old one
    EXPECT_TRUE(data->readBadgeCount(Body().u8(1).packet(0x6d06).get()));
    EXPECT_EQ(data->getBadgeCount(0x6d06), 77u);
    // a flagged packet is ignored
    std::unique_ptr<quorvel::NetPackage> flagged(nettest::receivedPacket(0x272e, 1, Body().u32(5).bytes));
    // A refused packet returns false and leaves the count at 41; an unknown type, as in the last
    // check, is refused too.
    EXPECT_FALSE(data->readBadgeCount(flagged.get()));
    EXPECT_EQ(data->getBadgeCount(0x272e), 41u);
    EXPECT_FALSE(data->readBadgeCount(Body().u32(5).packet(0x1234).get()));
}

TEST_F(StoreRules, TruncatedBadgeBodiesChangeNothing) {
    struct Case {
        uint16_t type;
        Body body;
    };
    const Case cases[] = {
        {0x272e, Body().u32(99)}, {0x611d, Body().u32(99).u8(9)}, {0x6d06, Body().u8(0).u32(99)},
        {0x7b08, Body().u8(0).u8(99)}, {0xd087, Body().u8(0).u32(99)}, {0x332c, Body().u8(99)},
    };
    for (const Case& c : cases) {
        // Tries each length short of the full body. For 0x611d a cut after 4 bytes still holds the
        // whole 32-bit count, yet nothing may be stored, so the body has to be read to its end
        // before any count changes.
        for (size_t keep = 0; keep < c.body.size(); ++keep) {
            EXPECT_FALSE(data->readBadgeCount(c.body.packet(c.type, keep).get())) << std::hex << c.type;
            EXPECT_EQ(data->getBadgeCount(c.type), 0u);
            EXPECT_EQ(data->getBadgeByteCount(c.type), 0);
        }
    }
}

// Builds a count followed by one entry per id, with the other fields derived from the id: 20 gives
// icon 21 and name "e20". Values that differ show up when two fields are swapped.
Body equipBody(std::initializer_list<uint32_t> ids) {
    Body b;
    b.u32(uint32_t(ids.size()));
    for (uint32_t id : ids) b.u32(id).u16(id + 1).str("e" + std::to_string(id)).u8(3);
    return b;
}

TEST_F(StoreRules, EquipSuggestionReplacesEntriesAndSurvivesBrokenBodies) {
    EXPECT_EQ(data->getEquipChangeNotify(), nullptr);
    ASSERT_TRUE(data->readEquipChange(equipBody({10, 20}).packet(0x2815).get()));
    // Held across the later reads to show that a new suggestion refills the same object, so a
    // pointer taken earlier stays usable and sees the new entries.
    quorvel::EquipChangeNotify* kept = data->getEquipChangeNotify();
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->entries.size(), 2u);
    EXPECT_EQ(kept->entries[1].id, 20u);
    EXPECT_EQ(kept->entries[1].iconId, 21);
    EXPECT_EQ(kept->entries[1].name, "e20");
    EXPECT_EQ(kept->entries[1].quality, 3);

    // One entry against the two that are stored, so a size of 2 after each cut shows that the old
    // list was kept.
    const Body next = equipBody({30});
    for (size_t keep = 0; keep < next.size(); ++keep) {
        EXPECT_FALSE(data->readEquipChange(next.packet(0x2815, keep).get()));
        ASSERT_EQ(data->getEquipChangeNotify()->entries.size(), 2u);
    }
    // a count the body cannot hold
    EXPECT_FALSE(data->readEquipChange(Body().u32(0xFFFFFFFF).packet(0x2815).get()));
    EXPECT_EQ(data->getEquipChangeNotify()->entries.size(), 2u);

    ASSERT_TRUE(data->readEquipChange(next.packet(0x2815).get()));
    EXPECT_EQ(data->getEquipChangeNotify(), kept);
    ASSERT_EQ(kept->entries.size(), 1u);
    EXPECT_EQ(kept->entries[0].id, 30u);
    // A count of zero is a valid body and empties the list, unlike a broken one, which keeps it.
    ASSERT_TRUE(data->readEquipChange(Body().u32(0).packet(0x2815).get()));
    EXPECT_TRUE(kept->entries.empty());
}

// 0x4377 written out from its layout: goals of (name, text, completed, four
// values, rewards of (item, icon, quality, count, extra, text)).
Body goalsBody(const std::vector<std::vector<int32_t>>& rewardItems) {
    Body b;
    // The body holds no goal ids; the reader numbers the goals by position, which is why the
    // second one is expected to have id 1.
    b.u8(unsigned(rewardItems.size()));
    for (size_t g = 0; g < rewardItems.size(); ++g) {
        b.str("goal" + std::to_string(g)).str("text").u8(g == 0 ? 1 : 0);
        // The goal's index is added to each value, so goals can be told apart: the fourth value of
        // goal 1 is 40 + 1 = 41.
        for (uint32_t v : {10u, 20u, 30u, 40u}) b.u32(v + uint32_t(g));
        b.u8(unsigned(rewardItems[g].size()));
        for (int32_t item : rewardItems[g]) b.u32(uint32_t(item)).u32(7).u8(2).u16(5).u8(9).str("r");
    }
    return b;
}

TEST_F(StoreRules, ChallengeGoalsReplaceTheListAndSurviveBrokenBodies) {
    EXPECT_FALSE(data->hasChallengeGoals());
    // The first goal has two rewards and the second none, so a goal without rewards is covered
    // along with a filled one.
    ASSERT_TRUE(data->readChallengeGoals(goalsBody({{501, 502}, {}}).packet(0x4377).get()));
    EXPECT_TRUE(data->hasChallengeGoals());
    const auto& goals = data->getChallengeGoals();
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[1].id, 1);
    EXPECT_EQ(goals[0].name, "goal0");
    EXPECT_EQ(goals[0].description, "text");
    EXPECT_EQ(goals[0].completed, 1);
    EXPECT_EQ(goals[1].values[3], 41);
    ASSERT_EQ(goals[0].rewards.size(), 2u);
    EXPECT_EQ(goals[0].rewards[1].itemId, 502);
    EXPECT_EQ(goals[0].rewards[1].icon, 7);
    EXPECT_EQ(goals[0].rewards[1].quality, 2);
    EXPECT_EQ(goals[0].rewards[1].count, 5);
    EXPECT_EQ(goals[0].rewards[1].extra, 9);
    EXPECT_EQ(goals[0].rewards[1].text, "r");
    EXPECT_TRUE(goals[1].rewards.empty());

    // Every cut of the next body, and counts the body cannot hold, keep the list.
    const Body next = goalsBody({{600}});
    for (size_t keep = 0; keep < next.size(); ++keep) {
        EXPECT_FALSE(data->readChallengeGoals(next.packet(0x4377, keep).get())) << keep;
        ASSERT_EQ(data->getChallengeGoals().size(), 2u) << keep;
    }
    EXPECT_FALSE(data->readChallengeGoals(Body().u8(255).packet(0x4377).get()));
    Body hugeRewards;
    // The goal is complete up to its four values and then announces 255 rewards that do not
    // follow. A failure this deep must also discard the part of the goal already read.
    hugeRewards.u8(1).str("g").str("t").u8(0).u32(0).u32(0).u32(0).u32(0).u8(255);
    EXPECT_FALSE(data->readChallengeGoals(hugeRewards.packet(0x4377).get()));
    EXPECT_EQ(data->getChallengeGoals().size(), 2u);

    ASSERT_TRUE(data->readChallengeGoals(next.packet(0x4377).get()));
    ASSERT_EQ(data->getChallengeGoals().size(), 1u);
    EXPECT_EQ(data->getChallengeGoals()[0].rewards[0].itemId, 600);
    data->reset();
    EXPECT_TRUE(data->getChallengeGoals().empty());
}

TEST_F(StoreRules, TipsNoticesAndSoulLimit) {
    EXPECT_TRUE(data->addPendingTip(Body().str("first").packet(0x6717).get(), 1));
    // Only 4 bytes of the body are kept, so the text cannot be read whole and no tip is added.
    EXPECT_FALSE(data->addPendingTip(Body().str("second").packet(0x7a09, 4).get(), 2));
    ASSERT_EQ(data->notices().pendingTips.size(), 1u);
    EXPECT_EQ(data->notices().pendingTips[0].first, 1);
    EXPECT_EQ(data->notices().pendingTips[0].second, "first");

    EXPECT_FALSE(data->isNoticeSuppressed(1));
    // The state belongs to a single notice: setting it for 1 leaves 2 unsuppressed.
    data->setNoticeState(1, 1);
    EXPECT_TRUE(data->isNoticeSuppressed(1));
    EXPECT_FALSE(data->isNoticeSuppressed(2));

    quorvel::UserDataSeed::progress(data).soulAbsorbLimit = 2;
    quorvel::UserDataSeed::progress(data).soulAbsorbCount = 1;
    // Absorbing is allowed while the count is below the limit: 1 of 2 passes, 2 of 2 does not.
    EXPECT_TRUE(data->canAbsorbSoul());
    quorvel::UserDataSeed::progress(data).soulAbsorbCount = 2;
    EXPECT_FALSE(data->canAbsorbSoul());
}

TEST_F(StoreRules, SkillDisplaysAreCachedOnce) {
    EXPECT_EQ(data->getSkillDisplay(7), nullptr);
    quorvel::SkillDisplay first;
    first.castTime = 11;
    quorvel::SkillDisplay second;
    second.castTime = 22;
    data->putSkillDisplay(7, first);
    // The first display stored for an id stays; this second one is ignored, and castTime remains
    // 11.
    data->putSkillDisplay(7, second);
    ASSERT_NE(data->getSkillDisplay(7), nullptr);
    EXPECT_EQ(data->getSkillDisplay(7)->castTime, 11);
}

// Adds a clean part registry to the store. ResourceData is a singleton, so it is cleared before
// and after each test to keep one test's parts out of the next.
class StoreParts : public StoreRules {
protected:
    void SetUp() override {
        StoreRules::SetUp();
        quorvel::ResourceData::getInstance()->clear();
    }
    void TearDown() override {
        quorvel::ResourceData::getInstance()->clear();
        StoreRules::TearDown();
    }
    // Enters one part in the registry, with both file names built from the part's name. The
    // mounted flag decides whether the part counts as ready.
    void registerPart(const std::string& part, bool mounted, uint64_t size) {
        quorvel::PackRecord r;
        r.part = part;
        r.zipName = part + ".zip";
        r.mpqName = part + ".mpq";
        r.zipSize = size;
        quorvel::ResourceData::getInstance()->addRecord(r, mounted ? 1 : 0);
    }
};

TEST_F(StoreParts, PartsAreNamedAlikeAndAskTheRegistry) {
    // Part 0 is the one named "all"; other numbers are padded with zeros to three digits, and the
    // registry is asked by that name.
    EXPECT_EQ(UserData::partName(0), "all");
    EXPECT_EQ(UserData::partName(30), "030");
    EXPECT_EQ(UserData::partName(5), "005");
    EXPECT_EQ(UserData::partName(120), "120");

    // The sizes differ so that a sum tells which parts went into it: 900 can only be 300 + 600,
    // the two that are not mounted.
    registerPart("all", true, 1);
    registerPart("030", false, 300);
    registerPart("050", true, 500);
    registerPart("060", false, 600);
    EXPECT_TRUE(data->isPartReady(0));
    EXPECT_FALSE(data->isPartReady(30));
    EXPECT_TRUE(data->isPartReady(50));
    data->addMissingPart(30);
    // Part 0 is ready, so asking for it adds nothing and only "030" is listed below.
    data->addMissingPart(0);
    EXPECT_EQ(data->getMissingParts(), (std::vector<std::string>{"030"}));
    EXPECT_EQ(data->listLoadedParts(), (std::vector<int>{0, 50}));

    EXPECT_EQ(data->missingOptionalPartsSize(), 900u);
    EXPECT_EQ(data->missingOptionalParts(), (std::vector<std::string>{"030", "060"}));
    EXPECT_EQ(data->getMissingParts(), (std::vector<std::string>{"030"})) << "asking the size wants nothing";
}

TEST_F(StoreRules, HandsTheKeptStateToTheNewPlayer) {
    // Each value differs from the others, so a field copied to the wrong place is noticed.
    quorvel::UserDataSeed::scene(data).ownUnitId = quorvel::UnitId(0x0102u);
    quorvel::UserDataSeed::scene(data).mapId = 12;
    quorvel::UserDataSeed::role(data).moveSpeed = 6;
    quorvel::UserDataSeed::role(data).name = "hero";
    quorvel::UserDataSeed::role(data).hp = 90;
    quorvel::UserDataSeed::role(data).maxHp = 100;
    quorvel::UserDataSeed::role(data).level = 30;
    quorvel::UserDataSeed::role(data).titleText = "brave";
    quorvel::UserDataSeed::travel(data).autoRunTask = 55;
    quorvel::UserDataSeed::travel(data).autoRunValue = 66;
    quorvel::UserDataSeed::travel(data).goToMapId = 4;
    quorvel::UserDataSeed::travel(data).goToX = 10;
    quorvel::UserDataSeed::travel(data).goToY = 11;
    quorvel::UserState user;
    data->applyToUser(user);
    // ASSERT stops the test here, because the next line reads the optional's content.
    ASSERT_TRUE(user.unitId.has_value());
    EXPECT_TRUE(*user.unitId == quorvel::UnitId(0x0102u));
    // The unit id is moved and not copied: once the player has it, the store has none.
    EXPECT_EQ(data->getOwnUnitId(), nullptr);
    EXPECT_EQ(user.mapId, 12);
    EXPECT_EQ(user.moveSpeed, 6);
    EXPECT_EQ(user.name, "hero");
    EXPECT_EQ(user.quickSlots, data->getQuickSlots());
    EXPECT_EQ(user.hp, 90);
    EXPECT_EQ(user.maxHp, 100);
    EXPECT_EQ(user.level, 30);
    EXPECT_EQ(user.titleText, "brave");
    EXPECT_EQ(user.autoRunTask, 55);
    EXPECT_EQ(user.autoRunValue, 66);
    // The auto-run pair is taken out of the store as well, so a second hand-over would not start
    // the same run again.
    EXPECT_EQ(data->travel().autoRunTask, 0);
    EXPECT_EQ(data->travel().autoRunValue, 0);
    EXPECT_EQ(user.goToMapId, 4);
    EXPECT_EQ(user.goToX, 10);
    EXPECT_EQ(user.goToY, 11);
}

TEST_F(StoreRules, SavesEighteenAppearanceEntriesAndZeroesTheRest) {
    // The filler makes leftovers visible: the zeros expected from entry 18 on must have been
    // written by the save.
    for (uint32_t& a : quorvel::UserDataSeed::role(data).appearance) a = 0xAA;
    quorvel::UserState user;
    for (int i = 0; i < quorvel::UserState::kAppearanceCount; ++i) user.appearance[i] = uint32_t(100 + i);
    user.hp = 5;
    user.walkSpeedFactor = 1.5f;
    user.weaponValue = 3;
    user.horseId = 8;
    // Each pair is split into two parallel lists, ids 1 and 3 and places 2 and 4, so index i in
    // one belongs to index i in the other.
    user.particles = {{1, 2}, {3, 4}};
    user.goToMapId = 9;
    // Without a pending command the player's destination of 9 is not saved, and the 2 already in
    // the store is cleared to 0, so no old destination survives the save.
    user.hasPendingCommand = false;
    quorvel::UserDataSeed::travel(data).goToMapId = 2;
    data->saveFromUser(user);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(data->role().appearance[i], uint32_t(100 + i));
    for (int i = 18; i < UserData::kAppearanceCount; ++i) EXPECT_EQ(data->role().appearance[i], 0u);
    EXPECT_EQ(data->role().hp, 5);
    EXPECT_FLOAT_EQ(data->role().walkSpeedFactor, 1.5f);
    EXPECT_EQ(data->role().weaponValue, 3);
    EXPECT_EQ(data->role().horseId, 8);
    EXPECT_EQ(data->role().particleIds, (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(data->role().particleWheres, (std::vector<uint32_t>{2, 4}));
    EXPECT_EQ(data->travel().goToMapId, 0);

    user.hasPendingCommand = true;
    user.goToX = 7;
    user.autoRunTask = 13;
    // An empty list has to replace the saved ids and not leave the earlier ones in place.
    user.particles.clear();
    data->saveFromUser(user);
    EXPECT_EQ(data->travel().goToMapId, 9);
    EXPECT_EQ(data->travel().goToX, 7);
    EXPECT_EQ(data->travel().autoRunTask, 13);
    EXPECT_TRUE(data->role().particleIds.empty());
}

TEST_F(StoreRules, PacksTeamAndTaskListAreOwnedAndReplaced) {
    // Passed to the store without a release here: the store owns the reply from setPack1 on.
    auto* bag = new quorvel::PacksackResponse();
    bag->makeEmpty(1);
    data->setPack1(bag);
    EXPECT_EQ(data->getPack1(), bag);
    ASSERT_NE(data->getPack1Items(), nullptr);
    EXPECT_TRUE(data->getPack1Items()->needsRebuild());
    data->setPack1(bag);  // the same reply again is kept, not released
    // The items are the reply's own container, so they live only as long as the store keeps that
    // reply.
    EXPECT_EQ(data->getPack1Items(), bag->getPack());
    auto* next = new quorvel::PacksackResponse();
    data->setPack1(next);  // the first one is released here
    EXPECT_EQ(data->getPack1Items(), nullptr);  // a reply without cells has no container
    EXPECT_EQ(data->getPack2Items(), nullptr);

    data->setEquipItems(new quorvel::Pack(10, 0));
    data->setTeam(new sg2d::SGObject());
    data->setTeamExtra(new sg2d::SGObject());
    // With false the call only looks and returns null when there is no list; with true it makes
    // one on first use and returns the same one afterwards.
    EXPECT_EQ(data->getTaskListNotify(false), nullptr);
    quorvel::TaskListNotifify* tasks = data->getTaskListNotify(true);
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->getType(), 0x271b);
    EXPECT_EQ(data->getTaskListNotify(true), tasks);
    // reset lets go of all of them (the sanitizer run would see a leak).
    data->reset();
    EXPECT_EQ(data->getPack1(), nullptr);
    EXPECT_EQ(data->getEquipItems(), nullptr);
    EXPECT_EQ(data->getTeam(), nullptr);
    EXPECT_EQ(data->getTaskListNotify(false), nullptr);
}

TEST_F(StoreRules, TutorialConfigurationGivesTheCharacterAndItsFirstMap) {
    EXPECT_FALSE(data->loadSingleConfig());  // no file yet
    // Created only after the failed load above, and the later load succeeds, so a missing file is
    // not remembered.
    qvtest::QVTestRoots roots;
    // Gender and profession have one candidate each and nation has two equal ones, so the expected
    // values hold whichever candidate is taken.
    ASSERT_TRUE(unittest::writePackFile(
        roots, "new_player/singleconfig.xml",
        "<config><user><gen><a c=\"1\"/></gen><nation><a c=\"2\"/><a c=\"2\"/></nation>"
        "<pro><a c=\"21\"/></pro></user>"
        "<map x=\"100\" y=\"200\" dir=\"3\" id=\"55\" sound=\"6\" name=\"7\"/></config>"));
    // Set beforehand to show that loading clears the old appearance.
    quorvel::UserDataSeed::role(data).appearance[4] = 9;
    ASSERT_TRUE(data->loadSingleConfig());
    EXPECT_EQ(data->role().gender, 1);
    EXPECT_EQ(data->role().nation, 2);
    EXPECT_EQ(data->role().profession, 21);
    EXPECT_EQ(data->role().appearance[4], 0u);
    EXPECT_EQ(data->role().soulSkillEnabled, 1);
    ASSERT_NE(data->getOwnUnitId(), nullptr);
    EXPECT_EQ(data->scene().ownUnitId->getType(), 3);
    EXPECT_EQ(data->scene().ownUnitId->getBytes()[0], 3);
    EXPECT_FLOAT_EQ(data->scene().position.x, 100);
    EXPECT_FLOAT_EQ(data->scene().position.y, 200);
    EXPECT_EQ(data->scene().direction, 3);
    EXPECT_EQ(data->scene().mapId, 55);
    // The file gives one map id, and both the map and its resource take the 55 from it.
    EXPECT_EQ(data->scene().mapResourceId, 55);
    EXPECT_EQ(data->scene().musicId, 6);
    ASSERT_NE(data->getSingleConfig(), nullptr);

    // A choice made on the login road wins over the file.
    data->setSingleChoice(0, 1, 31);
    ASSERT_TRUE(data->hasSingleChoice());
    ASSERT_TRUE(data->loadSingleConfig());
    EXPECT_EQ(data->role().gender, 0);
    EXPECT_EQ(data->role().nation, 1);
    EXPECT_EQ(data->role().profession, 31);
    // Frees the parsed file and also forgets the choice, as the two checks below show.
    data->freeSingleConfig();
    EXPECT_EQ(data->getSingleConfig(), nullptr);
    EXPECT_FALSE(data->hasSingleChoice());
}

}  // namespace
