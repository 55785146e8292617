/*
 * Checks how item records and bag replies are read from packet bodies built in the tests. The
 * record tests write chosen fields with itemRecord, read them back through readRecord and compare
 * them, then turn to copies and to the reference counts of an attached detail. The bag tests put a
 * table of header counts and records through decodePack and check the pack, its item count and the
 * bytes left unread. Records are reference counted and so are held by RecordPtr, while a test that
 * looks at the unread bytes has to keep the packet itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;
using nettest::ItemFields;

namespace {

// Calls release() where unique_ptr would use delete, because the record is counted and may only go
// when its last reference is given up.
struct RecordRelease {
    void operator()(PropItemDisplay* r) const { r->release(); }
};
using RecordPtr = std::unique_ptr<PropItemDisplay, RecordRelease>;

// read() reports nothing here; a body that is too short shows up as an invalid packet. Unless keep
// is given, the packet is destroyed on return, so the record handed back must own everything it
// read, its name and unit id included.
RecordPtr readRecord(const Body& body, bool withSlot, nettest::PacketPtr* keep = nullptr) {
    nettest::PacketPtr packet = nettest::reply(0x2503, body);
    RecordPtr record(new PropItemDisplay(withSlot));
    record->read(packet.get());
    EXPECT_TRUE(packet->isValid());
    if (keep != nullptr) {
        *keep = std::move(packet);
    }
    return record;
}

// Every field a value of its own, so a field read into another's place shows.
ItemFields distinctFields() {
    ItemFields f;
    f.slot = 0x0102;
    f.templateId = 0x0A0B0C0D;
    // Ids are written low byte first, so this one goes out as 01 02 up to 08. That is why the
    // first byte is expected to be 0x01 and the type, the last byte, 0x08.
    f.unitId = 0x0807060504030201ull;
    f.count = 20;
    f.name = "Iron sword";
    f.kind = 1;
    f.kindDetail = 11;
    f.quality = 3;
    f.iconId = 0x1234;
    f.carried10 = 0xAAAA;
    f.carried11 = 0xBBBB;
    f.carried12 = 0xCCCCDDDD;
    f.flags = 0x00100800;
    f.carried14 = 0xEEEE;
    // 70000 does not fit in 16 bits; a price read as a 16-bit value would come out as 4464.
    f.unitPrice = 70000;
    f.refineLevel = 9;
    return f;
}

TEST(PropItemDisplay, ReadsEveryFieldInWireOrder) {
    const ItemFields f = distinctFields();
    Body body;
    nettest::itemRecord(body, f, true);
    // The name is the only part of variable length, so the least size is that of a record with an
    // empty name. This check ties the constant, which the bag cases also count with, to what
    // itemRecord writes.
    ASSERT_EQ(body.size(), PropItemDisplay::kLeastWireSizeWithSlot + f.name.size());
    nettest::PacketPtr packet;
    RecordPtr r = readRecord(body, true, &packet);
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r->slot, 0x0102);
    EXPECT_EQ(r->templateId, 0x0A0B0C0Du);
    ASSERT_NE(r->unitId, nullptr);
    EXPECT_EQ(r->unitId->getBytes()[0], 0x01);
    EXPECT_EQ(r->unitId->getType(), 0x08);
    EXPECT_EQ(r->count, 20);
    EXPECT_EQ(r->name, "Iron sword");
    EXPECT_EQ(r->kind, 1);
    EXPECT_EQ(r->kindDetail, 11);
    EXPECT_EQ(r->quality, 3);
    EXPECT_EQ(r->iconId, 0x1234);
    EXPECT_EQ(r->carried10, 0xAAAA);
    EXPECT_EQ(r->carried11, 0xBBBB);
    EXPECT_EQ(r->carried12, 0xCCCCDDDDu);
    EXPECT_EQ(r->flags, 0x00100800u);
    EXPECT_EQ(r->carried14, 0xEEEE);
    EXPECT_EQ(r->unitPrice, 70000u);
    EXPECT_EQ(r->refineLevel, 9);
    // distinctFields leaves tradableByte alone, so this rests on the default in ItemFields being
    // 1.
    EXPECT_TRUE(r->tradable);
    EXPECT_EQ(r->getDetail(), nullptr);
}

// 2 and 0xff are in the list because they are nonzero and still not tradable; a reader that tested
// for nonzero would pass with 0 and 1 alone.
TEST(PropItemDisplay, OnlyALastByteOfExactlyOneIsTradable) {
    for (uint8_t last : {0, 1, 2, 0xff}) {
        ItemFields f;
        f.tradableByte = last;
        Body body;
        nettest::itemRecord(body, f, true);
        EXPECT_EQ(readRecord(body, true)->tradable, last == 1) << int(last);
    }
}

TEST(PropItemDisplay, ARecordWithoutSlotStartsWithItsTemplateId) {
    ItemFields f;
    f.templateId = 0x11223344;
    Body body;
    nettest::itemRecord(body, f, false);
    // The low byte of 0x11223344 comes first. Had a slot been written, the template id would start
    // two bytes later and every field after it would be read from the wrong place.
    EXPECT_EQ(body.bytes()[0], 0x44);
    nettest::PacketPtr packet;
    RecordPtr r = readRecord(body, false, &packet);
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r->slot, 0);
    EXPECT_EQ(r->templateId, 0x11223344u);
    EXPECT_EQ(r->name, "Potion");
}

TEST(PropItemDisplay, TheAttachedDetailIsRetainedAndReleasedWithTheRecord) {
    auto* detail = new PropItemDetailInfoReponse();
    auto* other = new PropItemDetailInfoReponse();
    {
        RecordPtr r(new PropItemDisplay(true));
        r->setDetail(detail);
        // A new detail has one reference, the test's own, and setDetail adds the record's.
        // Replacing it takes detail from 2 back to 1 and other from 1 to 2; the end of the block
        // destroys the record and leaves other at 1. The test then gives up its own two
        // references.
        EXPECT_EQ(detail->retainCount(), 2u);
        r->setDetail(other);
        EXPECT_EQ(detail->retainCount(), 1u);
        EXPECT_EQ(other->retainCount(), 2u);
    }
    EXPECT_EQ(other->retainCount(), 1u);
    detail->release();
    other->release();
}

// A window keeps a copy of a listed item past the reply: every read field
// comes across, the copy's own slot, detail and keepers' fields do not.
TEST(PropItemDisplay, ACopyTakesTheReadFieldsButKeepsItsOwnPlace) {
    const ItemFields f = distinctFields();
    Body body;
    nettest::itemRecord(body, f, true);
    RecordPtr from = readRecord(body, true);
    auto* detail = new PropItemDetailInfoReponse();
    // The source gets a detail so that the null detail of the copy means it was left behind, not
    // that there was none to take.
    from->setDetail(detail);
    RecordPtr copy(new PropItemDisplay(false));
    // 7 differs from the source's slot 0x0102, and the copy is built without a slot while the
    // source has one, so a takeFields that carried either across would be caught.
    copy->slot = 7;
    copy->goodsIcon = 5;
    copy->takeFields(*from);
    EXPECT_EQ(copy->slot, 7);
    EXPECT_FALSE(copy->hasSlot);
    EXPECT_EQ(copy->goodsIcon, 5);
    EXPECT_EQ(copy->getDetail(), nullptr);
    EXPECT_EQ(copy->templateId, from->templateId);
    ASSERT_NE(copy->unitId, nullptr);
    // The copy needs a UnitId object of its own with an equal value. If both records shared one
    // without counting it, the copy's id would dangle once the source is released.
    EXPECT_NE(copy->unitId.get(), from->unitId.get());
    EXPECT_TRUE(copy->unitId->equals(from->unitId.get()));
    EXPECT_EQ(copy->unitId->getType(), from->unitId->getType());
    EXPECT_EQ(copy->count, from->count);
    EXPECT_EQ(copy->name, from->name);
    EXPECT_EQ(copy->kind, from->kind);
    EXPECT_EQ(copy->kindDetail, from->kindDetail);
    EXPECT_EQ(copy->quality, from->quality);
    EXPECT_EQ(copy->iconId, from->iconId);
    EXPECT_EQ(copy->carried10, from->carried10);
    EXPECT_EQ(copy->carried11, from->carried11);
    EXPECT_EQ(copy->carried12, from->carried12);
    EXPECT_EQ(copy->flags, from->flags);
    EXPECT_EQ(copy->carried14, from->carried14);
    EXPECT_EQ(copy->unitPrice, from->unitPrice);
    EXPECT_EQ(copy->refineLevel, from->refineLevel);
    EXPECT_EQ(copy->tradable, from->tradable);
    // The source goes with its reply; the copy stands alone.
    from.reset();
    EXPECT_EQ(copy->name, "Iron sword");
    // Only the test's reference is left after the source has gone, so the copy took none on the
    // detail.
    EXPECT_EQ(detail->retainCount(), 1u);
    detail->release();
}

// One row of the bag table. hasPack, packSize, items and left are compared only when decodes is
// true, and packSize and items only when a pack exists; in other rows they are fillers.
struct BagCase {
    std::string name;
    Body body;
    bool decodes;
    bool hasPack;
    uint16_t packSize;
    size_t items;
    size_t left;  // bytes the reader must leave unread
};

// GoogleTest finds this overload through the type's namespace and prints the case name in a
// failure; without it the parameter would be shown as raw bytes.
void PrintTo(const BagCase& c, std::ostream* os) {
    *os << c.name;
}

class BagModel : public ::testing::TestWithParam<BagCase> {};

// count goes into the header as given while records says how many are really written, so a case
// can make the two disagree. Slots run upwards from firstSlot.
Body bagWith(uint16_t capacity, uint16_t opened, uint16_t count, int records, uint16_t firstSlot = 0) {
    Body b;
    b.u16(capacity).u16(opened).u16(count);
    for (int i = 0; i < records; ++i) {
        ItemFields f;
        f.slot = uint16_t(firstSlot + i);
        nettest::itemRecord(b, f, true);
    }
    return b;
}

TEST_P(BagModel, ReadsAsTheCountsSay) {
    const BagCase& c = GetParam();
    nettest::PacketPtr packet = nettest::reply(0x2503, c.body);
    auto* model = new PacksackResponse();
    EXPECT_EQ(model->decodePack(packet.get(), 1), c.decodes);
    if (c.decodes) {
        EXPECT_EQ(model->getPack() != nullptr, c.hasPack);
        if (model->getPack() != nullptr) {
            EXPECT_EQ(model->getPack()->getSize(), c.packSize);
            EXPECT_EQ(model->getPack()->getItemCount(), c.items);
        }
        // Only a successful read has a fixed end point. After a failed one the number of bytes
        // left is not part of the contract tested here.
        EXPECT_EQ(packet->remaining(), c.left);
    }
    delete model;  // frees whatever a partial read built
}

Body truncatedSecondRecord() {
    Body b = bagWith(80, 40, 2, 1);
    Body second;
    nettest::itemRecord(second, ItemFields(), true);
    // Only the last byte, the tradable one, is missing. The first record is whole and has been
    // read by the time the second fails, so the failure comes with work half done, and the delete
    // in the test has to free it.
    for (uint8_t byte : second.prefix(second.size() - 1)) {
        b.u8(byte);
    }
    return b;
}

// The pack takes its size from opened, not from capacity: 80 and 24 give 24 cells. With opened at
// 0 no pack is built and the three records stay unread, each the least size plus 6 bytes for the
// default name "Potion". The item count is signed, so 0x8000 is negative and reads no item, while
// 0x7fff asks for 32767 records and fails on the two present. A slot of 9 in a pack of 4 is still
// counted, so a user of the pack must check slots against the size.
INSTANTIATE_TEST_SUITE_P(
    Cases, BagModel,
    ::testing::Values(
        BagCase{"OpenedZeroWithThreeItemsBuildsNothingAndReadsNoItem", bagWith(80, 0, 3, 3), true, false, 0, 0,
                3 * (PropItemDisplay::kLeastWireSizeWithSlot + 6)},
        BagCase{"ItemCountZeroGivesAnEmptyContainer", bagWith(80, 24, 0, 0), true, true, 24, 0, 0},
        BagCase{"TwoItemsAtTheirSlots", bagWith(80, 24, 2, 2, 7), true, true, 24, 2, 0},
        BagCase{"ASlotBeyondTheSizeIsKeptAsGiven", bagWith(80, 4, 1, 1, 9), true, true, 4, 1, 0},
        BagCase{"ANegativeCountReadsNothing", bagWith(80, 24, 0x8000, 0), true, true, 24, 0, 0},
        BagCase{"ACountBeyondTheBodyFails", bagWith(80, 24, 0x7fff, 2), false, false, 0, 0, 0},
        BagCase{"ASecondRecordCutShortFails", truncatedSecondRecord(), false, false, 0, 0, 0},
        BagCase{"AHeaderCutShortFails", Body().u16(80).u16(24), false, false, 0, 0, 0}),
    nettest::CaseName());

TEST(BagModel, AFailedModelReadsOnlyTheServerMessage) {
    auto* model = new PacksackResponse();
    // ok has to be set before decodePack, which chooses the layout by it. The two bytes after the
    // text stand where a header would begin, and they must stay unread.
    model->ok = false;
    nettest::PacketPtr packet = nettest::reply(0x2901, Body().str("Closed").u16(80));
    ASSERT_TRUE(model->decodePack(packet.get(), 0));
    EXPECT_EQ(model->message, "Closed");
    EXPECT_EQ(model->getPack(), nullptr);
    EXPECT_EQ(packet->remaining(), 2u);
    model->makeEmpty(0);
    EXPECT_EQ(model->getPack(), nullptr) << "makeEmpty does nothing on a failed model";
    delete model;
}

TEST(BagModel, MakeEmptyGivesEightyEightyAndEightyCells) {
    PacksackResponse model;
    // No packet is involved: the model fills in its own numbers and builds the pack from them. The
    // argument becomes the kind of the pack, here 2.
    model.makeEmpty(2);
    EXPECT_EQ(model.capacity, 80);
    EXPECT_EQ(model.opened, 80);
    EXPECT_EQ(model.itemCount, 0);
    ASSERT_NE(model.getPack(), nullptr);
    EXPECT_EQ(model.getPack()->getSize(), 80);
    EXPECT_EQ(model.getPack()->getKind(), 2);
    EXPECT_EQ(model.getPack()->getItemCount(), 0u);
    EXPECT_EQ(model.getType(), 0x2501);
}

TEST(BagModel, TheBaseReadReadsNothing) {
    PacksackResponse model;
    nettest::PacketPtr packet = nettest::reply(0x2503, bagWith(80, 10, 0, 0));
    // decode() succeeds and takes nothing, so the 6 header bytes are all still there. A true
    // result therefore does not mean there is a pack; that needs a call to decodePack, which also
    // takes a second argument.
    EXPECT_TRUE(model.decode(packet.get()));
    EXPECT_EQ(model.getPack(), nullptr);
    EXPECT_EQ(packet->remaining(), 6u);
}

}  // namespace
