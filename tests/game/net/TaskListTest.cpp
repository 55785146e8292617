/*
 * Builds mission lists, change batches and mission details byte by byte, decodes them and checks
 * the fields, the order of the list and who holds each record. MissionFields describes one record,
 * mission() writes it, and readList() and readChanges() decode a counted body and check that
 * nothing is left over. Tests of changes decode a list, decode a batch, pass it to applyChanges
 * and look at the list again. Records are reference counted, and several tests drop the batch
 * first to show that the list stands without it. The detail tests share detailBody(), whose flag
 * picks one of two wire orders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionChangeNotifyData.h"
#include "game/net/MissionRewardProp.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TaskListMissionCanGetDetailResponse.h"
#include "game/net/TaskListMissionCon.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/net/UnitId.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// The defaults give the shortest record: no conditions, no target. A test sets just what it is
// about.
struct MissionFields {
    uint32_t id = 1;
    uint8_t s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    std::string name = "M";
    std::vector<std::pair<std::string, uint8_t>> first;
    std::vector<std::pair<std::string, uint8_t>> second;
    uint8_t s5 = 0;
    bool target = false;
    // Written only inside the target block, so it has no effect unless target is set too.
    bool position = false;
    uint16_t closing = 0;
};

// Appends one record and returns the same body. Callers can write a leading byte in the argument,
// as in mission(b.u8(1), f), and it lands in front of the record.
Body& mission(Body& b, const MissionFields& f) {
    b.u32(f.id).u8(f.s1).u8(f.s2).u8(f.s3).u8(f.s4).str(f.name);
    // Each condition list has a one-byte count, and each condition is a text and a done byte.
    b.u8(uint32_t(f.first.size()));
    for (auto& c : f.first) {
        b.str(c.first).u8(c.second);
    }
    b.u8(uint32_t(f.second.size()));
    for (auto& c : f.second) {
        b.str(c.first).u8(c.second);
    }
    b.u8(f.s5);
    b.u8(f.target ? 1 : 0);
    // Optional parts are nested: the target's fields follow only a 1, and inside them the position
    // follows only another 1. Without a target the closing number comes straight after the 0.
    if (f.target) {
        b.u32(77).u8(3).str("Elder").u8(f.position ? 1 : 0);
        if (f.position) {
            b.u8(12).u8(34).u32(1001);
        }
    }
    return b.u16(f.closing);
}

// The record gets one first condition, "Kill", whose done byte is set by done. A test that wants
// no conditions has to clear first itself.
MissionFields fields(uint32_t id, uint8_t s1, uint8_t s2, uint8_t s3, uint8_t s4, bool done = false) {
    MissionFields f;
    f.id = id;
    f.s1 = s1;
    f.s2 = s2;
    f.s3 = s3;
    f.s4 = s4;
    f.first = {{"Kill", uint8_t(done ? 1 : 0)}};
    return f;
}

ReplyHolder<TaskListNotifify> readList(const std::vector<MissionFields>& missions) {
    Body b;
    // The list's count is a u16, unlike the one-byte counts inside a mission.
    b.u16(uint32_t(missions.size()));
    for (auto& f : missions) {
        mission(b, f);
    }
    nettest::PacketPtr packet = nettest::reply(0x271b, b);
    auto list = decodeReply<TaskListNotifify>(packet.get(), TaskListNotifify::kTypeField);
    // A fatal ASSERT cannot be used in a function that returns a value. The failure is recorded
    // here, and callers assert on the returned holder before they use it.
    EXPECT_NE(list, nullptr);
    if (list != nullptr) {
        EXPECT_EQ(packet->remaining(), 0u);
    }
    return list;
}

// Takes a finished body, count included, because what follows each op byte differs from change to
// change.
ReplyHolder<MissionChangeNotify> readChanges(const Body& b) {
    nettest::PacketPtr packet = nettest::reply(0x271c, b);
    auto changes = decodeReply<MissionChangeNotify>(packet.get(), MissionChangeNotify::kTypeField);
    EXPECT_NE(changes, nullptr);
    if (changes != nullptr) {
        EXPECT_EQ(packet->remaining(), 0u);
    }
    return changes;
}

// Keeps the held order, so comparing the result checks both which missions are held and how they
// are sorted.
std::vector<uint32_t> ids(const TaskListNotifify& list) {
    std::vector<uint32_t> out;
    for (auto* m : list.getMissions()) {
        out.push_back(m->missionId);
    }
    return out;
}

TEST(TaskListNotifyMission, ReadsEveryFieldWithTargetAndPosition) {
    // The states, counts and numbers are chosen to differ, so two neighbouring fields read in the
    // wrong order cannot cancel out.
    MissionFields f = fields(42, 1, 2, 3, 4, true);
    f.name = "Wolves";
    f.second = {{"Talk", 0}, {"Bring", 1}};
    f.s5 = 9;
    f.target = f.position = true;
    f.closing = 0xBEEF;
    Body b;
    mission(b, f);
    nettest::PacketPtr packet = nettest::reply(0x271b, b);
    auto* m = new TaskListNotifyMission();
    m->read(packet.get());
    ASSERT_TRUE(packet->isValid());
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(m->missionId, 42u);
    EXPECT_EQ(m->firstState, 1);
    EXPECT_EQ(m->secondState, 2);
    EXPECT_EQ(m->thirdState, 3);
    EXPECT_EQ(m->fourthState, 4);
    EXPECT_EQ(m->name, "Wolves");
    ASSERT_EQ(m->getFirstConditions().size(), 1u);
    EXPECT_EQ(m->getFirstConditions()[0]->text, "Kill");
    // Not a field of its own on the wire: it follows from the done byte of "Kill", which is 1
    // here.
    EXPECT_TRUE(m->firstConditionDone);
    ASSERT_EQ(m->getSecondConditions().size(), 2u);
    EXPECT_EQ(m->getSecondConditions()[1]->text, "Bring");
    EXPECT_EQ(m->fifthState, 9);
    EXPECT_EQ(m->target.hasTarget, 1);
    EXPECT_EQ(m->target.targetId, 77u);
    EXPECT_EQ(m->target.targetName, "Elder");
    EXPECT_EQ(m->target.positionX, 12);
    EXPECT_EQ(m->target.positionY, 34);
    EXPECT_EQ(m->target.mapId, 1001u);
    EXPECT_EQ(m->closingNumber, 0xBEEF);
    // The record is reference counted, so it is given up with release() and not with delete.
    m->release();
}

TEST(TaskListNotifyMission, TargetWithoutPositionAndNoTargetLeaveTheRestZero) {
    for (bool target : {false, true}) {
        MissionFields f = fields(5, 0, 0, 0, 0);
        // With no first condition at all, firstConditionDone must stay false: an empty list does
        // not count as done.
        f.first.clear();
        f.target = target;
        f.closing = 7;
        Body b;
        mission(b, f);
        nettest::PacketPtr packet = nettest::reply(0x271b, b);
        auto* m = new TaskListNotifyMission();
        m->read(packet.get());
        EXPECT_TRUE(packet->isValid());
        EXPECT_EQ(packet->remaining(), 0u);
        EXPECT_FALSE(m->firstConditionDone);
        EXPECT_EQ(m->target.hasTarget, target ? 1 : 0);
        EXPECT_EQ(m->target.targetName, target ? "Elder" : "");
        EXPECT_EQ(m->target.mapId, 0u);
        // The closing number is the last field, so 7 shows that the shorter forms were skipped
        // over correctly in both runs.
        EXPECT_EQ(m->closingNumber, 7);
        m->release();
    }
}

TEST(TaskListNotifify, WholeListReplacesTheHeldMissions) {
    auto list = readList({fields(1, 0, 0, 0, 0), fields(2, 0, 0, 0, 0)});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 2);
    EXPECT_EQ(ids(*list), (std::vector<uint32_t>{1, 2}));
    Body b;
    b.u16(1);
    mission(b, fields(3, 0, 0, 0, 0));
    nettest::PacketPtr packet = nettest::reply(0x271b, b);
    // Decodes into the same object a second time. The result must be 3 alone, not 1, 2, 3.
    ASSERT_TRUE(list->decode(packet.get()));
    EXPECT_EQ(ids(*list), (std::vector<uint32_t>{3}));
}

TEST(TaskListNotifify, DamagedListFailsAndHoldsNothing) {
    Body b;
    b.u16(2);
    mission(b, fields(1, 0, 0, 0, 0));
    mission(b, fields(2, 0, 0, 0, 0));
    // A cut of 1 splits the count and 2 leaves a count with no record. Both records have the same
    // length, so half the body ends one byte short of the first one. The last cut holds a whole
    // first record, which must not be kept either.
    for (size_t cut : {size_t(1), size_t(2), b.size() / 2, b.size() - 1}) {
        nettest::PacketPtr packet = nettest::reply(0x271b, b.prefix(cut));
        ReplyHolder<TaskListNotifify> list(new TaskListNotifify());
        // Calls decode on a list the test owns, because decodeReply returns null on failure and
        // would leave nothing to inspect.
        EXPECT_FALSE(list->decode(packet.get())) << cut;
        EXPECT_TRUE(list->getMissions().empty()) << cut;
    }
    Body huge;
    // The count claims 65535 missions where one follows.
    huge.u16(0xFFFF);
    mission(huge, fields(1, 0, 0, 0, 0));
    nettest::PacketPtr packet = nettest::reply(0x271b, huge);
    EXPECT_EQ(decodeReply<TaskListNotifify>(packet.get(), TaskListNotifify::kTypeField), nullptr);
}

TEST(MissionChangeNotify, RemovalCarriesOnlyTheIdAndOneByte) {
    Body b;
    // Op 2 is followed by an id and one byte; the op 1 after it is followed by a whole mission.
    // Reading a mission for the removal would run into the second change.
    b.u16(2).u8(2).u32(9).u8(0x33);
    mission(b.u8(1), fields(10, 0, 0, 0, 0));
    auto changes = readChanges(b);
    ASSERT_NE(changes, nullptr);
    ASSERT_EQ(changes->getChanges().size(), 2u);
    const MissionChangeNotifyData* removal = changes->getChanges()[0];
    EXPECT_EQ(removal->op, 2);
    EXPECT_EQ(removal->extra, 0x33);
    // A removal still makes a mission object, with only its id filled in, so code that walks the
    // changes finds the id in the same place for each op.
    ASSERT_NE(removal->getMission(), nullptr);
    EXPECT_EQ(removal->getMission()->missionId, 9u);
    EXPECT_TRUE(removal->getMission()->name.empty());
    const MissionChangeNotifyData* update = changes->getChanges()[1];
    EXPECT_EQ(update->op, 1);
    // This byte exists on the wire only for a removal, so it stays 0 here.
    EXPECT_EQ(update->extra, 0);
    EXPECT_EQ(update->getMission()->missionId, 10u);
}

TEST(MissionChangeNotify, EmptyAndDamagedBatches) {
    Body none;
    none.u16(0);
    // A count of 0 is a valid message: the decode gives an object with no changes, not null.
    auto changes = readChanges(none);
    ASSERT_NE(changes, nullptr);
    EXPECT_TRUE(changes->getChanges().empty());
    changes.reset();

    Body cut;
    // The count says 3 but two changes follow, so no length of this body can satisfy it.
    cut.u16(3).u8(2).u32(9).u8(0);
    mission(cut.u8(0), fields(4, 0, 0, 0, 0));
    // Length 3 is the count and one op byte. At 11 the first change, 6 bytes long, is complete,
    // and the batch must still fail as a whole.
    for (size_t n = 3; n < cut.size(); n += 4) {
        nettest::PacketPtr packet = nettest::reply(0x271c, cut.prefix(n));
        EXPECT_EQ(decodeReply<MissionChangeNotify>(packet.get(), MissionChangeNotify::kTypeField), nullptr) << n;
    }
}

TEST(TaskListNotifify, AddThenRemoveInOneBatchLeavesTheListWithoutIt) {
    auto list = readList({fields(1, 0, 0, 0, 0)});
    ASSERT_NE(list, nullptr);
    Body b;
    b.u16(2);
    // The changes work in wire order: 50 is added first, so the removal after it has something to
    // find. Taking removals first would leave 50 in the list.
    mission(b.u8(0), fields(50, 0, 0, 0, 0));
    b.u8(2).u32(50).u8(0);
    auto changes = readChanges(b);
    ASSERT_NE(changes, nullptr);
    list->applyChanges(changes.get());
    EXPECT_EQ(ids(*list), (std::vector<uint32_t>{1}));
    EXPECT_EQ(list->findMission(50), nullptr);
}

TEST(TaskListNotifify, AddedMissionIsSharedWithTheChangeAndOutlivesIt) {
    auto list = readList({});
    ASSERT_NE(list, nullptr);
    Body b;
    b.u16(1);
    MissionFields f = fields(8, 0, 0, 0, 0);
    f.name = "Kept";
    mission(b.u8(0), f);
    auto changes = readChanges(b);
    ASSERT_NE(changes, nullptr);
    list->applyChanges(changes.get());
    TaskListNotifyMission* added = list->findMission(8);
    ASSERT_NE(added, nullptr);
    // The list takes the very object from the change and not a copy. The list and the change hold
    // one reference each, hence the count of 2.
    EXPECT_EQ(added, changes->getChanges()[0]->getMission());
    EXPECT_EQ(added->retainCount(), 2u);
    EXPECT_EQ(list->contains(added), 1);
    // Dropping the batch releases its reference. The list's own keeps the record alive, so the
    // pointer may still be used below.
    changes.reset();
    EXPECT_EQ(added->retainCount(), 1u);
    EXPECT_EQ(added->name, "Kept");
}

TEST(TaskListNotifify, UpdateCopiesEveryValueIntoTheHeldRecord) {
    auto list = readList({fields(3, 0, 0, 0, 0)});
    ASSERT_NE(list, nullptr);
    // Kept to show that an update writes into the held record and does not swap it for another, so
    // pointers to it stay good.
    TaskListNotifyMission* held = list->findMission(3);
    ASSERT_NE(held, nullptr);
    MissionFields f = fields(3, 1, 2, 3, 0, true);
    f.name = "Changed";
    f.second = {{"More", 0}};
    f.s5 = 6;
    f.target = f.position = true;
    f.closing = 99;
    Body b;
    b.u16(1);
    mission(b.u8(1), f);
    auto changes = readChanges(b);
    ASSERT_NE(changes, nullptr);
    list->applyChanges(changes.get());
    // The batch goes before the checks, so the name and conditions must be held by the record
    // itself.
    changes.reset();
    ASSERT_EQ(list->findMission(3), held);
    EXPECT_EQ(held->firstState, 1);
    EXPECT_EQ(held->secondState, 2);
    EXPECT_EQ(held->thirdState, 3);
    EXPECT_EQ(held->fifthState, 6);
    EXPECT_EQ(held->name, "Changed");
    EXPECT_TRUE(held->firstConditionDone);
    ASSERT_EQ(held->getSecondConditions().size(), 1u);
    EXPECT_EQ(held->getSecondConditions()[0]->text, "More");
    EXPECT_EQ(held->target.mapId, 1001u);
    EXPECT_EQ(held->closingNumber, 99);
}

TEST(TaskListNotifify, MatchRuleSkipsClosedMissionsButFindMissionDoesNot) {
    // id 7 twice: first closed elsewhere (second state 4, first state 0), then open
    auto list = readList({fields(7, 0, 4, 0, 0), fields(7, 0, 0, 1, 0), fields(9, 1, 5, 0, 1)});
    ASSERT_NE(list, nullptr);
    // The list has two records with id 7 in wire order, so the first one is the closed one.
    TaskListNotifyMission* closed = list->getMissions()[0];
    EXPECT_EQ(list->findMission(7), closed);
    EXPECT_EQ(list->findMissionPosition(7), list->getMissions().begin());
    // A missing id gives the list's end(), which must be compared before it is dereferenced.
    EXPECT_EQ(list->findMissionPosition(1234), list->end());
    EXPECT_NE(list->findOpenMission(), closed);
    EXPECT_EQ(list->findOpenMission()->thirdState, 1);
    // removal of 7 takes the open one; the closed one stays
    Body b;
    b.u16(1).u8(2).u32(7).u8(0);
    auto changes = readChanges(b);
    ASSERT_NE(changes, nullptr);
    list->applyChanges(changes.get());
    changes.reset();
    EXPECT_EQ(list->findMission(7), closed);
    EXPECT_EQ(list->contains(closed), 1);
    // What remains is the closed 7 and mission 9 with first state 1; neither counts as open.
    EXPECT_EQ(list->findOpenMission(), nullptr);
    // second state 5 with first state 1 still matches
    Body r;
    r.u16(1).u8(2).u32(9).u8(0);
    changes = readChanges(r);
    ASSERT_NE(changes, nullptr);
    list->applyChanges(changes.get());
    changes.reset();
    EXPECT_EQ(list->findMission(9), nullptr);
    EXPECT_EQ(list->getMissions().size(), 1u);
}

TEST(TaskListNotifify, ChangesForUnknownIdsAndUnknownOpsDoNothing) {
    auto list = readList({fields(1, 0, 0, 0, 0)});
    ASSERT_NE(list, nullptr);
    Body b;
    // Removes an id that is not held, updates one that is not held, which must not add it, and
    // sends op 7 for mission 1, which is held.
    b.u16(3).u8(2).u32(55).u8(0);
    mission(b.u8(1), fields(56, 1, 1, 1, 1));
    // Op 7 carries a whole mission like ops 0 and 1. readChanges() checks that all bytes are used,
    // so an unknown op must still be read to its end.
    mission(b.u8(7), fields(1, 1, 1, 1, 1));
    auto changes = readChanges(b);
    ASSERT_NE(changes, nullptr);
    list->applyChanges(changes.get());
    changes.reset();
    ASSERT_EQ(ids(*list), (std::vector<uint32_t>{1}));
    // The change carried first state 1; the 0 shows that the unknown op did not act as an update.
    EXPECT_EQ(list->getMissions()[0]->firstState, 0);
}

TEST(TaskListNotifify, BatchSortsByFourthStateThenDoneConditionThenStates) {
    auto list = readList({fields(1, 0, 0, 0, 1, true),   // fourth 1
                                       fields(2, 0, 0, 0, 0, false),  // fourth 0, not done
                                       fields(3, 0, 0, 0, 0, true)});  // fourth 0, done
    ASSERT_NE(list, nullptr);
    Body b;
    b.u16(3);
    mission(b.u8(0), fields(4, 1, 0, 0, 0, false));  // first state larger: before 2
    mission(b.u8(0), fields(5, 0, 0, 2, 0, false));  // third state larger: after 2
    mission(b.u8(0), fields(6, 0, 1, 0, 0, false));  // second state larger: after 2 and 5
    auto changes = readChanges(b);
    ASSERT_NE(changes, nullptr);
    list->applyChanges(changes.get());
    changes.reset();
    // Mission 1 is last because its fourth state is 1. Of the rest, 3 leads as the one that is
    // done, then 4 with the larger first state. Missions 2, 5 and 6 have second and third states
    // 0/0, 0/2 and 1/0, so the second is compared before the third and smaller values come first.
    EXPECT_EQ(ids(*list), (std::vector<uint32_t>{3, 4, 2, 5, 6, 1}));
    // Not simply the front record, which is 3: mission 4 is the one here with first state 1.
    EXPECT_EQ(list->findPreferredMission()->missionId, 4u);
}

TEST(TaskListNotifify, FindersOnAnEmptyOrUnmatchedList) {
    // Mission 1 has first state 1 but also fourth state 1, and mission 2 has first state 2.
    // Neither is preferred and neither is open.
    auto list = readList({fields(1, 1, 0, 0, 1), fields(2, 2, 0, 0, 0)});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->findPreferredMission(), nullptr);
    EXPECT_EQ(list->findOpenMission(), nullptr);
    auto* other = new TaskListNotifyMission();
    other->missionId = 1;
    // The new record has the same id as a held one, yet the answer is 0: contains() looks for the
    // object and not for the id.
    EXPECT_EQ(list->contains(other), 0);
    other->release();
    // A null batch is accepted and leaves the list as it was.
    list->applyChanges(nullptr);
    EXPECT_EQ(list->getMissions().size(), 2u);
}

// Detail bodies --------------------------------------------------------------

Body& reward(Body& b, uint64_t id, const std::string& name) {
    // The three single bytes are 1, 2 and 3, so a test can tell which of them a field was read
    // from.
    return b.id(id).u16(300).u8(1).str(name).u16(5).u8(2).u8(3);
}

// Writes the same detail in two wire orders. An accepted mission has a one-byte state and its
// description after the conditions. The other form has a u16 state and the description before the
// text. Only the accepted form ends with two extra bytes.
Body detailBody(bool accepted, int conditions, int rewards) {
    Body b;
    b.u32(0x1234).str("Hunt");
    if (accepted) {
        b.u8(3).str("Go").u8(uint32_t(conditions));
    } else {
        b.u16(0x0102).str("Desc").str("Go").u8(uint32_t(conditions));
    }
    for (int i = 0; i < conditions; ++i) {
        // The done byte alternates, starting with 0 for the first condition.
        b.str("c" + std::to_string(i)).u8(uint32_t(i & 1));
    }
    // The second condition list is empty in both forms, and so is the second reward list further
    // down.
    b.u8(0);
    if (accepted) {
        b.str("Desc");
    }
    for (uint32_t v = 1; v <= 6; ++v) {
        // Six numbers, 11 to 66 in steps of 11, so each position has its own value.
        b.u32(v * 11);
    }
    b.u8(uint32_t(rewards));
    for (int i = 0; i < rewards; ++i) {
        // The id has 7 in its highest byte and 0x10 + i in its lowest. The first reward's id
        // therefore reads back as type 7 with 0x10 as its first byte.
        reward(b, 0x0700000000000010ull + uint64_t(i), "Gold" + std::to_string(i));
    }
    b.u8(0);
    if (accepted) {
        b.u8(0xAA).u8(0xBB);
    }
    return b;
}

TEST(TaskListMissionDetailResponse, AcceptedMissionReadsItsOrderAndReversesTheTwoBytes) {
    Body b = detailBody(true, 2, 1);
    nettest::PacketPtr packet = nettest::reply(0x2710, b);
    auto d = decodeReply<TaskListMissionDetailResponse>(packet.get(), TaskListMissionDetailResponse::kTypeField);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(d->missionId, 0x1234u);
    EXPECT_EQ(d->name, "Hunt");
    EXPECT_EQ(d->state, 3);
    EXPECT_EQ(d->text, "Go");
    EXPECT_EQ(d->description, "Desc");
    ASSERT_NE(d->firstConditions, nullptr);
    EXPECT_EQ(d->firstConditions->count(), 2u);
    EXPECT_EQ(static_cast<TaskListMissionCon*>(d->firstConditions->objectAtIndex(1))->text, "c1");
    // The array is the only owner of a condition. A count of 2 would mean that the reference from
    // its creation was never given up.
    EXPECT_EQ(d->firstConditions->objectAtIndex(0)->retainCount(), 1u);
    // A count of 0 leaves the pointer null and makes no empty array, so users have to check it
    // before they call count().
    EXPECT_EQ(d->secondConditions, nullptr);
    EXPECT_EQ(d->numbers[0], 11u);
    EXPECT_EQ(d->numbers[5], 66u);
    ASSERT_NE(d->firstRewards, nullptr);
    auto* prop = static_cast<MissionRewardProp*>(d->firstRewards->objectAtIndex(0));
    ASSERT_NE(prop->unitId, nullptr);
    EXPECT_EQ(prop->unitId->getBytes()[0], 0x10);
    EXPECT_EQ(prop->unitId->getType(), 7);
    EXPECT_EQ(prop->templateNumber, 300);
    EXPECT_EQ(prop->itemName, "Gold0");
    EXPECT_EQ(prop->count, 5);
    EXPECT_EQ(prop->thirdByte, 3);
    EXPECT_EQ(d->secondRewards, nullptr);
    // The wire has 0xAA and then 0xBB, so the byte read last goes into firstByte.
    EXPECT_EQ(d->firstByte, 0xBB);
    EXPECT_EQ(d->secondByte, 0xAA);
}

TEST(TaskListMissionDetailResponse, CanGetMissionReadsItsStateAsU16AndItsOwnOrder) {
    Body b = detailBody(false, 1, 2);
    nettest::PacketPtr packet = nettest::reply(0x2709, b);
    auto d = decodeReply<TaskListMissionCanGetDetailResponse>(packet.get(),
                                                               TaskListMissionCanGetDetailResponse::kTypeField);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(d->getType(), 0x2709);
    // Both bytes matter: a state read as one byte would give another number and shift everything
    // after it.
    EXPECT_EQ(d->state, 0x0102);
    EXPECT_EQ(d->description, "Desc");
    EXPECT_EQ(d->text, "Go");
    ASSERT_NE(d->firstRewards, nullptr);
    EXPECT_EQ(d->firstRewards->count(), 2u);
    // This form has no closing bytes, so both fields keep 0.
    EXPECT_EQ(d->firstByte, 0);
    EXPECT_EQ(d->secondByte, 0);
}

TEST(TaskListMissionDetailResponse, NoConditionsOrRewardsMakeNoArrays) {
    for (bool accepted : {true, false}) {
        Body b = detailBody(accepted, 0, 0);
        nettest::PacketPtr packet = nettest::reply(accepted ? 0x2710 : 0x2709, b);
        // One holder of the base type takes either object, so decode called through the base must
        // still follow the wire order of the real type.
        ReplyHolder<TaskListMissionDetailResponse> d(
            accepted ? new TaskListMissionDetailResponse() : new TaskListMissionCanGetDetailResponse());
        ASSERT_TRUE(d->decode(packet.get()));
        EXPECT_EQ(packet->remaining(), 0u);
        EXPECT_EQ(d->firstConditions, nullptr);
        EXPECT_EQ(d->secondConditions, nullptr);
        EXPECT_EQ(d->firstRewards, nullptr);
        EXPECT_EQ(d->secondRewards, nullptr);
    }
}

TEST(TaskListMissionDetailResponse, EveryCutFailsWithoutLeaking) {
    Body b = detailBody(true, 2, 2);
    // Late cuts fall after conditions and rewards have been made, so the decode has to fail with
    // its arrays partly filled as well as at the start.
    for (size_t n = 0; n < b.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0x2710, b.prefix(n));
        EXPECT_EQ(decodeReply<TaskListMissionDetailResponse>(packet.get(), 0x2710), nullptr) << n;
    }
    // The other form needs its own loop: its fields lie at other offsets, and it ends with the
    // second reward count.
    Body c = detailBody(false, 2, 2);
    for (size_t n = 0; n < c.size(); ++n) {
        nettest::PacketPtr packet = nettest::reply(0x2709, c.prefix(n));
        EXPECT_EQ(decodeReply<TaskListMissionCanGetDetailResponse>(packet.get(), 0x2709), nullptr) << n;
    }
}

}  // namespace
