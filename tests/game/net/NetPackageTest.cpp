#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/support/net/StandinServer.h"

using quorvel::NetPackage;
using nettest::PacketPtr;
using nettest::receivedPacket;

namespace {

std::string bodyHex(NetPackage* p) {
    qv::NetMemNode* node = p->getNode();
    return qvtest::toHex(node->getDataAt(NetPackage::kClientHeaderSize),
                         node->getUsedSize() - NetPackage::kClientHeaderSize);
}

struct StringCase {
    std::string text;
    const char* hex;
};

class StringEncoding : public ::testing::TestWithParam<StringCase> {};

TEST_P(StringEncoding, IsCountBytesAndTrailer) {
    PacketPtr p(NetPackage::create());
    p->writeString(GetParam().text);
    EXPECT_EQ(bodyHex(p.get()), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(NetPackage, StringEncoding,
                         ::testing::Values(StringCase{"abc", "030061626345"}, StringCase{"", "000045"},
                                           StringCase{std::string("a\0b", 3), "0300610062" "45"}));

TEST(NetPackageWriting, U64GoesLowWordFirst) {
    PacketPtr p(NetPackage::create());
    p->writeLong((uint64_t(1) << 32) | 2);
    EXPECT_EQ(bodyHex(p.get()), "0200000001000000");
}

TEST(NetPackageWriting, HeaderFieldsGoInFrontOfTheBody) {
    PacketPtr p(NetPackage::create());
    p->writeInt(0xAABBCCDD);
    p->setType(0x1100);
    p->setMark(2);
    p->setRoleId(0x04030201);
    p->setFlag(9);
    p->writeHeader();
    qv::NetMemNode* node = p->getNode();
    EXPECT_EQ(node->getUsedSize(), 16u);
    // bytes 0-1 are set to the total by writeToNetwork; the rest is final here
    EXPECT_EQ(qvtest::toHex(node->getDataAt(2), 14), "0200" "0011" "01020304" "00" "09" "ddccbbaa");
}

// A new package's store is not zero-filled when made: each way of seeing
// its bytes must still find zeroes past what was written (and in the header
// before writeHeader), even in a block that last held other bytes.
TEST(NetPackageWriting, BytesNotWrittenReadAsZeroesWhereverTheStoreIsSeen) {
    enum class Seen { kView, kReadingCopy, kAfterGrowing };
    for (Seen seen : {Seen::kView, Seen::kReadingCopy, Seen::kAfterGrowing}) {
        {
            // Leaves a block full of 0xEE for the next package.
            PacketPtr dirty(NetPackage::create());
            for (int i = 0; i < 244; ++i) dirty->writeByte(0xEE);
            dirty->writeHeader();
        }
        PacketPtr p(NetPackage::create());
        const int written = seen == Seen::kAfterGrowing ? 300 : 3;
        for (int i = 0; i < written; ++i) p->writeByte(0x5A);
        std::vector<uint8_t> bytes;
        if (seen == Seen::kReadingCopy) {
            PacketPtr copy(NetPackage::cloneForReading(p.get(), 2));
            ASSERT_NE(copy, nullptr);
            while (copy->remaining() > 0) bytes.push_back(copy->readByte());
        } else {
            qv::NetMemNode* node = p->getNode();
            bytes.assign(node->getDataAt(0), node->getDataAt(node->getCapacity()));
        }
        ASSERT_GE(bytes.size(), size_t(256));
        for (size_t i = 0; i < bytes.size(); ++i) {
            const bool body = i >= 12 && i < 12 + size_t(written);
            ASSERT_EQ(bytes[i], body ? 0x5A : 0) << int(seen) << " byte " << i;
        }
    }
}

// Reads of a package being written take from the front (the header) and
// count against the used size, as the view's own reader does.
TEST(NetPackageWriting, ReadingWhileWritingKeepsBothPositions) {
    PacketPtr p(NetPackage::create());
    p->setMark(2);
    p->writeInt(0x04030201);
    p->writeHeader();
    EXPECT_EQ(p->readShort(), 4u) << "the provisional body length";
    EXPECT_EQ(p->readByte(), 2u);
    p->writeShort(0x0605);
    EXPECT_EQ(p->remaining(), 12u + 4u + 2u - 3u);
    qv::NetMemNode* node = p->getNode();
    EXPECT_EQ(node->getWriteOffset(), 18u);
    EXPECT_EQ(node->getReadOffset(), 3u);
    EXPECT_EQ(qvtest::toHex(node->getDataAt(12), 6), "010203040506");
}

// A made package shares one allocation with its packet: the packet must
// outlive the package while someone still holds it (a send queue), the
// package must outlive a packet it let go, and a package that grew its
// packet or took another one frees everything once.
TEST(NetPackageLifetime, PackageAndPacketLiveAsLongAsTheirHolders) {
    NetPackage* queuedOne = NetPackage::create();
    queuedOne->writeString("hold");
    qv::NetMemNode* held = queuedOne->getNode();
    held->retain();  // as the send queue does
    delete queuedOne;
    EXPECT_EQ(qvtest::toHex(held->getDataAt(12), 7), "0400686f6c6445");
    EXPECT_EQ(held->getRefCount(), 1);
    held->release();

    NetPackage* swapped = NetPackage::create();
    swapped->writeInt(7);
    qv::NetMemNode* other = qv::NetMemNode::create(16);
    swapped->setNode(other);  // lets go of the packet it was made in
    other->release();
    swapped->writeInt(9);
    EXPECT_EQ(qvtest::toHex(swapped->getNode()->getDataAt(0), 4), "09000000");
    delete swapped;

    NetPackage* grown = NetPackage::create();
    grown->writeString(std::string(1000, 'g'));  // moves the bytes out of the block
    grown->writeByte(1);
    EXPECT_EQ(grown->getNode()->getUsedSize(), 12u + 1003u + 1u);
    EXPECT_EQ(grown->getNode()->getDataAt(0)[12 + 1003], 1);
    delete grown;

    NetPackage* shared = NetPackage::create();
    shared->writeShort(0x0102);
    NetPackage* reader = NetPackage::cloneForReading(shared, 0);
    delete shared;  // the reading copy still holds the store
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(qvtest::toHex(reader->getNode()->getDataAt(12), 2), "0201");
    delete reader;

    // A reading copy lives in its view's allocation: the view someone still
    // holds outlives the copy, and a copy that took another view frees both.
    PacketPtr received(receivedPacket(0x2003, 0, {0x11, 0x22}));
    NetPackage* copy = NetPackage::cloneForReading(received.get(), 2);
    qv::NetMemNode* kept = copy->getNode();
    kept->retain();
    delete copy;
    EXPECT_EQ(kept->readU8(), 0x11);
    EXPECT_EQ(kept->getRefCount(), 1);
    kept->release();
    NetPackage* moved = NetPackage::cloneForReading(received.get(), 2);
    qv::NetMemNode* fresh = qv::NetMemNode::create(4);
    moved->setNode(fresh);
    fresh->release();
    delete moved;
    EXPECT_EQ(received->readByte(), 0x11) << "the received packet's store is still whole";
}

// A field written at the end of a 32-byte packet (20 bytes after the
// header): one that exactly fills it leaves the store as it is, one byte
// more grows it by the field's width plus 128 (a string: count and bytes
// fit, its trailer grows it). The same whether or not the package's view
// was handed out before the write.
struct BoundaryCase {
    const char* name;
    uint32_t before;  // bytes written first
    char kind;        // b, s, i, l: u8..u64; t: the string "abc"
    uint32_t capacityAfter;
    const char* lastHex;  // the field as written, from its first byte
};

class WriteAtTheEnd : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(WriteAtTheEnd, FillsExactlyOrGrowsTheStore) {
    const BoundaryCase& c = GetParam();
    const std::map<char, uint32_t> width{{'b', 1}, {'s', 2}, {'i', 4}, {'l', 8}, {'t', 6}};
    for (bool handedOut : {false, true}) {
        SCOPED_TRACE(handedOut ? "view handed out first" : "view kept");
        PacketPtr p(NetPackage::createWithSize(32));
        for (uint32_t i = 0; i < c.before; ++i) {
            p->writeByte(0xAA);
        }
        if (handedOut) {
            EXPECT_EQ(p->getNode()->getUsedSize(), 12u + c.before);
        }
        switch (c.kind) {
            case 'b': p->writeByte(0x01); break;
            case 's': p->writeShort(0x0201); break;
            case 'i': p->writeInt(0x04030201); break;
            case 'l': p->writeLong(0x0807060504030201ull); break;
            default: p->writeString("abc"); break;
        }
        EXPECT_TRUE(p->canEncode());
        const uint32_t used = 12 + c.before + width.at(c.kind);
        EXPECT_EQ(p->remaining(), used) << "the written bytes count before the view is looked at";
        qv::NetMemNode* node = p->getNode();
        EXPECT_EQ(node->getUsedSize(), used);
        EXPECT_EQ(node->getWriteOffset(), used);
        EXPECT_EQ(node->getCapacity(), c.capacityAfter);
        EXPECT_EQ(qvtest::toHex(node->getDataAt(12 + c.before), width.at(c.kind)), c.lastHex);
        if (c.before > 0) {
            EXPECT_EQ(node->getDataAt(12 + c.before - 1)[0], 0xAA) << "bytes before kept";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    NetPackage, WriteAtTheEnd,
    ::testing::Values(BoundaryCase{"u8 fills", 19, 'b', 32, "01"}, BoundaryCase{"u8 over", 20, 'b', 161, "01"},
                      BoundaryCase{"u16 fills", 18, 's', 32, "0102"}, BoundaryCase{"u16 over", 19, 's', 162, "0102"},
                      BoundaryCase{"u32 fills", 16, 'i', 32, "01020304"},
                      BoundaryCase{"u32 over", 17, 'i', 164, "01020304"},
                      BoundaryCase{"u64 fills", 12, 'l', 32, "0102030405060708"},
                      BoundaryCase{"u64 over", 13, 'l', 168, "0102030405060708"},
                      BoundaryCase{"string fills", 14, 't', 32, "030061626345"},
                      BoundaryCase{"string over", 15, 't', 161, "030061626345"}),
    nettest::CaseName());

TEST(NetPackageEncoder, RefusesWhatWouldNotFitTheLengthField) {
    PacketPtr fits(NetPackage::create());
    fits->writeString(std::string(65535 - 12 - 3, 'x'));  // total exactly 65535
    EXPECT_TRUE(fits->canEncode());

    PacketPtr tooLong(NetPackage::create());
    tooLong->writeString(std::string(65535 - 12 - 2, 'x'));  // total 65536
    EXPECT_FALSE(tooLong->canEncode());

    PacketPtr hugeString(NetPackage::create());
    hugeString->writeString(std::string(70000, 'x'));
    EXPECT_FALSE(hugeString->canEncode());
    EXPECT_FALSE(hugeString->writeToNetwork(nullptr));
}

TEST(NetPackageReading, ParsesTheServerHeaderAndLeavesTheReaderAtTheBody) {
    PacketPtr p(receivedPacket(0x2003, 1, {0x2A}));
    EXPECT_EQ(p->getLength(), 6);
    EXPECT_EQ(p->getType(), 0x2003);
    EXPECT_EQ(p->getFlag(), 1);
    EXPECT_EQ(p->readByte(), 0x2A);
    EXPECT_TRUE(p->isValid());
}

TEST(NetPackageReading, AStringTrailerIsSkippedWhateverItsValue) {
    PacketPtr p(receivedPacket(0x2003, 0, {3, 0, 'x', 'y', 'z', 0x99, 7}));
    EXPECT_EQ(p->readString(), "xyz");
    EXPECT_EQ(p->readByte(), 7);
    EXPECT_TRUE(p->isValid());
}

struct MalformedCase {
    const char* name;
    std::vector<uint8_t> body;
};

class MalformedStrings : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedStrings, ReadNothingPastTheEndAndLeaveThePacketInvalid) {
    PacketPtr p(receivedPacket(0x2003, 0, GetParam().body));
    EXPECT_EQ(p->readString(), "");
    EXPECT_FALSE(p->isValid());
    EXPECT_EQ(p->readInt(), 0u);
    EXPECT_EQ(p->readString(), "");
}

INSTANTIATE_TEST_SUITE_P(NetPackage, MalformedStrings,
                         ::testing::Values(MalformedCase{"count past the end", {0xF4, 0x01, 'a', 'b', 0x45}},
                                           MalformedCase{"no trailer", {2, 0, 'a', 'b'}},
                                           MalformedCase{"half a count", {2}},
                                           MalformedCase{"empty body", {}}),
                         nettest::CaseName());

// Reads at the end of a body, through the received package itself, a
// reading copy and a dispatch's reader: a read that exactly empties the body
// succeeds, one byte short reads nothing and leaves the packet invalid, and
// no read after that returns anything, even one that would fit.
struct EndReadCase {
    const char* name;
    std::vector<uint8_t> body;
    const char* ops;       // b s i l: u8..u64, t: string, r: remaining, v: valid, h: room for 1 x 4, x: invalidate
    const char* expected;  // each op's result, space-separated
};

std::string runReads(NetPackage* p, const char* ops) {
    std::string out;
    for (const char* op = ops; *op != '\0'; ++op) {
        std::string r;
        switch (*op) {
            case 'b': r = std::to_string(p->readByte()); break;
            case 's': r = std::to_string(p->readShort()); break;
            case 'i': r = std::to_string(p->readInt()); break;
            case 'l': r = std::to_string(p->readLong()); break;
            case 't': r = "'" + p->readString() + "'"; break;
            case 'r': r = std::to_string(p->remaining()); break;
            case 'v': r = p->isValid() ? "valid" : "invalid"; break;
            case 'h': r = p->hasRoomFor(1, 4) ? "room" : "no-room"; break;
            default: p->invalidate(); r = "x"; break;
        }
        out += (out.empty() ? "" : " ") + r;
    }
    return out;
}

class ReadAtTheEnd : public ::testing::TestWithParam<EndReadCase> {};

TEST_P(ReadAtTheEnd, EmptiesExactlyOrReadsNothingFromThenOn) {
    const EndReadCase& c = GetParam();
    PacketPtr received(receivedPacket(0x2003, 0, c.body));
    PacketPtr copy(NetPackage::cloneForReading(received.get(), 2));
    EXPECT_EQ(runReads(copy.get(), c.ops), c.expected) << "reading copy";
    NetPackage reader;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(reader.readBodyOf(received.get()));
        EXPECT_EQ(runReads(&reader, c.ops), c.expected) << "dispatch reader, round " << round;
    }
    reader.setNode(nullptr);
    PacketPtr again(receivedPacket(0x2003, 0, c.body));
    EXPECT_EQ(runReads(again.get(), c.ops), c.expected) << "received package";
}

INSTANTIATE_TEST_SUITE_P(
    NetPackage, ReadAtTheEnd,
    ::testing::Values(
        EndReadCase{"u16 pair empties", {1, 2, 3, 4}, "srsrvbv", "513 2 1027 0 valid 0 invalid"},
        EndReadCase{"u32 empties", {1, 2, 3, 4}, "irv", "67305985 0 valid"},
        EndReadCase{"u32 one short", {1, 2, 3}, "ivbr", "0 invalid 0 0"},
        EndReadCase{"u64 empties", {1, 0, 0, 0, 0, 0, 0, 0}, "lrv", "1 0 valid"},
        EndReadCase{"u64 one short", {1, 0, 0, 0, 0, 0, 0}, "lbsv", "0 0 0 invalid"},
        EndReadCase{"string empties", {2, 0, 'a', 'b', 0x45}, "trv", "'ab' 0 valid"},
        EndReadCase{"string one short", {2, 0, 'a', 'b'}, "tbv", "'' 0 invalid"},
        EndReadCase{"room after reads", {1, 2, 3, 4, 5, 6, 7, 8}, "ihvihb", "67305985 room valid 134678021 no-room 0"},
        EndReadCase{"invalidated", {1, 2, 3, 4}, "bxbv", "1 x 0 invalid"}),
    nettest::CaseName());

TEST(NetPackageReading, CountsAreCheckedAgainstTheBytesLeft) {
    PacketPtr p(receivedPacket(0x2003, 0, {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(p->hasRoomFor(2, 4));
    EXPECT_TRUE(p->isValid());
    EXPECT_FALSE(p->hasRoomFor(3, 4));
    EXPECT_FALSE(p->isValid());

    PacketPtr q(receivedPacket(0x2003, 0, {1}));
    EXPECT_FALSE(q->hasRoomFor(0xFFFFFFFFFFFFull, 0xFFFFFFFFu)) << "no overflow of count times size";
}

TEST(NetPackageCloning, AListenersCopyReadsTheBodyFromItsFirstByte) {
    PacketPtr p(receivedPacket(0x2003, 4, {0x11, 0x22, 0x33}));
    EXPECT_EQ(p->readByte(), 0x11);  // the scene already read some of it
    PacketPtr copy(NetPackage::cloneForReading(p.get(), 2));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getType(), 0x2003);
    EXPECT_EQ(copy->getFlag(), 4);
    EXPECT_EQ(copy->readByte(), 0x11);
    EXPECT_EQ(copy->readShort(), 0x3322);
    EXPECT_EQ(copy->readByte(), 0);
    EXPECT_FALSE(copy->isValid());
    EXPECT_TRUE(p->isValid()) << "the copy's reads do not touch the source";
    EXPECT_EQ(p->getNode()->getMemNodeBytes(), copy->getNode()->getMemNodeBytes()) << "bytes are shared";
}

TEST(NetPackageCloning, ModeZeroKeepsThePositionsAndOtherModesStartEmpty) {
    PacketPtr p(receivedPacket(0x2003, 0, {0x11, 0x22}));
    p->readByte();
    PacketPtr same(NetPackage::cloneForReading(p.get(), 0));
    EXPECT_EQ(same->readByte(), 0x22);
    PacketPtr empty(NetPackage::cloneForReading(p.get(), 5));
    EXPECT_EQ(empty->remaining(), 0u);
    EXPECT_EQ(NetPackage::cloneForReading(nullptr, 2), nullptr);
}

// A reply with a count, then that many strings: the shape most replies take.
class NamesResponse : public quorvel::Response {
public:
    std::vector<std::string> names;

protected:
    void read(NetPackage* p) override {
        uint16_t count = p->readShort();
        if (!p->hasRoomFor(count, 3)) {
            return;
        }
        for (uint16_t i = 0; i < count; ++i) {
            names.push_back(p->readString());
        }
    }
};

TEST(ResponseDecoding, AReplyThatRanPastItsPacketIsReportedAsFailed) {
    PacketPtr good(receivedPacket(0x2003, 0, {2, 0, 1, 0, 'a', 0x45, 0, 0, 0x45}));
    NamesResponse ok;
    EXPECT_TRUE(ok.decode(good.get()));
    EXPECT_EQ(ok.names, (std::vector<std::string>{"a", ""}));

    PacketPtr hostile(receivedPacket(0x2003, 0, {0xFF, 0xFF, 1, 0, 'a', 0x45}));
    NamesResponse bad;
    EXPECT_FALSE(bad.decode(hostile.get()));
    EXPECT_TRUE(bad.names.empty()) << "nothing looped over for a count the bytes cannot hold";
}

}  // namespace
