// The table of the features' message handlers: a type has one handler, a
// second different one is refused and logged and the first keeps hearing
// it; the same handler again changes nothing; a type nobody registered is
// not taken.
#include "game/net/MessageHandlers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/net/NetTestSupport.h"

namespace {

using quorvel::MessageHandlers;

constexpr uint16_t kType = 0xfe01;
constexpr uint16_t kFree = 0xfe02;

// The handlers are free functions with no object to record into, so their calls are counted in
// globals that SetUp clears before each test.
int g_first = 0;
int g_second = 0;
uint8_t g_flag = 0;

void first(quorvel::NetPackage* packet) {
    ++g_first;
    g_flag = packet->getFlag();
}
void second(quorvel::NetPackage*) { ++g_second; }

class MessageHandlersTest : public testing::Test {
protected:
    void SetUp() override {
        g_first = g_second = 0;
        g_flag = 0;
    }
    // The table is reached through static calls and outlives the fixture object, so a type left in
    // it would still be taken when the next test adds its own handler. Both types are removed even
    // after a failed ASSERT, and whether or not the test registered them.
    void TearDown() override {
        MessageHandlers::remove(kType);
        MessageHandlers::remove(kFree);
    }
    // Returns whether the table took the packet; p owns the packet until the handler has run.
    static bool hand(uint16_t type, uint8_t flag = 0) {
        nettest::PacketPtr p(nettest::receivedPacket(type, flag, {}));
        return MessageHandlers::handle(p.get());
    }
    // The call has to run between the two capture calls, and a call must not nest another logOf,
    // because gtest allows one stdout capture at a time.
    template <class F>
    static std::string logOf(F&& call) {
        testing::internal::CaptureStdout();
        call();
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(MessageHandlersTest, ARegisteredTypeReachesItsHandlerAndNoOtherIsTaken) {
    ASSERT_TRUE(MessageHandlers::add(kType, &first, "First"));
    EXPECT_TRUE(MessageHandlers::has(kType));
    EXPECT_STREQ(MessageHandlers::ownerOf(kType), "First");
    EXPECT_TRUE(hand(kType, 3));
    EXPECT_EQ(g_first, 1);
    // SetUp left 0 here, so a 3 shows that the handler was given this very packet.
    EXPECT_EQ(g_flag, 3);
    EXPECT_FALSE(hand(kFree));
    EXPECT_EQ(MessageHandlers::ownerOf(kFree), nullptr);
    EXPECT_FALSE(MessageHandlers::handle(nullptr));
}

TEST_F(MessageHandlersTest, ASecondHandlerForATakenTypeIsRefusedAndLoggedWithBothOwners) {
    ASSERT_TRUE(MessageHandlers::add(kType, &first, "First"));
    // Starts as the opposite of the expected answer, so the check fails if the lambda never
    // assigns it.
    bool added = true;
    const std::string log = logOf([&] { added = MessageHandlers::add(kType, &second, "Second"); });
    EXPECT_FALSE(added);
    EXPECT_NE(log.find("0xfe01 is heard by First already, Second refused"), std::string::npos)
        << log;
    EXPECT_STREQ(MessageHandlers::ownerOf(kType), "First");
    EXPECT_TRUE(hand(kType));
    EXPECT_EQ(g_first, 1);
    EXPECT_EQ(g_second, 0) << "the refused handler never hears the type";
}

TEST_F(MessageHandlersTest, TheSameHandlerAgainIsKeptQuietlyAndARemovedTypeIsFreeAgain) {
    ASSERT_TRUE(MessageHandlers::add(kType, &first, "First"));
    bool again = false;
    EXPECT_EQ(logOf([&] { again = MessageHandlers::add(kType, &first, "First"); }), "");
    EXPECT_TRUE(again);
    EXPECT_TRUE(hand(kType));
    EXPECT_EQ(g_first, 1) << "one registration, one call";

    // Only after this removal can a different handler take the type; the same add was refused in
    // the test above.
    MessageHandlers::remove(kType);
    EXPECT_FALSE(hand(kType));
    EXPECT_TRUE(MessageHandlers::add(kType, &second, "Second"));
    EXPECT_TRUE(hand(kType));
    EXPECT_EQ(g_second, 1);
}

TEST_F(MessageHandlersTest, ANullHandlerIsRefusedAndTakesNothing) {
    bool added = true;
    const std::string log = logOf([&] { added = MessageHandlers::add(kFree, nullptr, "Nobody"); });
    EXPECT_FALSE(added);
    EXPECT_NE(log.find("Nobody gave no handler for 0xfe02"), std::string::npos) << log;
    EXPECT_FALSE(MessageHandlers::has(kFree));
}

}  // namespace
