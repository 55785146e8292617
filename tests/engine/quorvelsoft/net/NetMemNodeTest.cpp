#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/net/NetMemNodeBytes.h"

using qv::NetMemNode;
using qv::NetMemNodeBytes;

namespace {

struct PutCase {
    int width;
    uint64_t value;
    std::vector<uint8_t> expected;
};

class PutValueWidths : public ::testing::TestWithParam<PutCase> {};

TEST_P(PutValueWidths, WritesLittleEndianOfThatWidth) {
    const PutCase& c = GetParam();
    uint8_t out[10];
    std::memset(out, 0xAA, sizeof(out));
    // Pass the value in a variable of the right width, as callers do.
    uint8_t v8 = uint8_t(c.value);
    uint16_t v16 = uint16_t(c.value);
    uint32_t v32 = uint32_t(c.value);
    uint64_t v64 = c.value;
    const void* src = c.width == 1 ? static_cast<const void*>(&v8)
                      : c.width == 2 ? static_cast<const void*>(&v16)
                      : c.width == 4 ? static_cast<const void*>(&v32)
                                     : static_cast<const void*>(&v64);
    qv::putValue(src, c.width, out);
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(out[i], c.expected[i]) << "byte " << i;
    }
    EXPECT_EQ(out[c.expected.size()], 0xAA) << "wrote past the width";
}

INSTANTIATE_TEST_SUITE_P(
    ByteOrder, PutValueWidths,
    ::testing::Values(PutCase{1, 0x7F, {0x7F}}, PutCase{2, 0x1234, {0x34, 0x12}},
                      PutCase{4, 0x11223344, {0x44, 0x33, 0x22, 0x11}},
                      // high word 1, low word 2: low word first
                      PutCase{8, 0x0000000100000002ull, {2, 0, 0, 0, 1, 0, 0, 0}},
                      PutCase{3, 0x112233, {}}));

TEST(ByteOrder, ReadersAreTheInverseOfTheWriters) {
    uint8_t buf[8];
    qv::writeU16LE(0xBEEF, buf);
    EXPECT_EQ(qv::readU16LE(buf), 0xBEEF);
    qv::writeU32LE(0xDEADBEEF, buf);
    EXPECT_EQ(qv::readU32LE(buf), 0xDEADBEEFu);
    uint64_t v = 0x0123456789ABCDEFull;
    qv::putValue(&v, 8, buf);
    EXPECT_EQ(qv::readU64LE(buf), v);
}

TEST(ByteOrder, PutArrayCopiesEachValueAndIgnoresEmptyCounts) {
    uint16_t values[3] = {1, 0x0203, 0xFFFF};
    uint8_t out[7];
    std::memset(out, 0xAA, sizeof(out));
    qv::putArray(values, 2, 3, out);
    const uint8_t expected[6] = {1, 0, 3, 2, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(out, expected, 6), 0);
    EXPECT_EQ(out[6], 0xAA);
    std::memset(out, 0xAA, sizeof(out));
    qv::putArray(values, 2, 0, out);
    EXPECT_EQ(out[0], 0xAA);
}

TEST(NetMemNodeWriting, ReservingPastAFullStoreGrowsItByTheLengthPlus128AndKeepsTheBytes) {
    NetMemNode* node = NetMemNode::create(256);
    ASSERT_NE(node, nullptr);
    uint8_t* first = node->reserve(256);
    for (int i = 0; i < 256; ++i) {
        first[i] = uint8_t(i);
    }
    uint8_t* more = node->reserve(10);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(node->getCapacity(), 394u);
    EXPECT_EQ(node->getUsedSize(), 266u);
    EXPECT_EQ(node->getWriteOffset(), 266u);
    EXPECT_EQ(more, node->getDataAt(256));
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(*node->getDataAt(uint32_t(i)), uint8_t(i));
    }
    node->release();
}

TEST(NetMemNodeWriting, SettingTheWriteOffsetPastTheCapacityDoublesTheStore) {
    NetMemNode* node = NetMemNode::create(16);
    node->setWriteOffset(20);
    EXPECT_EQ(node->getCapacity(), 32u);
    EXPECT_EQ(node->getWriteOffset(), 20u);
    EXPECT_TRUE(node->isValid());
    node->release();
}

TEST(NetMemNodeWriting, AHugeReservationIsRefusedAndMarksTheViewInvalid) {
    NetMemNode* node = NetMemNode::create(16);
    EXPECT_EQ(node->reserve(NetMemNodeBytes::kMaxCapacity), nullptr);
    EXPECT_FALSE(node->isValid());
    EXPECT_EQ(node->getCapacity(), 16u);
    node->release();
}

TEST(NetMemNodeSharing, TwoViewsHoldTheStoreUntilBothAreReleased) {
    NetMemNodeBytes* store = NetMemNodeBytes::create(32);
    ASSERT_NE(store, nullptr);
    NetMemNode* a = NetMemNode::createShared(store);
    NetMemNode* b = NetMemNode::createShared(store);
    store->release();  // only the views hold it now
    EXPECT_EQ(store->getRefCount(), 2);
    a->release();
    EXPECT_EQ(store->getRefCount(), 1);
    *b->getDataAt(0) = 7;  // still alive (ASan would catch a freed store)
    b->release();
    EXPECT_EQ(NetMemNode::createShared(nullptr), nullptr);
}

NetMemNode* viewOf(const std::vector<uint8_t>& bytes) {
    NetMemNode* node = NetMemNode::create(uint32_t(bytes.size()));
    if (!bytes.empty()) {
        std::memcpy(node->reserve(uint32_t(bytes.size())), bytes.data(), bytes.size());
    }
    return node;
}

TEST(NetMemNodeReading, ReadsLittleEndianFieldsInOrder) {
    NetMemNode* node = viewOf({0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 2, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(node->readU8(), 1);
    EXPECT_EQ(node->readU16(), 0x1234);
    EXPECT_EQ(node->readU32(), 0x12345678u);
    EXPECT_EQ(node->readU64(), 0x0000000100000002ull);
    EXPECT_EQ(node->getUsedSize(), 0u);
    EXPECT_TRUE(node->isValid());
    node->release();
}

TEST(NetMemNodeReading, AShortReadReturnsZeroAndStaysInvalid) {
    NetMemNode* node = viewOf({0xAA, 0xBB, 0xCC});
    EXPECT_EQ(node->readU16(), 0xBBAA);
    EXPECT_EQ(node->readU32(), 0u);  // only one byte left
    EXPECT_FALSE(node->isValid());
    EXPECT_EQ(node->readU8(), 0) << "sticky: nothing is read after the first short read";
    EXPECT_EQ(node->getUsedSize(), 1u);
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_FALSE(node->readBytes(out, 1));
    EXPECT_EQ(out[0], 9);
    node->release();
}

TEST(NetMemNodeReading, AUsedSizeLargerThanTheStoreIsStillBoundedByTheStore) {
    NetMemNode* node = viewOf({1, 2});
    node->setUsedSize(1000);
    EXPECT_EQ(node->remaining(), 2u);
    EXPECT_EQ(node->readU32(), 0u);
    EXPECT_FALSE(node->isValid());
    node->release();
}

TEST(NetMemNodeReading, AReadPointOutsideTheStoreIsRefused) {
    NetMemNode* node = viewOf({1, 2, 3});
    node->setCurReadPoint(node->getDataAt(0) + 100);
    EXPECT_FALSE(node->isValid());
    node->release();
}

}  // namespace

// A view made by create lives inside its store's allocation: whichever of it
// and a second view of the store goes first, the bytes stay until the last
// one goes (AddressSanitizer sees any early free), also after the store grew
// out of that allocation.
TEST(NetMemNodeSharing, AViewMadeWithItsStoreAndASecondViewMayGoInEitherOrder) {
    for (int order = 0; order < 2; ++order) {
        for (bool grow : {false, true}) {
            NetMemNode* first = NetMemNode::create(8);
            ASSERT_NE(first, nullptr);
            std::memcpy(first->reserve(8), "abcdefgh", 8);
            if (grow) {
                std::memcpy(first->reserve(300), std::string(300, 'z').data(), 300);
            }
            NetMemNode* second = NetMemNode::createShared(first->getMemNodeBytes());
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(first->getMemNodeBytes()->getRefCount(), 2);
            NetMemNode* survivor = order == 0 ? second : first;
            (order == 0 ? first : second)->release();
            EXPECT_EQ(survivor->getMemNodeBytes()->getRefCount(), 1);
            EXPECT_EQ(std::memcmp(survivor->getDataAt(0), "abcdefgh", 8), 0) << order << grow;
            if (grow) {
                EXPECT_EQ(*survivor->getDataAt(307), 'z');
            }
            survivor->release();
        }
    }
}

TEST(NetMemNodeSharing, ACopyHoldsExactlyTheBytesAllToRead) {
    const uint8_t bytes[] = {1, 0, 2, 0, 0, 0, 9};
    NetMemNode* view = NetMemNode::createCopy(bytes, sizeof(bytes));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getCapacity(), sizeof(bytes));
    EXPECT_EQ(view->getUsedSize(), sizeof(bytes));
    EXPECT_EQ(view->readU16(), 1u);
    EXPECT_EQ(view->readU32(), 2u);
    EXPECT_EQ(view->readU8(), 9u);
    EXPECT_EQ(view->readU8(), 0u) << "nothing past the copy";
    EXPECT_FALSE(view->isValid());
    view->release();
}

// Lending a view to other readers and putting its position back.
TEST(NetMemNodeReading, RewindToBodyThenRestoreGivesBackTheOldPosition) {
    NetMemNode* view = viewOf({0xAA, 0xBB, 3, 0, 4, 0});
    view->setHeaderLength(2);
    EXPECT_EQ(view->readU16(), 0xBBAAu);
    view->readU32();
    view->readU32();  // runs past the end
    ASSERT_FALSE(view->isValid());
    const NetMemNode::ReadState saved = view->saveReadState();
    view->rewindToBody();
    EXPECT_TRUE(view->isValid());
    EXPECT_EQ(view->readU16(), 3u);
    EXPECT_EQ(view->readU16(), 4u);
    view->restoreReadState(saved);
    EXPECT_FALSE(view->isValid());
    EXPECT_EQ(view->getReadOffset(), 6u);
    view->release();
}

// Small blocks are kept per thread for the next ones made there: a block
// made again must be zeroed (or hold exactly its copy) like a new one, a
// block that grew must still be let go whole, and blocks let go on another
// thread than the one that made them stay with that thread and are freed
// when it ends (LSan and TSan see to the rest).
TEST(NetMemNodeBlocks, ASmallBlockMadeAgainIsZeroedOrHoldsExactlyItsCopy) {
    // Sizes on both sides of the kept blocks' size.
    for (uint32_t size : {200u, 300u, 380u, 400u}) {
        NetMemNode* first = NetMemNode::create(size);
        ASSERT_NE(first, nullptr);
        std::memset(first->reserve(size), 0xAB, size);
        first->release();
        NetMemNode* again = NetMemNode::create(size);
        ASSERT_NE(again, nullptr);
        for (uint32_t i = 0; i < size; ++i) {
            ASSERT_EQ(*again->getDataAt(i), 0) << size << " " << i;
        }
        std::memset(again->reserve(size), 0xCD, size);
        again->release();
    }
    const uint8_t bytes[5] = {1, 2, 3, 4, 5};
    NetMemNode* copy = NetMemNode::createCopy(bytes, 5);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getCapacity(), 5u);
    EXPECT_EQ(std::memcmp(copy->getDataAt(0), bytes, 5), 0);
    EXPECT_EQ(copy->remaining(), 5u);
    // Grown past the block: the bytes move out and are freed with it.
    std::memset(copy->reserve(4000), 0x11, 4000);
    EXPECT_EQ(*copy->getDataAt(4004), 0x11);
    copy->release();
    NetMemNode* large = NetMemNode::create(4096);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(*large->getDataAt(4095), 0);
    large->release();
}

TEST(NetMemNodeBlocks, BlocksLetGoOnAnotherThreadStayWithItAndGoWhenItEnds) {
    constexpr int kCount = 3 * NetMemNodeBytes::kCachedBlocks;
    std::vector<NetMemNode*> made;
    for (int i = 0; i < kCount; ++i) {
        made.push_back(NetMemNode::create(i % 2 == 0 ? 400 : 64));
        ASSERT_NE(made.back(), nullptr);
        *made.back()->reserve(1) = uint8_t(i);
    }
    std::vector<NetMemNode*> madeThere;
    std::thread([&] {
        for (NetMemNode* node : made) {
            node->release();
        }
        // Made from the blocks just let go here, then handed back.
        for (int i = 0; i < kCount; ++i) {
            madeThere.push_back(NetMemNode::create(i % 2 == 0 ? 400 : 64));
            *madeThere.back()->reserve(1) = uint8_t(i);
        }
    }).join();
    for (int i = 0; i < kCount; ++i) {
        ASSERT_NE(madeThere[size_t(i)], nullptr);
        EXPECT_EQ(*madeThere[size_t(i)]->getDataAt(0), uint8_t(i));
        EXPECT_EQ(*madeThere[size_t(i)]->getDataAt(1), 0);
        madeThere[size_t(i)]->release();
    }
    // Now kept by this thread: made again here, zeroed.
    for (int i = 0; i < kCount; ++i) {
        NetMemNode* node = NetMemNode::create(400);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(*node->getDataAt(0), 0);
        node->release();
    }
}
