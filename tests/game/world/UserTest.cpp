// The local player against the stand-in game server on a controlled clock:
// the test ticks the player itself (0.05 s a tick) and moves it the way the
// map layer's movement pass would, then reads back every frame the server
// received. After each tick the test sends one empty 0x3300 as a tick mark,
// so every report can be told apart by the tick that sent it.
#include "game/world/User.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "game/core/ItemFast.h"
#include "game/core/NULLFast.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/core/UserState.h"
#include "game/net/LoginInfo.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "game/net/UnitId.h"
#include "game/world/AutoRunListener.h"
#include "game/world/FastChangeListner.h"
#include "game/world/FollowTarget.h"
#include "game/world/InteractMetiral.h"
#include "game/world/Monster.h"
#include "game/world/MoveRecord.h"
#include "game/world/TargetListner.h"
#include "game/world/UserWorldListener.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::Fast;
using quorvel::SkillFast;
using quorvel::User;

using unittest::kTick;
constexpr uint16_t kTickMark = 0x3300;

// The defaults describe a skill that passes checkSkill() for a player without status flags. Times
// are in tenths of a second, so a cooldown of 50 is 5 s. Tests change only the field whose rule
// they examine.
struct Skill {
    int32_t id = 100;
    uint8_t targetKind = 3;
    uint8_t level = 1;
    uint32_t mpCost = 0;
    uint32_t hpCost = 0;
    unsigned castTenths = 0;
    unsigned cooldownTenths = 50;
    uint8_t state = 1;
    uint8_t fireKind = 2;  // fire at once
};

// A skill entry decoded from its wire body (the layout the bar reads).
SkillFast* makeSkill(const Skill& s, uint8_t kind = Fast::kSkill) {
    // The body is written in the order read() takes it. The fields carry no names on the wire, so
    // one that is added, dropped or given another width shifts the meaning of all that follow.
    coretest::Body b;
    b.u8(s.state).u32(uint32_t(s.id)).u8(0).str("s").u16(1);
    b.u8(s.targetKind).u8(0).u8(0).u8(s.level).u8(1).u8(1);
    // Ten 16-bit times in a row, of which the first is the cast time and the seventh the cooldown.
    // The rest stay 0.
    for (unsigned v : {s.castTenths, 0u, 0u, 0u, 0u, 0u, s.cooldownTenths, 0u, 0u, 0u}) b.u16(v);
    b.u16(0).u32(s.mpCost).u32(s.hpCost).u16(0).u16(0).u8(s.fireKind);
    auto packet = b.packet(0x2101);
    auto* entry = new SkillFast();
    entry->read(packet.get());
    // The kind is not part of the body. It is set after reading, which lets the soul skill test
    // use the same bytes with another kind.
    entry->setKind(kind);
    return entry;
}

quorvel::ItemFast* makeItem(uint32_t templateId) {
    coretest::Body b;
    b.u8(1).u32(templateId).raw({1, 2, 3, 4, 5, 6, 7, 8}).u16(44).u32(0).u32(10).u32(0);
    auto packet = b.packet(0x2101);
    auto* entry = new quorvel::ItemFast();
    entry->read(packet.get());
    entry->setKind(Fast::kItem);
    return entry;
}

// One decoded message. The tick counts from 1, flag is the byte in front of the body, and body is
// the rest as hex digits, two for each byte.
struct Sent {
    int tick;
    uint16_t type;
    int flag;
    std::string body;
};

// Stands in for the listeners the player reports to and keeps the calls in order. Two of its
// answers steer the player: blocked is what a skill use is told, and the 1 from onAutoRunArrived()
// makes the player let go of its auto-run listener.
class RecordingHooks : public quorvel::UserWorldListener, public quorvel::TargetListner,
                       public quorvel::FastChangeListner, public quorvel::AutoRunListener {
public:
    int isSkillUseBlocked() override { return blocked; }
    void releaseMoveWheel(bool restart) override { releases.push_back(restart); }
    void onTargetSelected(quorvel::Unit* t) override { events.push_back(t ? "selected" : "selected null"); }
    void onTargetCleared() override { events.push_back("cleared"); }
    void onFastChanged(Fast* entry, int index) override { changes.emplace_back(entry, index); }
    int onAutoRunArrived(int value) override {
        arrivals.push_back(value);
        return 1;
    }

    int blocked = 0;
    std::vector<bool> releases;
    std::vector<std::string> events;
    std::vector<std::pair<Fast*, int>> changes;
    std::vector<int> arrivals;
};

class UserTest : public unittest::UnitFixture {
protected:
    // One stand-in for the whole suite; each test connects anew.
    static void SetUpTestSuite() { server = new qvtest::StandinServer("{}"); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    // The data store and login info come before the connection and the player, because the player
    // takes its quick slots from the store. The player is not added to the root here, so it ticks
    // only when a test calls tick(). It starts on map 7 at (320, 320) with speed 100.
    void SetUp() override {
        UnitFixture::SetUp();
        quorvel::g_userData = quorvel::UserData::create();
        quorvel::g_loginInfo = new quorvel::LoginInfo();
        nettest::setNetworkPresent(true);
        quorvel::SocketController::setPackageDispatchEnabled(true);
        controller = new quorvel::SocketController();
        ASSERT_TRUE(server->ok());
        // The server collects frames over the whole suite, so both the wait and base count from
        // what it already holds. Frames from earlier tests lie below base and are skipped.
        const size_t before = server->frames().size();
        quorvel::SocketController::connect("127.0.0.1", server->port(), 0);
        ASSERT_TRUE(nettest::eventually([] { return quorvel::SocketController::isConnected(); }, 20000));
        // The preamble and the connect heartbeat come first.
        ASSERT_TRUE(server->waitFrames(before + 2, 20000));
        base = server->frames().size();

        user = keep(User::create());
        user->setAddSpriteListener(&world);
        user->setUserWorldListener(&hooks);
        user->setQuickSlots(quorvel::g_userData->getQuickSlots());
        user->setMapId(7);
        user->setPosition(sg2d::SGPoint(320, 320));
        user->getMovement()->speed = 100;
    }
    // The socket is closed before its controller goes. The player shares its quick slots with the
    // data store, so kept objects are released before the store is deleted. Clearing kept stops
    // the base tear-down from releasing them a second time.
    void TearDown() override {
        quorvel::SocketController::close();
        delete controller;
        delete quorvel::g_loginInfo;
        quorvel::g_loginInfo = nullptr;
        QVReachability::setInterfaceSource(nullptr);
        for (sg2d::SGObject* o : kept) o->release();
        kept.clear();
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
        UnitFixture::TearDown();
    }

    // One tick, with the map layer's movement pass before it.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            quorvel::MoveRecord* m = user->getMovement();
            if (m->active) {
                sg2d::SGPoint p = user->getPosition();
                // At a speed of 100 and 0.05 s this moves the player 5 points a tick. It comes
                // before update() so that the reports of a tick carry the position already
                // reached.
                user->setPosition(sg2d::SGPoint(p.x + m->xSpeed * kTick, p.y + m->ySpeed * kTick));
            }
            user->update(kTick);
            // The mark follows the update, so what the player sent in tick n arrives before the
            // n-th mark.
            quorvel::SendHandler::sendSkill3300();
            ++ticks;
        }
    }
    // What the server received since the set-up, tick marks turned into tick numbers.
    std::vector<Sent> sent() {
        std::vector<qvtest::StandinFrame> frames;
        // Messages arrive in the order they were sent, so once as many marks are in as ticks were
        // run, everything sent before the last mark is in too. After 20 s without them the
        // expectation fails, but the list is still built from what came.
        const bool all = nettest::eventually(
            [&] {
                frames = server->frames();
                int marks = 0;
                for (size_t i = base; i < frames.size(); ++i) marks += frames[i].type == kTickMark ? 1 : 0;
                return marks >= ticks;
            },
            20000);
        EXPECT_TRUE(all) << "tick marks missing";
        std::vector<Sent> out;
        int at = 1;
        for (size_t i = base; i < frames.size(); ++i) {
            const qvtest::StandinFrame& f = frames[i];
            // Drops frames that are not packets, and messages of type 0x1100, which would
            // otherwise mix with the player's own.
            if (f.kind != "packet" || f.type == 0x1100) continue;
            if (f.type == kTickMark) {
                ++at;
                continue;
            }
            // Two hex digits make a byte, so digits 22 and 23 are the twelfth byte of the frame,
            // and the body starts with the thirteenth.
            out.push_back({at, f.type, std::stoi(f.hex.substr(22, 2), nullptr, 16), f.hex.substr(24)});
        }
        return out;
    }
    // Reads everything since the set-up again on each call, so the counts in a test add up and do
    // not start over after an earlier call.
    std::vector<Sent> ofType(uint16_t type) {
        std::vector<Sent> out;
        for (const Sent& s : sent())
            if (s.type == type) out.push_back(s);
        return out;
    }
    // Puts the entry into the shared bar and returns it for further use. Tests do not release it
    // afterwards, and they must not use an earlier entry of the same slot once it has been
    // replaced.
    Fast* slot(int i, Fast* entry) {
        quorvel::g_userData->replaceQuickSlot(i, entry);
        return entry;
    }
    quorvel::Monster* monster(uint32_t low, int type, float x, float y) {
        quorvel::Monster* m = keep(quorvel::Monster::create());
        // The low byte comes first and the type last, so monster(7, 5, ...) shows up in a report
        // as "0700000000000005". The monster has no parent until a test adds it to the root.
        uint8_t bytes[8] = {uint8_t(low), 0, 0, 0, 0, 0, 0, uint8_t(type)};
        m->setUnitId(new quorvel::UnitId(bytes));
        m->setPosition(sg2d::SGPoint(x, y));
        return m;
    }

    static qvtest::StandinServer* server;
    quorvel::SocketController* controller = nullptr;
    size_t base = 0;
    int ticks = 0;
    User* user = nullptr;
    RecordingHooks hooks;
};

qvtest::StandinServer* UserTest::server = nullptr;

// ---- Movement reports

TEST_F(UserTest, WalkingReportsAtMostOncePerHalfSecondAndStandingAtOnce) {
    // Facing right before the walk uses up the turn report in tick 1, so the reports after it
    // concern the walk only.
    user->setDirection(3);
    tick();  // the turn report
    user->moveByAngle(3, 1, 0.0f);  // walk right
    // These are ticks 2 to 41. The stop is requested after tick 41 and so can be reported in tick
    // 42 at the earliest.
    tick(40);
    user->moveByAngle(3, 0, 0.0f);
    tick(2);
    std::vector<Sent> reports = ofType(0x9100);
    ASSERT_EQ(reports.front().flag, User::kModeTurn);
    reports.erase(reports.begin());
    ASSERT_GE(reports.size(), 5u);
    EXPECT_EQ(reports.front().tick, 2);
    EXPECT_EQ(reports.front().flag, User::kModeMoving);
    // Far enough back that the first moving report passes the spacing check.
    int last = -100;
    int moving = 0;
    // Leaves out the last report, which is the standing one and need not keep the interval.
    for (size_t i = 0; i + 1 < reports.size(); ++i) {
        EXPECT_EQ(reports[i].flag, User::kModeMoving);
        // The small tolerance covers float rounding when a gap is exactly the interval.
        EXPECT_GE((reports[i].tick - last) * kTick, User::kReportInterval - 1e-3f) << "report " << i;
        last = reports[i].tick;
        ++moving;
    }
    // Forty ticks are 2 s of walking. With an interval of half a second that allows four reports
    // after the first, so five at most.
    EXPECT_LE(moving, 1 + int(40 * kTick / User::kReportInterval));
    // The stop goes out on the next tick, as a standing report.
    EXPECT_EQ(reports.back().flag, User::kModeStanding);
    EXPECT_EQ(reports.back().tick, 42);
    // {map 7, x, y, direction 3, speed value (heading 0), movement value 100}
    const sg2d::SGPoint p = user->getPosition();
    // The expected text follows the order on the wire, with 16-bit values low byte first. The
    // coordinates are cut to whole numbers.
    EXPECT_EQ(reports.back().body, nettest::le16(7) + nettest::le16(unsigned(p.x)) + nettest::le16(unsigned(p.y)) +
                                       "03" + nettest::le16(0) + nettest::le16(100));
}

TEST_F(UserTest, TurnInPlaceReportsModeZeroAtOnceAndRootedSendsNothing) {
    // A tick without any change must send nothing, which is why the only report carries tick 2.
    tick();
    user->setDirection(1);
    tick();
    std::vector<Sent> turn = ofType(0x9100);
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_EQ(turn[0].tick, 2);
    EXPECT_EQ(turn[0].flag, User::kModeTurn);

    user->setStatusFlags(1u << User::kFlagRooted);
    user->setDirection(2);
    tick();
    // A rooted player's walk is refused by nothing but the reports: none go out.
    user->getMovement()->active = 1;
    // Movement is switched on directly, past moveByAngle(), so that the silence is shown to come
    // from the report step itself.
    user->getMovement()->xSpeed = 100;
    tick(20);
    user->setDirection(3);
    tick();
    // Still the one report from before the flag was set: neither the turns nor twenty ticks of
    // forced movement added another.
    EXPECT_EQ(ofType(0x9100).size(), 1u);
    EXPECT_FALSE(hooks.releases.empty());
}

// ---- Gateways

TEST_F(UserTest, GatewayIsTakenOnlyAfterTheAreaWasLeftOnce) {
    quorvel::UserData::Neighbour n;
    n.mapId = 20;
    n.points = {{10, 10}};  // area x 256..384, y 288..352
    quorvel::UserDataSeed::scene(quorvel::g_userData).neighbours = {n};
    user->setPosition(sg2d::SGPoint(330, 320));  // arrived inside
    user->moveByAngle(2, 1, 270.0f);             // walking down: out after y 352
    // Three ticks of 5 points take y from 320 to 335, which is still inside the area. The player
    // arrived inside, so the gateway stays latched and no request goes out.
    tick(3);
    EXPECT_TRUE(ofType(0x9004).empty());
    EXPECT_TRUE(user->isGatewayLatched());
    // Ten more ticks bring y to 385, beyond 352. Leaving the area releases the latch, and that
    // alone must not request a map change.
    tick(10);  // now outside
    EXPECT_FALSE(user->isGatewayLatched());
    EXPECT_TRUE(ofType(0x9004).empty());

    user->moveByAngle(0, 1, 90.0f);  // and back up into it
    // Walking up from 385 the player is back inside after seven ticks, at y 350, and this time the
    // gateway is taken.
    tick(10);
    std::vector<Sent> all = sent();
    // The list size means "not found", and the assertion below catches it. The next assertion
    // makes sure that there is a message before the request to look at.
    size_t gate = all.size();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].type == 0x9004) gate = i;
    ASSERT_LT(gate, all.size());
    ASSERT_GE(gate, 1u);
    // The standing report goes out directly before the request, so the server has the final
    // position when it reads it.
    EXPECT_EQ(all[gate - 1].type, 0x9100);
    EXPECT_EQ(all[gate - 1].flag, User::kModeStanding);
    const sg2d::SGPoint p = user->getPosition();
    // The request names the cell and not the point: positions are divided by 32, so (330, 350)
    // becomes (10, 10).
    EXPECT_EQ(all[gate].body, nettest::le16(unsigned(p.x) / 32) + nettest::le16(unsigned(p.y) / 32) + "00");
    EXPECT_TRUE(user->isChangingMap());
    EXPECT_EQ(user->getMovement()->active, 0);

    // Walking on inside the area asks for nothing more.
    user->moveByAngle(0, 1, 90.0f);
    // With no speed the player counts as moving but stays inside the area. Five such ticks must
    // not repeat the request.
    user->getMovement()->ySpeed = 0;
    tick(5);
    EXPECT_EQ(ofType(0x9004).size(), 1u);
}

TEST_F(UserTest, AutoRunCommandForcesTheGatewayUnderItsGoal) {
    quorvel::UserData::Neighbour n;
    n.points = {{10, 10}};
    quorvel::UserDataSeed::scene(quorvel::g_userData).neighbours = {n};
    // Start and goal both lie inside the area and the player does not leave it. Entering could not
    // trigger the gateway here, so the request has to come from the command's arrival.
    user->setPosition(sg2d::SGPoint(330, 300));
    auto* cmd = quorvel::FollowTarget::create(nullptr, 0);
    cmd->addWaypoint(sg2d::SGPoint(336, 310));
    user->setAutoRunListener(&hooks, 42);
    user->setPendingCommand(cmd);
    // The goal is about 12 points away, roughly three ticks at 5 points each, so twenty ticks
    // leave plenty of room.
    tick(20);
    // The value given with the listener comes back unchanged, and only once.
    EXPECT_EQ(hooks.arrivals, std::vector<int>{42});
    EXPECT_EQ(user->getAutoRunListener(), nullptr);  // it answered 1
    EXPECT_EQ(ofType(0x9004).size(), 1u);
}

// ---- Skill checks

TEST_F(UserTest, CheckSkillGivesEachRefusalInOrder) {
    // Starts with everything wrong at once: a running cast, a cooldown, too little mp, level 0,
    // both status flags and too little hp. As one fault is removed at a time, the codes show the
    // order of the checks.
    Skill s;
    s.mpCost = 10;
    s.hpCost = 50;
    s.level = 0;
    SkillFast* e = static_cast<SkillFast*>(slot(0, makeSkill(s)));
    e->setCooldownRemaining(1.0f);
    user->setMp(5);
    user->setHp(10);
    user->setStatusFlags((1u << User::kFlagNoSkill) | (1u << User::kFlagNoAct));
    Skill slow;
    slow.castTenths = 20;
    slow.fireKind = 1;  // a charge: the cast runs on
    SkillFast* cast = makeSkill(slow);
    user->castSkill(cast->getSkillDisplay(), 1, nullptr);
    // The test's reference goes straight away, and the cast has to go on without it, as the first
    // code shows.
    cast->release();

    // Each step mends the rule that just failed.
    std::vector<int> codes;
    codes.push_back(user->checkSkill(e).code);
    user->clearCast();
    codes.push_back(user->checkSkill(e).code);
    e->setCooldownRemaining(0);
    codes.push_back(user->checkSkill(e).code);
    user->setMp(10);
    codes.push_back(user->checkSkill(e).code);
    s.level = 1;
    // A new entry replaces the one of level 0, so e has to be assigned again.
    e = static_cast<SkillFast*>(slot(0, makeSkill(s)));
    codes.push_back(user->checkSkill(e).code);
    user->setStatusFlags(1u << User::kFlagNoAct);
    codes.push_back(user->checkSkill(e).code);
    user->setStatusFlags(0);
    codes.push_back(user->checkSkill(e).code);
    user->setHp(50);
    codes.push_back(user->checkSkill(e).code);
    // The codes in turn: 33 cast running, 118 cooling down, 116 too little mp, 119 level 0, 120
    // no-skill flag, 121 no-act flag, 117 too little hp, 0 allowed. The hp check comes after the
    // flags although the mp check comes before them. Swapping two checks changes which message a
    // player sees.
    EXPECT_EQ(codes, (std::vector<int>{33, 118, 116, 119, 120, 121, 117, 0}));

    // An entry whose own record refuses it.
    s.state = 0;
    // An entry with state 0 gives the same code as one that is cooling down.
    EXPECT_EQ(user->checkSkill(slot(1, makeSkill(s))).code, 118);
}

TEST_F(UserTest, SoulSkillNeedsFullSoulAndFailsSilently) {
    struct Case {
        int32_t points, max;
        int code;
        uint8_t percent;
    };
    Fast* soul = slot(User::kSpecialSlot, makeSkill(Skill(), Fast::kSpecialSkill));
    soul->setCooldownRemaining(3.0f);  // the soul skill ignores its cooldown
    // 99 of 100 is refused and 50 of 200 counts as 25 percent. With a maximum of 0 the percentage
    // is 0 and the skill is allowed, so that case must not reach a division.
    for (const Case& c : {Case{99, 100, -1, 99}, Case{100, 100, 0, 100}, Case{50, 200, -1, 25}, Case{0, 0, 0, 0}}) {
        user->setSoulPoints(c.points);
        user->setSoulMax(c.max);
        quorvel::GameResult r = user->checkSkill(soul);
        EXPECT_EQ(r.code, c.code) << c.points << "/" << c.max;
        EXPECT_TRUE(r.message.empty());
        EXPECT_EQ(user->getSoulPercent(), c.percent) << c.points << "/" << c.max;
    }
    user->setSoulMax(100);
    user->setSoulPoints(100);
    EXPECT_TRUE(user->isSoulFull());
    // With full soul points another rule refuses the skill, and the message stays empty here as
    // well.
    user->setStatusFlags(1u << User::kFlagRooted);
    EXPECT_NE(user->checkSkill(soul).code, 0);
    EXPECT_TRUE(user->checkSkill(soul).message.empty());
}

// ---- Skill and item use

TEST_F(UserTest, SkillUseReportsTheTargetAndLocksOtherReadySkills) {
    Skill s;
    s.id = 100;
    Fast* used = slot(0, makeSkill(s));
    s.id = 101;
    Fast* ready = slot(1, makeSkill(s));
    s.id = 102;
    Fast* cooling = slot(2, makeSkill(s));
    cooling->setCooldownRemaining(2.0f);
    Fast* item = slot(3, makeItem(900));
    // Not kept: it is freed when it leaves.
    quorvel::Monster* m = quorvel::Monster::create();
    m->retain();
    uint8_t bytes[8] = {0x55, 0, 0, 0, 0, 0, 0, 1};
    m->setUnitId(new quorvel::UnitId(bytes));
    user->setTarget(m);

    // Using a skill puts a lock of 0.5 s on ready skills. One with 2 s left keeps them, since the
    // lock must not shorten a cooldown, and the item is not touched.
    EXPECT_EQ(user->useSkill(used), 0);
    EXPECT_FLOAT_EQ(ready->getCooldownRemaining(), 0.5f);
    EXPECT_FLOAT_EQ(cooling->getCooldownRemaining(), 2.0f);
    EXPECT_FLOAT_EQ(item->getCooldownRemaining(), 0.0f);
    EXPECT_EQ(user->getSkillStarted(), 1);

    // The target leaves the map before the report goes out: still named by id.
    user->clearTarget();
    m->release();
    // The pool still holds the reference from create(), so release() alone does not free the
    // monster. A dt of 0 drains the pool without letting time pass.
    frame(0);  // drains the autorelease pool: the monster is gone
    tick();
    std::vector<Sent> r = ofType(0x9102);
    ASSERT_EQ(r.size(), 1u);
    // The eight id bytes, then the skill id as 32 bits with the low byte first: 100 is 0x64 and
    // reads "64000000".
    EXPECT_EQ(r[0].body, "5500000000000001" "64000000");
    // Sending the report clears the pending skill, so the next tick does not send it again.
    EXPECT_EQ(user->getPendingSkillId(), 0);
}

TEST_F(UserTest, ReportedTargetFollowsTheTargetKind) {
    struct Case {
        uint8_t kind;
        int targetType;
        const char* body;  // id part of 0x9102
    };
    const std::string self = "0900000000000003";
    // The player needs an id of its own, because two of the target kinds fall back on it.
    user->setUnitId(new quorvel::UnitId(std::vector<uint8_t>{9, 0, 0, 0, 0, 0, 0, 3}.data()));
    const Case cases[] = {
        {2, 1, "0900000000000003"},  // the player itself
        {1, 2, "0700000000000002"},  // a monster target
        {1, 5, "0900000000000003"},  // not a combat kind: the player
        {3, 5, "0700000000000005"},  // any target
        {4, 1, "0000000000000000"},  // no target
    };
    for (const Case& c : cases) {
        Skill s;
        s.targetKind = c.kind;
        // A fresh entry in each round has no cooldown left from the round before, so useSkill() is
        // not refused for that reason.
        Fast* e = slot(0, makeSkill(s));
        user->setTarget(monster(7, c.targetType, 400, 320));
        ASSERT_EQ(user->useSkill(e), 0) << int(c.kind);
        // One tick for each use lets each report go out before the next skill replaces it.
        tick();
    }
    std::vector<Sent> r = ofType(0x9102);
    ASSERT_EQ(r.size(), std::size(cases));
    // The first 16 digits are the eight bytes of the target id. The skill id after them is the
    // same in each case and is left out.
    for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].body.substr(0, 16), cases[i].body) << i;
}

TEST_F(UserTest, RefusedSkillsSendNothing) {
    Fast* e = slot(0, makeSkill(Skill()));
    Skill ground;
    ground.targetKind = 0;
    Fast* g = slot(1, makeSkill(ground));
    // The world's answer alone is enough to refuse the skill of target kind 0: no status flag is
    // set yet.
    hooks.blocked = 1;
    EXPECT_EQ(user->useSkill(g), 1);
    user->setStatusFlags(1u << User::kFlagNoSkill);
    EXPECT_EQ(user->useSkill(e), 1);
    tick();
    EXPECT_TRUE(ofType(0x9102).empty());
}

TEST_F(UserTest, DefaultAttackWaitsItsIntervalAndHalfASecond) {
    Skill s;
    // The wait is the skill's own 2 s plus 0.5 s, which gives the 2.5 checked below.
    s.cooldownTenths = 20;  // whole seconds: 2
    Fast* attack = slot(User::kDefaultAttackSlot, makeSkill(s));
    Fast* other = slot(0, makeSkill(Skill()));
    EXPECT_EQ(user->useSkill(attack), 0);
    EXPECT_FLOAT_EQ(attack->getCooldownRemaining(), 2.5f);
    // Unlike an ordinary skill, the default attack puts no lock on the other entries.
    EXPECT_FLOAT_EQ(other->getCooldownRemaining(), 0.0f);
}

TEST_F(UserTest, ItemUseSendsItsSlotAndTarget) {
    slot(5, makeItem(900));
    Fast* item = quorvel::g_userData->getQuickSlot(5);
    Fast* skill = slot(0, makeSkill(Skill()));
    user->setTarget(monster(0x21, 2, 400, 320));
    user->useItemSlot(item);
    // Using an item locks ready skills for 0.5 s, just as a skill does.
    EXPECT_FLOAT_EQ(skill->getCooldownRemaining(), 0.5f);
    user->setStatusFlags(1u << User::kFlagNoItem);
    EXPECT_EQ(user->checkItemUse().code, 198);
    user->useItemSlot(item);  // refused: nothing sent
    tick();
    std::vector<Sent> r = ofType(0x3402);
    ASSERT_EQ(r.size(), 1u);
    // One byte for the slot, 5, followed by the eight id bytes of the target. The refused second
    // use added no message.
    EXPECT_EQ(r[0].body, "05" "2100000000000002");
}

TEST_F(UserTest, CancelSkillDuringACastSendsTheCancel) {
    Skill s;
    // A cast of 2 s, so that it is still running when it is cancelled.
    s.castTenths = 20;
    SkillFast* e = makeSkill(s);
    user->castSkill(e->getSkillDisplay(), 1, nullptr);
    e->release();
    ASSERT_GT(user->getCastLeft(), 0.0f);
    user->cancelSkill();
    user->cancelSkill();  // nothing runs any more
    // The tick is needed for its mark. Without one, sent() has nothing to wait for and could look
    // before the cancel has arrived.
    tick();
    EXPECT_EQ(ofType(0x9113).size(), 1u);
    EXPECT_EQ(user->getSkillStarted(), -1);
}

// ---- Status flags, targets, slots

TEST_F(UserTest, WalkBarAndActBarStopTheWalkAndTheCommand) {
    user->setPendingCommand(quorvel::FollowTarget::create(nullptr, 0));
    user->moveByAngle(3, 1, 0.0f);
    // The flag acts when it is set and not on the next tick: the walk and the pending command are
    // both gone at once.
    user->setStatusFlags(1u << User::kFlagNoWalk);
    EXPECT_EQ(user->getMovement()->active, 0);
    EXPECT_EQ(user->getPendingCommand(), nullptr);
    EXPECT_EQ(user->canMove(), 0);
    user->moveByAngle(3, 1, 0.0f);  // refused while the bar holds
    EXPECT_EQ(user->getMovement()->active, 0);
    // The call replaces the whole set of flags, so the walk bar ends here. Barred from acting, the
    // player may still move.
    user->setStatusFlags(1u << User::kFlagNoAct);
    EXPECT_EQ(user->canAct(), 0);
    EXPECT_EQ(user->canMove(), 1);
}

TEST_F(UserTest, TargetListenerAndQuickSlotListenerAreTold) {
    user->setTargetListener(&hooks);
    user->setFastChangeListener(&hooks);
    quorvel::Monster* a = monster(1, 1, 400, 320);
    user->setTarget(a);
    user->setTarget(a);  // unchanged: nothing
    user->setTarget(monster(2, 1, 400, 320));
    user->setTarget(nullptr);
    // Choosing the same target again adds no event, and a change from one target to another is a
    // single "selected" without a "cleared" between them.
    EXPECT_EQ(hooks.events, (std::vector<std::string>{"selected", "selected", "cleared"}));

    // Null empties the slot, but the bar still holds an entry there that answers isEmpty(). The
    // listener receives that entry and not null.
    user->setQuickSlot(nullptr, 4);
    ASSERT_EQ(hooks.changes.size(), 1u);
    EXPECT_EQ(hooks.changes[0].second, 4);
    EXPECT_TRUE(quorvel::g_userData->getQuickSlot(4)->isEmpty());
    EXPECT_EQ(hooks.changes[0].first, quorvel::g_userData->getQuickSlot(4));

    Fast* e = slot(6, makeSkill(Skill()));
    e->setCooldownRemaining(4.0f);
    // The argument is a skill id and not a slot: 100 is the default id of the entry in slot 6.
    user->resetCooldown(100);
    EXPECT_FLOAT_EQ(e->getCooldownRemaining(), 0.0f);
    // In spite of its name this call writes: with 0 as second argument it sets the cooldown to the
    // third, and with 1 the cooldown ends at 0.
    user->getFastEntry(6, 0, 3.0f);
    EXPECT_FLOAT_EQ(e->getCooldownRemaining(), 3.0f);
    tick(2);
    // Two ticks of 0.05 s take 0.1 s off the 3 s.
    EXPECT_NEAR(e->getCooldownRemaining(), 2.9f, 1e-4);
    user->getFastEntry(6, 1, 0);
    EXPECT_FLOAT_EQ(e->getCooldownRemaining(), 0.0f);
    user->getFastEntry(30, 0, 3.0f);  // past the bar: ignored
}

TEST_F(UserTest, WalkerApproachesItsTargetAndAttacksOnArrival) {
    user->setWeaponValue(1);
    Fast* attack = slot(User::kDefaultAttackSlot, makeSkill(Skill()));
    // The monster stands 100 points to the right. The walker stops one cell short, so at 5 points
    // a tick about 14 of the 40 ticks go into the approach.
    quorvel::Monster* m = monster(0x33, 1, 420, 320);
    user->setTarget(m);
    auto* walker = quorvel::FollowTarget::create(m, 0);
    walker->setAction(1);  // one cell
    walker->setSkillSlot(User::kDefaultAttackSlot);
    user->setFollowTarget(walker);
    ASSERT_TRUE(user->isFollowing());
    tick(40);
    std::vector<Sent> r = ofType(0x9102);
    ASSERT_GE(r.size(), 1u);
    EXPECT_EQ(r[0].body.substr(0, 16), "3300000000000001");
    EXPECT_GT(attack->getCooldownRemaining(), 0.0f);
    EXPECT_TRUE(user->isFollowing());  // the default attack keeps following

    // The target leaving the map ends the walk.
    root->addChild(user);
    root->addChild(m);
    m->removeFromParentAndCleanup(true);
    tick();
    EXPECT_FALSE(user->isFollowing());
    // Ending the walk also drops the target. The test's own reference keeps the monster itself
    // alive.
    EXPECT_EQ(user->getTarget(), nullptr);
}

TEST_F(UserTest, WalkTowardsAUnitThatLeavesTheMapEnds) {
    root->addChild(user);
    // Not kept by the test: only the walker counts it once it has left.
    quorvel::Monster* far = quorvel::Monster::create();
    // At 900 it is 580 points away, out of reach in the three ticks below, so the walk is surely
    // still going on when the unit leaves.
    far->setPosition(sg2d::SGPoint(900, 320));
    root->addChild(far);
    user->setFollowTarget(quorvel::FollowTarget::create(far, 0));
    tick(3);
    EXPECT_TRUE(user->isFollowing());
    EXPECT_EQ(user->getMovement()->active, 1);
    far->removeFromParentAndCleanup(true);
    frame(0);  // the pool lets go too; the walker's count keeps it
    // The walker notices the departure on the player's next tick, when the walk stops and the
    // movement is switched off with it.
    tick();
    EXPECT_FALSE(user->isFollowing());
    EXPECT_EQ(user->getMovement()->active, 0);
}

// ---- Gathering, labels and the place marker

TEST_F(UserTest, GatherRunsOutOrIsBrokenByAMove) {
    quorvel::InteractMetiral* herb = keep(quorvel::InteractMetiral::create());
    herb->setValue(0.5f);
    herb->setTextA("picking");
    user->setTarget(herb);
    user->startGather(herb);
    EXPECT_EQ(user->getGatherText(), "picking");
    EXPECT_FLOAT_EQ(user->getGatherTimer(), 0.5f);
    // The timer of 0.5 s takes ten ticks, and two more allow for rounding.
    tick(12);
    EXPECT_TRUE(user->isGatherDone());
    // Finishing clears the target, so the same node could be selected again.
    EXPECT_EQ(user->getTarget(), nullptr);

    // A second start resets the done mark from the first one.
    user->startGather(herb);
    EXPECT_FALSE(user->isGatherDone());
    tick(2);
    user->moveByAngle(3, 1, 0.0f);
    tick();
    EXPECT_FLOAT_EQ(user->getGatherTimer(), 0.0f);
    // Both endings leave the timer at 0. Only the done mark tells a finished gathering from a
    // broken one.
    EXPECT_FALSE(user->isGatherDone());
    EXPECT_EQ(user->getMovement()->active, 0);
    // No cast, charge or gather timer ran when the skill was cancelled.
    EXPECT_TRUE(ofType(0x9113).empty());
}

TEST_F(UserTest, StatusLabelSitsAboveTheHeadOrTheHorse) {
    struct Case {
        bool mounted;
        uint8_t ridingAllowed;
        float y;
    };
    // The label sits at -130 for a player on foot. On a horse it moves up by the horse's height of
    // 20 and goes to -20 - 138 = -158. A mount on a map that does not allow riding counts as being
    // on foot.
    for (const Case& c : {Case{false, 1, -130}, Case{true, 1, -20 - 138}, Case{true, 0, -130}}) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).ridingAllowed = c.ridingAllowed;
        user->setHorseValues(c.mounted ? 9 : 0, 20);
        if (c.mounted) user->setMountedHorse(9);
        user->showStatusLabel(1, 2);
        sg2d::SGNode* label = user->getChildByTag(User::kStatusLabelTag);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getPositionY(), c.y) << c.mounted << int(c.ridingAllowed);
        user->showStatusLabel(1, 1);  // made once
        EXPECT_EQ(user->getChildByTag(User::kStatusLabelTag), label);
        // Two zeros remove the label, so the next case starts without one and its position is
        // worked out anew.
        user->showStatusLabel(0, 0);
        EXPECT_EQ(user->getChildByTag(User::kStatusLabelTag), nullptr);
    }
}

TEST_F(UserTest, PlaceMarkerGoesSomeTimeAfterThePlayerLeftIt) {
    user->setPlaceMarker(sg2d::SGNode::create(), 0.2f);
    // Ten ticks are 0.5 s, more than the marker's 0.2 s, so time spent standing on it does not
    // count.
    tick(10);  // standing on it: it stays
    ASSERT_NE(user->getChildByTag(User::kMarkerTag), nullptr);
    user->moveByAngle(3, 1, 0.0f);
    // After three ticks 0.15 s have passed and the marker is still there. After six it is 0.3 s
    // and it has gone.
    tick(3);
    EXPECT_NE(user->getChildByTag(User::kMarkerTag), nullptr);
    tick(3);
    EXPECT_EQ(user->getChildByTag(User::kMarkerTag), nullptr);
}

// ---- Hand-over with the data store

TEST_F(UserTest, DataStoreHandsOverAndTakesBackTheLivePlayer) {
    quorvel::UserData* d = quorvel::g_userData;
    uint8_t bytes[8] = {4, 0, 0, 0, 0, 0, 0, 3};
    quorvel::UserDataSeed::scene(d).ownUnitId = quorvel::UnitId(bytes);
    quorvel::UserDataSeed::scene(d).mapId = 12;
    quorvel::UserDataSeed::role(d).moveSpeed = 140;
    quorvel::UserDataSeed::role(d).name = "hero";
    quorvel::UserDataSeed::role(d).hp = 80;
    quorvel::UserDataSeed::role(d).maxHp = 100;
    quorvel::UserDataSeed::role(d).soulPoints = 3;
    quorvel::UserDataSeed::role(d).soulMax = 9;
    quorvel::UserDataSeed::role(d).exp = 5;
    quorvel::UserDataSeed::role(d).expMax = 50;
    quorvel::UserDataSeed::role(d).titleText = "second";
    quorvel::UserDataSeed::travel(d).autoRunTask = 8;
    quorvel::UserDataSeed::travel(d).autoRunValue = 6;
    quorvel::UserDataSeed::travel(d).goToMapId = 3;
    quorvel::UserDataSeed::travel(d).goToX = 4;
    quorvel::UserDataSeed::travel(d).goToY = 5;
    for (uint32_t& a : quorvel::UserDataSeed::role(d).appearance) a = 77;

    User* u = keep(User::create());
    d->applyToUser(u);
    // The id moves to the player and is not shared: the store gives it up, so there is a single
    // owner afterwards.
    EXPECT_EQ(d->getOwnUnitId(), nullptr);
    ASSERT_NE(u->getUnitId(), nullptr);
    EXPECT_EQ(u->getUnitId()->getBytes()[0], 4);
    EXPECT_EQ(u->getMapId(), 12);
    EXPECT_EQ(u->getSpeed(), 140);
    EXPECT_EQ(u->getName(), "hero");
    // The bar is the same object on both sides, so cooldowns and slots need no copying back.
    EXPECT_EQ(u->getQuickSlots(), d->getQuickSlots());
    EXPECT_EQ(u->getSoulMax(), 9);
    EXPECT_EQ(u->getAutoRunValue(), 6);
    EXPECT_EQ(u->getGoToMapId(), 3);
    // The travel data is taken over once. Clearing it keeps the next hand-over from starting the
    // same task again.
    EXPECT_EQ(d->travel().autoRunTask, 0);

    u->setHp(60);
    u->setExp(9);
    u->setWeaponValue(2);
    int32_t look[quorvel::Player::kPartCount];
    // Each part gets a different value, so two parts swapped on the way back would show.
    for (int i = 0; i < quorvel::Player::kPartCount; ++i) look[i] = 100 + i;
    u->setAppearanceAll(look);
    d->saveFromUser(u);
    EXPECT_EQ(d->role().hp, 60);
    EXPECT_EQ(d->role().exp, 9u);
    EXPECT_EQ(d->role().weaponValue, 2);
    // The title was not touched on the player and has to survive the way there and back.
    EXPECT_EQ(d->role().titleText, "second");
    for (int i = 0; i < quorvel::UserData::kAppearanceCount; ++i)
        EXPECT_EQ(d->role().appearance[i], i < 18 ? uint32_t(u->getAppearance()[i]) : 0u) << i;
    // The player was given go-to map 3, but with no command running the save stores 0.
    EXPECT_EQ(d->travel().goToMapId, 0);  // no command under way
}

}  // namespace
