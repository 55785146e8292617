// 0x5f15, the fashion composition's answer, and the window's record over
// 0x5f13: whole bodies kept, every cut one refused with nothing kept.
#include <gtest/gtest.h>

#include "game/features/enhancement/FashionRecord.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;

TEST(FashionComposedReply, WholeBodyKeptEveryCutRefused) {
    const Body whole = Body().id(0x0807060504030201ULL).u8(2);
    nettest::PacketPtr p = nettest::reply(quorvel::FashionComposedReply::kType, whole);
    quorvel::FashionComposedReply r;
    ASSERT_TRUE(r.read(p.get()));
    EXPECT_EQ(r.uid.getBytes()[0], 1);
    EXPECT_EQ(r.uid.getBytes()[7], 8);
    EXPECT_EQ(r.result, quorvel::FashionComposedReply::kResultLevelUp);
    const std::vector<uint8_t>& bytes = whole.bytes();
    for (size_t n = 0; n < bytes.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x5f15, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n)));
        quorvel::FashionComposedReply c;
        EXPECT_FALSE(c.read(cut.get())) << n;
        EXPECT_EQ(c.result, 0) << n;
    }
}

TEST(FashionRecord, CandidatesLoadedOnlyFromAWholeList) {
    Body whole;
    whole.u16(2).u32(100).u16(5).u32(200).u16(9);
    whole.u16(1).id(7).u16(12).u16(0x1ff).u8(3).str("Old Cape").u32(40).u8(1);
    const std::vector<uint8_t>& bytes = whole.bytes();
    for (size_t n = 0; n <= bytes.size(); ++n) {
        nettest::PacketPtr p = nettest::reply(0x5f13, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n)));
        quorvel::FashionRecord r;
        const bool whole = n == bytes.size();
        EXPECT_EQ(r.readCandidates(p.get()), whole) << n;
        EXPECT_EQ(r.candidatesLoaded(), whole) << n;
        EXPECT_EQ(r.candidates().size(), whole ? 1u : 0u) << n;
        if (whole) {
            EXPECT_EQ(r.levelExp(), (std::vector<uint32_t>{100, 200}));
            EXPECT_EQ(quorvel::FashionRecord::levelOf(r.candidates()[0]), -1) << "the low byte, signed";
            EXPECT_TRUE(quorvel::FashionRecord::warns(r.candidates()[0]));
        }
    }
}

}  // namespace
