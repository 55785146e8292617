/*
 * Drives a Pack through its updates, lookups and listener calls, and checks who owns a record at
 * each step. A record type that counts its destructions shows when the pack frees something, and
 * listeners that log their calls show what was told and in which order. The counter is shared by
 * the whole file and zeroed before each test. Most tests create the pack on the heap and end with
 * release, which also frees the records still stored. Listeners live on the test's stack, so they
 * are taken out before the pack goes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/net/Pack.h"
#include "game/net/PackListener.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"

using namespace quorvel;

namespace {

// A record that counts its destruction.
int g_destroyed = 0;
class CountedPackRecord : public PropItemDisplay {
public:
    // The slot comes in signed and is stored unsigned, so -1 is held as 65535 and has to be cast
    // back before comparing.
    CountedPackRecord(int16_t s, uint32_t templ, uint16_t n = 1) : PropItemDisplay(true) {
        slot = uint16_t(s);
        templateId = templ;
        count = n;
    }
    // The base destructor is virtual, so the count also rises when the pack frees a record through
    // a PropItemDisplay pointer.
    ~CountedPackRecord() override { ++g_destroyed; }
};

// The slot is copied during the call because the record may be destroyed right after it. The item
// pointer is kept for comparing identity and should not be followed later.
struct Heard {
    uint8_t op;
    PropItemDisplay* item;
    uint16_t slot;
    uint8_t kind;
};

// Several listeners can share one order vector, which then shows the sequence in which they were
// told. With a null order only the listener's own log is kept.
class RecordingListener : public PackListener {
public:
    explicit RecordingListener(std::vector<std::string>* order = nullptr, std::string name = "")
        : m_order(order), m_name(std::move(name)) {}
    void onPackChanged(uint8_t op, PropItemDisplay* item, uint8_t kind) override {
        // Reading the slot here needs a live record, so the pack may destroy a removed record only
        // after its listeners have been told.
        heard.push_back(Heard{op, item, item->slot, kind});
        if (m_order != nullptr) {
            m_order->push_back(m_name);
        }
    }
    std::vector<Heard> heard;

private:
    std::vector<std::string>* m_order;
    std::string m_name;
};

class PackTest : public ::testing::Test {
protected:
    void SetUp() override { g_destroyed = 0; }
};

// The first record goes in before the listener is added, so the single call heard belongs to the
// replacement. It is told as one op 0 with the new record, not as a removal followed by an
// addition.
TEST_F(PackTest, UpdateZeroOnAHeldSlotReplacesAndNotifiesOnce) {
    Pack* pack = new Pack(20, 1);
    RecordingListener listener;
    pack->update(Pack::kOpAdd, new CountedPackRecord(5, 100));
    pack->addListener(&listener);
    auto* fresh = new CountedPackRecord(5, 200);
    pack->update(Pack::kOpAdd, fresh);
    EXPECT_EQ(g_destroyed, 1) << "the old record is destroyed";
    EXPECT_EQ(pack->getItem(5), fresh);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].op, 0);
    EXPECT_EQ(listener.heard[0].item, fresh);
    EXPECT_EQ(listener.heard[0].kind, 1);
    pack->removeListener(&listener);
    pack->release();
    // The second destruction is the fresh record, freed with the pack.
    EXPECT_EQ(g_destroyed, 2);
}

// For a removal the record passed in only names the slot. The pack takes it over and destroys it
// even when that slot holds nothing, and listeners are still told.
TEST_F(PackTest, UpdateOneOnAnEmptySlotNotifiesAndDestroysTheRecordPassed) {
    Pack* pack = new Pack(20, 2);
    RecordingListener listener;
    pack->addListener(&listener);
    pack->update(Pack::kOpRemove, new CountedPackRecord(3, 100));
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].op, 1);
    EXPECT_EQ(listener.heard[0].slot, 3);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(pack->getItemCount(), 0u);
    pack->removeListener(&listener);
    pack->release();
}

// Two records die in one removal: the stored one and the one that named its slot. The caller must
// not touch either afterwards.
TEST_F(PackTest, UpdateOneRemovesTheHeldRecordAndTheNamingOne) {
    Pack* pack = new Pack(20, 1);
    auto* held = new CountedPackRecord(3, 100);
    pack->update(Pack::kOpAdd, held);
    pack->update(Pack::kOpRemove, new CountedPackRecord(3, 100));
    EXPECT_EQ(g_destroyed, 2);
    EXPECT_EQ(pack->getItem(3), nullptr);
    // The stored record itself naming its slot is freed once, not twice.
    auto* again = new CountedPackRecord(4, 100);
    pack->update(Pack::kOpAdd, again);
    pack->update(Pack::kOpRemove, again);
    EXPECT_EQ(g_destroyed, 3);
    pack->release();
}

// An op the pack does not know leaves the slots as they were, yet the listeners hear it.
TEST_F(PackTest, OtherOpsChangeNothingButAreTold) {
    Pack* pack = new Pack(20, 0);
    RecordingListener listener;
    pack->addListener(&listener);
    auto* record = new CountedPackRecord(1, 100);
    pack->update(7, record);
    EXPECT_EQ(pack->getItemCount(), 0u);
    EXPECT_EQ(listener.heard.size(), 1u);
    pack->removeListener(&listener);
    // The pack did not take this record over, so the test still has to release it.
    record->release();
    pack->release();
}

// The second add of b neither doubles it nor moves it behind a, and one removal takes it out
// completely. That leaves only a to hear the second update, giving b, a, a.
TEST_F(PackTest, AListenerAddedTwiceHearsOnceAndListenersAreToldInOrder) {
    Pack* pack = new Pack(20, 1);
    std::vector<std::string> order;
    RecordingListener a(&order, "a");
    RecordingListener b(&order, "b");
    pack->addListener(&b);
    pack->addListener(&a);
    pack->addListener(&b);
    pack->update(Pack::kOpAdd, new CountedPackRecord(0, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    pack->removeListener(&b);
    pack->update(Pack::kOpReplace, new CountedPackRecord(0, 2));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "a"}));
    pack->removeListener(&a);
    pack->release();
}

// Three stacks share template 77 and are inserted with the highest slot first, so a lookup going
// by insertion order would return slot 9 instead of 2.
TEST_F(PackTest, LookupsByTemplateCountUnitIdAndName) {
    Pack* pack = new Pack(20, 1);
    pack->update(Pack::kOpAdd, new CountedPackRecord(9, 77, 7));
    pack->update(Pack::kOpAdd, new CountedPackRecord(2, 77, 20));
    pack->update(Pack::kOpAdd, new CountedPackRecord(4, 77, 20));
    auto* named = new CountedPackRecord(6, 88, 1);
    named->name = "Elixir";
    uint8_t idBytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    named->unitId.reset(new UnitId(idBytes));
    pack->update(Pack::kOpAdd, named);

    // The stack sizes are summed, 7 + 20 + 20 = 47, rather than the stacks counted.
    EXPECT_EQ(pack->countByTemplateId(77), 47u);
    EXPECT_EQ(pack->countByTemplateId(5), 0u);
    ASSERT_NE(pack->findItemByTemplateId(77), nullptr);
    EXPECT_EQ(pack->findItemByTemplateId(77)->slot, 2) << "the lowest slot";
    EXPECT_EQ(pack->findItemByTemplateIdAndCount(77, 7)->slot, 9);
    // The count has to match exactly; stacks of 20 do not satisfy a search for 8.
    EXPECT_EQ(pack->findItemByTemplateIdAndCount(77, 8), nullptr);
    EXPECT_EQ(pack->findItemByUnitId(UnitId(idBytes)), named);
    // A default id finds nothing, although three of the stored records were given no unit id.
    EXPECT_EQ(pack->findItemByUnitId(UnitId()), nullptr);
    EXPECT_EQ(pack->findItemByName("Elixir"), named);
    EXPECT_EQ(pack->findItemByName("elixir"), nullptr);
    EXPECT_EQ(pack->getLastItem()->slot, 9);
    EXPECT_EQ(pack->getItem(3), nullptr);

    // The copied map does not keep the records alive: release still destroys all four, so its
    // pointers must not be used after that.
    std::map<int16_t, PropItemDisplay*> copy;
    pack->copySlotMap(copy);
    EXPECT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[6], named);
    pack->release();
    EXPECT_EQ(g_destroyed, 4);
}

// Both kind codes are one above the constructor's second argument: 2 gives 3 and 0 gives 1. The
// last item of an empty pack is null.
TEST_F(PackTest, KindCodesAndFields) {
    Pack fashion(80, 2);
    Pack worn(20, 0);
    EXPECT_EQ(fashion.getKindCode(), 3);
    EXPECT_EQ(worn.getKindCode(), 1);
    EXPECT_EQ(worn.getSize(), 20);
    worn.setSize(24);
    worn.setId(1234);
    worn.setName("Weapons");
    EXPECT_EQ(worn.getSize(), 24);
    EXPECT_EQ(worn.getId(), 1234u);
    EXPECT_EQ(worn.getName(), "Weapons");
    EXPECT_FALSE(worn.isUserBag());
    worn.markAsUserBag();
    EXPECT_TRUE(worn.isUserBag());
    EXPECT_EQ(worn.getLastItem(), nullptr);
}

TEST_F(PackTest, ClearNotifiesInAscendingSlotOrderAndEmpties) {
    Pack* pack = new Pack(20, 1);
    pack->update(Pack::kOpAdd, new CountedPackRecord(12, 1));
    // Slot -1 has to come first. Ordered by its unsigned form, 65535, it would come last.
    pack->update(Pack::kOpAdd, new CountedPackRecord(-1, 1));
    pack->update(Pack::kOpAdd, new CountedPackRecord(3, 1));
    RecordingListener listener;
    pack->addListener(&listener);
    pack->clear();
    ASSERT_EQ(listener.heard.size(), 3u);
    // Slots are signed 16-bit keys.
    EXPECT_EQ(int16_t(listener.heard[0].slot), -1);
    EXPECT_EQ(listener.heard[1].slot, 3);
    EXPECT_EQ(listener.heard[2].slot, 12);
    for (const Heard& h : listener.heard) {
        EXPECT_EQ(h.op, 1);
    }
    EXPECT_EQ(pack->getItemCount(), 0u);
    EXPECT_EQ(g_destroyed, 3);
    pack->removeListener(&listener);
    pack->release();
}

// New marks sit on the records themselves, so setting one directly on a stored record is enough
// for the pack to report it.
TEST_F(PackTest, NewMarksAndDetails) {
    Pack* pack = new Pack(20, 1);
    auto* record = new CountedPackRecord(1, 1);
    pack->update(Pack::kOpAdd, record);
    EXPECT_FALSE(pack->hasNewItem());
    record->newMark = 1;
    EXPECT_TRUE(pack->hasNewItem());
    pack->clearNewMarks();
    EXPECT_FALSE(pack->hasNewItem());

    auto* detail = new PropItemDetailInfoReponse();
    pack->setItemDetail(1, detail);
    // This call must not retain the detail, or the count checked below would be 3 instead of 2.
    pack->setItemDetail(2, detail);  // empty slot: nothing
    EXPECT_EQ(record->getDetail(), detail);
    EXPECT_EQ(detail->retainCount(), 2u);
    // A null detail clears the slot's detail and drops the record's reference, which leaves the
    // one held by the test.
    pack->setItemDetail(1, nullptr);
    EXPECT_EQ(detail->retainCount(), 1u);
    detail->release();

    pack->removeItem(5);  // empty: nothing
    pack->removeItem(1);
    EXPECT_EQ(g_destroyed, 1);
    pack->release();
}

// Storing the same pointer again must not free the old record before keeping the new one, as they
// are one object. The single destruction at the end also shows that no extra reference was left
// behind.
TEST_F(PackTest, StoringTheHeldRecordAgainKeepsIt) {
    Pack* pack = new Pack(20, 1);
    auto* record = new CountedPackRecord(1, 1);
    pack->setItem(1, record);
    pack->setItem(1, record);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(pack->getItem(1), record);
    pack->release();
    EXPECT_EQ(g_destroyed, 1);
}

// A listener that takes itself out while it is told.
class LeavingListener : public PackListener {
public:
    // The pack pointer is borrowed; the listener takes no reference to it.
    explicit LeavingListener(Pack* pack) : m_pack(pack) {}
    void onPackChanged(uint8_t, PropItemDisplay*, uint8_t) override {
        ++calls;
        m_pack->removeListener(this);
    }
    int calls = 0;

private:
    Pack* m_pack;
};

// The leaving listener is first in line, so the list changes while the pack is still telling it.
// The one behind must not be skipped by that: it hears both updates, while the leaver hears only
// the first.
TEST_F(PackTest, AListenerMayLeaveWhileItIsTold) {
    Pack* pack = new Pack(20, 1);
    LeavingListener leaving(pack);
    RecordingListener after;
    pack->addListener(&leaving);
    pack->addListener(&after);
    pack->update(Pack::kOpAdd, new CountedPackRecord(1, 1));
    pack->update(Pack::kOpAdd, new CountedPackRecord(2, 1));
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(after.heard.size(), 2u);
    pack->removeListener(&after);
    pack->release();
}

}  // namespace
