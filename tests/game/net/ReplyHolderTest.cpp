// The holder decodeReply hands back: whatever way the scope is left (an
// assertion that fires first included), the reply goes with it; moves pass
// the one reference on, release gives it to the caller.
#include "game/net/ResponseDecoding.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <string>
#include <utility>

#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using quorvel::decodeReply;
using quorvel::ReplyHolder;

class Probe : public quorvel::Response {
public:
    Probe() { ++live; }
    ~Probe() override { --live; }
    void read(quorvel::NetPackage* packet) override { value = packet->readInt(); }
    uint32_t value = 0;
    static int live;
};
int Probe::live = 0;

constexpr uint16_t kProbeType = 0x7e01;

nettest::PacketPtr g_packet;

// A test body whose assertion fails right after the reply was decoded.
void decodeThenFailEarly() {
    auto reply = decodeReply<Probe>(g_packet.get(), kProbeType);
    ASSERT_EQ(reply, nullptr) << "fails on purpose";
    FAIL() << "not reached";
}

TEST(ReplyHolder, AnAssertionThatFiresFirstLeavesNoReplyBehind) {
    Probe::live = 0;
    g_packet = nettest::reply(kProbeType, Body().u32(5));
    EXPECT_FATAL_FAILURE(decodeThenFailEarly(), "fails on purpose");
    g_packet.reset();
    EXPECT_EQ(Probe::live, 0);
}

TEST(ReplyHolder, MovesPassTheReferenceAndReleaseHandsItOver) {
    Probe::live = 0;
    nettest::PacketPtr packet = nettest::reply(kProbeType, Body().u32(42));
    auto first = decodeReply<Probe>(packet.get(), kProbeType);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getType(), kProbeType);
    EXPECT_EQ(first->value, 42u);
    EXPECT_EQ(first->retainCount(), 1u);

    ReplyHolder<Probe> second = std::move(first);
    EXPECT_EQ(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Probe::live, 1);

    // Putting another in drops the one held.
    second.reset(new Probe());
    EXPECT_EQ(Probe::live, 1);
    second = ReplyHolder<Probe>();
    EXPECT_EQ(Probe::live, 0);

    Probe* kept = ReplyHolder<Probe>(new Probe()).release();
    EXPECT_EQ(Probe::live, 1);
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
    EXPECT_EQ(Probe::live, 0);
}

TEST(ReplyHolder, ErrorAndDamagedRepliesGiveAnEmptyHolderAndFreeWhatWasRead) {
    Probe::live = 0;
    std::string message = "stale";
    nettest::PacketPtr error = nettest::reply(kProbeType, Body().str("Busy"), 1);
    EXPECT_EQ(decodeReply<Probe>(error.get(), kProbeType, &message), nullptr);
    EXPECT_EQ(message, "Busy");

    nettest::PacketPtr cut = nettest::reply(kProbeType, Body().u16(1));
    EXPECT_EQ(decodeReply<Probe>(cut.get(), kProbeType, &message), nullptr);
    EXPECT_EQ(message, "");
    EXPECT_EQ(decodeReply<Probe>(nullptr, kProbeType, &message), nullptr);
    EXPECT_EQ(Probe::live, 0);
}

}  // namespace
