/*
 * Drives SocketController over loopback against a scripted server and checks the bytes sent, the
 * packets handed out and the error a broken link leaves. Most tests build a server from a JSON
 * script, connect, wait with a time limit because the transport works on its own thread, and then
 * compare the server's frames or the polled packets. The link, its queues and its last error are
 * reached through static calls, so they are shared state. Order matters at the end of a link: a
 * closed transport is deleted only by a poll that finds nothing left to hand out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/support/net/StandinServer.h"

using quorvel::NetPackage;
using quorvel::SendHandler;
using quorvel::SocketController;
using nettest::clientFrame;
using nettest::eventually;
using nettest::PacketPtr;
using nettest::pollPackets;

namespace {

class SocketControllerAgainstStandin : public nettest::ControllerTest {
protected:
    // The port is asked from the server, so a test never fixes one. The default preamble number of
    // 0 makes all six preamble bytes zero.
    void connectTo(qvtest::StandinServer& server, uint32_t preamble = 0) {
        SocketController::connect("127.0.0.1", server.port(), preamble);
    }
    // Connecting finishes in the background, so the state is polled for up to 20 seconds. A fast
    // machine goes on as soon as the link is up, and a slow one does not fail for being slow.
    bool waitConnected() {
        return eventually([] { return SocketController::isConnected(); }, 20000);
    }
};

TEST_F(SocketControllerAgainstStandin, WireOrderIsPreambleThenHeldPacketsThenHeartbeatThenLiveTraffic) {
    // The server refuses connections until listen() is called below, which keeps the client in its
    // connecting state long enough to queue requests.
    qvtest::StandinServer server(R"({"refuse":true})");
    ASSERT_TRUE(server.ok());
    quorvel::g_loginInfo->roleId = 0;  // no role chosen yet
    connectTo(server);
    ASSERT_NE(SocketController::getTransport(), nullptr);
    // Nobody listens yet, so these are held.
    SendHandler::sendCheckAccountName("ab");
    SendHandler::sendGetRoleList(7, "abc");
    EXPECT_FALSE(SocketController::isConnected());
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(waitConnected());
    // Changed only after the link is up, because the held requests and the heartbeat are expected
    // with role id 0. The number 0x01020304 then shows up in the last frame as 04030201.
    quorvel::g_loginInfo->roleId = 0x01020304;
    SendHandler::sendLeaveServer();
    // Five frames are due: the preamble, two held requests, the heartbeat and the live request.
    ASSERT_TRUE(server.waitFrames(5, 20000));
    std::vector<qvtest::StandinFrame> f = server.frames();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].kind, "preamble");
    EXPECT_EQ(f[0].hex, "000000000000");
    EXPECT_EQ(f[1].hex, clientFrame(0x1025, "0200616245", "00000000"));
    // The length 1700 is 23 and counts the whole frame: 12 bytes before the 7, four for the 7, one
    // byte 02, and six for "abc" (count 0300, three letters, 45).
    EXPECT_EQ(f[2].hex, "1700020002200000000000000700000002030061626345");
    EXPECT_EQ(f[3].hex, "0c0002000011000000000000") << "the heartbeat: 12 bytes, role id 0";
    EXPECT_EQ(f[4].hex, "0c0002002920040302010000") << "live traffic carries the chosen role id";
    EXPECT_EQ(SocketController::getLastError(), 0);
}

TEST_F(SocketControllerAgainstStandin, ASwitchedServerGetsItsNumberInThePreamble) {
    qvtest::StandinServer first("{}");
    qvtest::StandinServer second("{}");
    ASSERT_TRUE(first.ok() && second.ok());
    connectTo(first);
    ASSERT_TRUE(waitConnected());
    SocketController::reconnect("127.0.0.1", second.port(), 0x0A0B0C0D);
    ASSERT_TRUE(waitConnected());
    // The second server must have both frames before they are indexed below. Its own record is
    // read, so nothing sent to the first server can satisfy the checks.
    ASSERT_TRUE(second.waitFrames(2, 20000));
    std::vector<qvtest::StandinFrame> f = second.frames();
    // Two zero bytes come first, then the server number with its lowest byte first: 0x0A0B0C0D
    // gives 0d0c0b0a.
    EXPECT_EQ(f[0].hex, "00000d0c0b0a");
    EXPECT_EQ(f[1].type, 0x1100);
}

TEST_F(SocketControllerAgainstStandin, PacketsWaitWhileDispatchIsOffAndComeOutInOrder) {
    qvtest::StandinServer server(
        R"({"replies":{"0x2002":[{"do":"success","body":[{"u32":1}]},)"
        R"({"do":"success","type":"0x2005","body":[{"u32":2}]},)"
        R"({"do":"failure","type":"0x2007","text":"no"}]}})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    ASSERT_TRUE(waitConnected());
    // Switched off before the request goes out, so no reply can slip through ahead of the switch.
    SocketController::setPackageDispatchEnabled(false);
    SendHandler::sendGetRoleList(7, "abc");
    // The preamble, the heartbeat and the role list request make three. The pause after it lets
    // the replies arrive, so that the empty poll shows the switch at work and not just a slow
    // reply.
    ASSERT_TRUE(server.waitFrames(3, 20000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(pollPackets(1, 200).empty()) << "nothing is handed out while dispatch is off";
    SocketController::setPackageDispatchEnabled(true);
    std::vector<PacketPtr> got = pollPackets(3, 20000);
    ASSERT_EQ(got.size(), 3u);
    // The script gives this reply no type, and it comes as 0x2003, one above the request's 0x2002.
    // The other two name theirs.
    EXPECT_EQ(got[0]->getType(), 0x2003);
    EXPECT_EQ(got[0]->readInt(), 1u);
    EXPECT_EQ(got[1]->getType(), 0x2005);
    EXPECT_EQ(got[2]->getType(), 0x2007);
    EXPECT_EQ(got[2]->getFlag(), 1);
    EXPECT_EQ(got[2]->readString(), "no");
}

// For a driver on a held clock a scripted pause lasts game time, whatever
// the machine's speed: what follows it comes once the time told reaches the
// pause's end (counted from the first time told after it began), and it has
// been sent by the time the telling returns.
TEST_F(SocketControllerAgainstStandin, AHeldPauseEndsOnTheGameTimeToldAndWhatFollowsIsSentByThen) {
    qvtest::StandinServer server(
        R"({"replies":{"0x2002":[{"do":"success","body":[{"u32":1}]},{"do":"sleep","ms":500},)"
        R"({"do":"success","type":"0x2005","body":[{"u32":2}]},{"do":"sleep","ms":100},)"
        R"({"do":"success","type":"0x2007","body":[{"u32":3}]}]}})");
    ASSERT_TRUE(server.ok());
    // Asked for before connecting, so that the first scripted pause is already held.
    ASSERT_TRUE(server.holdPauses());
    connectTo(server);
    ASSERT_TRUE(waitConnected());
    SendHandler::sendGetRoleList(7, "abc");
    std::vector<PacketPtr> got = pollPackets(1, 20000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->getType(), 0x2003);
    qvtest::StandinServer::LinkCounts counts;
    // The link must be in its pause before any time is told, since the first time told after that
    // counts as the pause's start. Telling it too early would leave the start to a later call and
    // shift the end.
    ASSERT_TRUE(eventually([&] { return server.counts(&counts) && counts.sleeping == 1; }, 20000));
    EXPECT_EQ(server.tellTime(1000.0, false), 0) << "the pause's first time told: its start";
    // The pause is 500 ms and began at 1000, so it ends at 1500; at 1499 one millisecond is left
    // and no pause ends.
    EXPECT_EQ(server.tellTime(1499.0, false), 0);
    // Longer than the pause on the machine's clock: it still holds.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_TRUE(pollPackets(1, 100).empty()) << "nothing before the pause's game time is up";
    // Taken from the last reading inside the wait above, when the link was already asleep, so any
    // growth comes from the next telling.
    const uint64_t sentBefore = counts.sent;
    EXPECT_EQ(server.tellTime(1500.0, false), 1);
    ASSERT_TRUE(server.counts(&counts));
    EXPECT_GT(counts.sent, sentBefore) << "what followed was sent before the telling returned";
    EXPECT_EQ(counts.sleeping, 1) << "and the link is in its second pause";
    got = pollPackets(1, 20000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->getType(), 0x2005);
    // A wake ends a pause at once, whatever is left of it.
    EXPECT_EQ(server.tellTime(1500.0, true), 1);
    got = pollPackets(1, 20000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->getType(), 0x2007);
    ASSERT_TRUE(server.counts(&counts));
    EXPECT_EQ(counts.sleeping, 0);
}

TEST_F(SocketControllerAgainstStandin, TheTickReplyNeverReachesTheMainThread) {
    // A packet that must not appear cannot be waited for, so the script sends a second reply
    // behind it as a marker.
    qvtest::StandinServer server(
        R"({"replies":{"0x3414":[{"do":"success","body":[{"u16":1},{"u32":2},{"u32":3}]},)"
        R"({"do":"success","type":"0x2003"}]}})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    ASSERT_TRUE(waitConnected());
    SendHandler::sendTickReport(10.7);
    // The tick reply comes first on the stream, so once 0x2003 is here the
    // tick reply has been received and dropped.
    std::vector<PacketPtr> got = pollPackets(1, 20000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->getType(), 0x2003);
    EXPECT_TRUE(pollPackets(1, 100).empty());
}

TEST_F(SocketControllerAgainstStandin, AfterThePeerClosesReceivedPacketsAreStillHandedOut) {
    qvtest::StandinServer server(
        R"({"replies":{"0x2002":[{"do":"success"},{"do":"success","type":"0x2005"},{"do":"close"}]}})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    ASSERT_TRUE(waitConnected());
    SocketController::setPackageDispatchEnabled(false);
    SendHandler::sendGetRoleList(7, "abc");
    // The close follows both replies on the stream, so once the link is seen closed they have been
    // received and are waiting in the queue.
    ASSERT_TRUE(eventually([] { return SocketController::isClosed(); }, 20000));
    EXPECT_EQ(SocketController::getLastError(), qv::NetWork::kResultPeerClosed);
    EXPECT_FALSE(SocketController::isConnected());
    SocketController::setPackageDispatchEnabled(true);
    // A polled packet belongs to the caller, hence the PacketPtr. One packet is still queued after
    // this poll, so the transport has to stay.
    PacketPtr a(SocketController::pollReceived());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(SocketController::getTransport(), nullptr);
    PacketPtr b(SocketController::pollReceived());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getType(), 0x2003);
    EXPECT_EQ(b->getType(), 0x2005);
    EXPECT_EQ(SocketController::pollReceived(), nullptr);
    EXPECT_EQ(SocketController::getTransport(), nullptr) << "the poll after the last packet deletes the transport";
}

TEST_F(SocketControllerAgainstStandin, WithoutNetworkNoTransportIsMadeAndTheErrorIs8) {
    nettest::setNetworkPresent(false);
    ASSERT_EQ(PlatformHelper::getNetworkConnectedType(), PlatformHelper::kNetworkNone);
    // This fails before any transport is made, so the results can be checked at once without
    // waiting, and the port is never tried.
    SocketController::connect("127.0.0.1", 9, 0);
    EXPECT_EQ(SocketController::getLastError(), SocketController::kErrorNoNetwork);
    EXPECT_EQ(SocketController::getTransport(), nullptr);
}

TEST_F(SocketControllerAgainstStandin, ARefusedConnectEndsInError1AndTheTransportGoes) {
    qvtest::StandinServer server(R"({"refuse":true})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    ASSERT_NE(SocketController::getTransport(), nullptr);
    // The transport exists as soon as connect returns, so its retry wait can be shortened here.
    // With the usual wait the attempts could take longer than the limit below.
    SocketController::getTransport()->setRetryWait(1);
    ASSERT_TRUE(eventually([] { return SocketController::isClosed() && SocketController::getLastError() == 1; }, 20000));
    EXPECT_EQ(SocketController::pollReceived(), nullptr);
    EXPECT_EQ(SocketController::getTransport(), nullptr);
}

TEST_F(SocketControllerAgainstStandin, APeerSilentInTheMiddleOfABodyTimesOutWithError7) {
    qvtest::StandinServer server(
        R"({"on_connect":[{"do":"sleep","ms":400},{"do":"stall_mid_body","type":"0x2003","declared":50,"sent":4}]})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    SocketController::getTransport()->setReceiveTimeout(1);
    ASSERT_TRUE(eventually([] { return SocketController::isClosed() && SocketController::getLastError() == 7; }, 20000));
    EXPECT_EQ(SocketController::pollReceived(), nullptr);
    EXPECT_EQ(SocketController::getTransport(), nullptr);
}

TEST_F(SocketControllerAgainstStandin, ASendThatFailsEndsInError4AndClosesTheLink) {
    qvtest::StandinServer server(R"({"noread":true,"rcvbuf":4096})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    SocketController::getTransport()->setSendTimeout(1);
    ASSERT_TRUE(waitConnected());
    const std::string big(4000, 'x');
    // The server reads nothing and has a small receive buffer. 400 names of 4000 bytes make
    // 1,600,000 bytes, enough to fill the buffers on both sides, so that a send stalls and runs
    // into its timeout.
    for (int i = 0; i < 400; ++i) {
        SendHandler::sendCheckAccountName(big);
    }
    ASSERT_TRUE(eventually([] { return SocketController::isClosed() && SocketController::getLastError() == 4; }, 40000));
    EXPECT_TRUE(SocketController::isClosed());
    EXPECT_EQ(SocketController::pollReceived(), nullptr);
    EXPECT_EQ(SocketController::getTransport(), nullptr);
}

// One bad stream: the name tells the cases apart in the output, and the script makes the server
// send it as soon as the link opens.
struct MalformedFrame {
    const char* name;
    const char* script;
};

class MalformedFrames : public SocketControllerAgainstStandin,
                        public ::testing::WithParamInterface<MalformedFrame> {};

TEST_P(MalformedFrames, CloseTheLinkWithError7AndHandOutNothing) {
    qvtest::StandinServer server(GetParam().script);
    ASSERT_TRUE(server.ok());
    connectTo(server);
    ASSERT_TRUE(eventually([] { return SocketController::isClosed() && SocketController::getLastError() == 7; }, 20000)) << GetParam().name;
    // Two are asked for although at most one can come, so polling goes on until it finds the queue
    // empty, and that poll deletes the transport.
    std::vector<PacketPtr> got = pollPackets(2, 300);  // polls past the last one
    EXPECT_LE(got.size(), 1u);
    for (const PacketPtr& p : got) {
        EXPECT_EQ(p->getType(), 0x2003) << "only the packet before the bad frame";
    }
    EXPECT_EQ(SocketController::getTransport(), nullptr);
}

// A frame's length counts its own 5-byte header, so 5 is the smallest that can be right. In
// 0000032000 the first two bytes are the length 0 and the next two the type 0x2003. The cases use
// 0, 4 (one short of the header) and 1, the last behind a good packet that must still be handed
// out.
INSTANTIATE_TEST_SUITE_P(
    SocketController, MalformedFrames,
    ::testing::Values(
        MalformedFrame{"length 0", R"({"on_connect":[{"do":"raw","hex":"0000032000"}]})"},
        MalformedFrame{"length below the header", R"({"on_connect":[{"do":"frame","type":"0x2003","length":4}]})"},
        MalformedFrame{"good packet then length 1",
                       R"({"on_connect":[{"do":"success","type":"0x2003"},{"do":"raw","hex":"0100032000"}]})"}),
    nettest::CaseName());

// The peer fails the link the moment it opens, often before connect()
// returns (always under a slow thread start): that close must stand, and
// connect must not mark the link open again after it.
TEST_F(SocketControllerAgainstStandin, ACloseDuringConnectIsNotUndone) {
    qvtest::StandinServer server(R"({"on_connect":[{"do":"raw","hex":"0000032000"}]})");
    ASSERT_TRUE(server.ok());
    // Whether the close lands before or after connect returns varies from run to run, so eight
    // attempts give both orders a chance.
    for (int i = 0; i < 8; ++i) {
        connectTo(server);
        ASSERT_TRUE(eventually([] { return SocketController::isClosed(); }, 20000)) << "attempt " << i;
        EXPECT_EQ(SocketController::getLastError(), 7) << "attempt " << i;
        EXPECT_FALSE(SocketController::isConnected());
    }
}

// A role list as the screens read it: a count, then id and name per role.
class RoleListResponse : public quorvel::Response {
public:
    std::vector<std::pair<uint32_t, std::string>> roles;

protected:
    void read(NetPackage* p) override {
        uint16_t count = p->readShort();
        // A role takes at least 7 bytes: four for the id, two for the name's count and one for its
        // end mark. Checking first stops a false count from driving the loop: 60000 roles would
        // need 420000 bytes. A count of 2 with one role "ann" needs 14 and finds 10, so it is
        // refused too.
        if (!p->hasRoomFor(count, 7)) {
            return;
        }
        for (uint16_t i = 0; i < count; ++i) {
            // The id is read in a statement of its own because C++ does not fix the order in which
            // call arguments are evaluated. With both reads inside emplace_back the name could be
            // read first.
            uint32_t id = p->readInt();
            roles.emplace_back(id, p->readString());
        }
    }
};

class RoleListListener : public quorvel::NetPackageListener {
public:
    int good = 0;
    int bad = 0;
    void onReceived(NetPackage* p) override {
        // A fresh response for each packet, so roles from an earlier one cannot carry over.
        RoleListResponse r;
        if (r.decode(p)) {
            ++good;
        } else {
            ++bad;
        }
    }
};

TEST_F(SocketControllerAgainstStandin, MalformedBodiesAreDecodedAsErrorsAndTheLinkStaysUp) {
    qvtest::StandinServer server(
        R"({"replies":{"0x2002":[)"
        R"({"do":"success","body":[{"u16":1},{"u32":5},{"str":"ann"}]},)"
        R"({"do":"success","body":[{"u16":60000},{"u32":5}]},)"
        R"({"do":"success","body":[{"u16":1},{"u32":5},{"str":"ann","count":4000}]},)"
        R"({"do":"success","body":[{"u16":2},{"u32":5},{"str":"ann"}]},)"
        R"({"do":"success","body":[{"hex":"ff"}]},)"
        R"({"do":"success","body":[{"u16":1},{"u32":6},{"str":"bob"}]}]}})");
    ASSERT_TRUE(server.ok());
    RoleListListener listener;
    // The handler is given the address of a local, so the listener is taken off again at the end
    // of the test.
    SendHandler::addListener(0x2003, &listener);
    connectTo(server);
    ASSERT_TRUE(waitConnected());
    SendHandler::sendGetRoleList(7, "abc");
    std::vector<PacketPtr> got = pollPackets(6, 20000);
    ASSERT_EQ(got.size(), 6u);
    for (const PacketPtr& p : got) {
        // The packets stay owned by the vector; dispatch only borrows them.
        SendHandler::dispatch(p.get());
    }
    // The first and last bodies are whole. The four between fail in different ways: a count of
    // 60000, a name claiming 4000 bytes, a second role that is not there, and a single byte where
    // the two-byte count should be.
    EXPECT_EQ(listener.good, 2);
    EXPECT_EQ(listener.bad, 4);
    EXPECT_TRUE(SocketController::isConnected());
    EXPECT_EQ(SocketController::getLastError(), 0);
    SendHandler::removeListener(0x2003, &listener);
}

// The controller's end (the client's shutdown) stops the transport before
// it empties the queues, so nothing received after it is left unowned.
TEST_F(SocketControllerAgainstStandin, TheControllersEndStopsTheTransportAndLeavesNothingQueued) {
    qvtest::StandinServer server(
        R"({"replies":{"0x1100":[{"do":"burst","count":3000,"type":"0x2003","body":[{"str":"x"}]}]}})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    ASSERT_TRUE(waitConnected());
    // Waits for the first packet only, so the end is likely to fall while the burst of 3000 is
    // still coming in.
    ASSERT_TRUE(eventually([] { return SocketController::getQueuedCount() > 0; }, 20000));
    delete m_controller;
    // Cleared because the test has deleted the controller itself and the fixture's pointer would
    // otherwise dangle.
    m_controller = nullptr;
    EXPECT_EQ(SocketController::getTransport(), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(SocketController::getQueuedCount(), 0u) << "nothing came in after the end";
}

TEST_F(SocketControllerAgainstStandin, BurstsAndSplitFramesAllArrive) {
    qvtest::StandinServer server(
        R"({"replies":{"0x1100":[{"do":"burst","count":300,"type":"0x2003","seq":true,"body":[{"str":"x"}]},)"
        R"({"do":"frame","type":"0x2005","body":[{"u32":77}],"split":true}]}})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    // No request is needed: the script answers the 0x1100 heartbeat that the client sends on
    // connecting. 300 numbered packets and the split one make 301.
    std::vector<PacketPtr> got = pollPackets(301, 20000);
    ASSERT_EQ(got.size(), 301u);
    for (uint32_t i = 0; i < 300; ++i) {
        ASSERT_EQ(got[i]->readInt(), i);
        ASSERT_EQ(got[i]->readString(), "x");
    }
    EXPECT_EQ(got[300]->getType(), 0x2005);
    EXPECT_EQ(got[300]->readInt(), 77u);
}

TEST_F(SocketControllerAgainstStandin, AFrameOfTheLargestLengthArrivesWhole) {
    // 65535 bytes in all: the header, a u32 and 65526 filler bytes.
    qvtest::StandinServer server(
        R"({"replies":{"0x1100":[{"do":"success","type":"0x2003","body":[{"u32":9},{"fill":65526,"byte":171}]},)"
        R"({"do":"success","type":"0x2005"}]}})");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    std::vector<PacketPtr> got = pollPackets(2, 20000);
    ASSERT_EQ(got.size(), 2u);
    // 5 header bytes, 4 for the number and 65526 of filler make 65535, the most a 16-bit length
    // can hold. The packet behind it shows that the reader found the right end.
    EXPECT_EQ(got[0]->getLength(), 65535);
    EXPECT_EQ(got[0]->readInt(), 9u);
    EXPECT_EQ(got[0]->remaining(), 65526u);
    EXPECT_EQ(got[1]->getType(), 0x2005);
    EXPECT_TRUE(SocketController::isConnected());
}

TEST_F(SocketControllerAgainstStandin, ARequestTooLongForTheLengthFieldIsRefusedAndNotSent) {
    qvtest::StandinServer server("{}");
    ASSERT_TRUE(server.ok());
    connectTo(server);
    ASSERT_TRUE(waitConnected());
    // 70000 bytes cannot be told in a 16-bit length, so the request is dropped whole. The next one
    // must still go out as the third frame, after the preamble and the heartbeat.
    SendHandler::sendCheckAccountName(std::string(70000, 'x'));
    SendHandler::sendLeaveServer();
    ASSERT_TRUE(server.waitFrames(3, 20000));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<qvtest::StandinFrame> f = server.frames();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[2].type, 0x2029);
    EXPECT_TRUE(SocketController::isConnected());
}

// The run tests play several clients in one process; each counts what it
// received from zero, as a new process would.
TEST(SocketControllerReceivedCounts, CountFromZeroAgainOnceCleared) {
    constexpr uint16_t kType = 0x7e01;
    // Queued packets are handed over and not deleted here. The controller made and destroyed on
    // the test's last line empties the queues of them.
    auto queue = [](int n) {
        for (int i = 0; i < n; ++i) {
            auto* packet = new NetPackage();
            packet->setType(kType);
            SocketController::queueReceived(packet);
        }
    };
    // The counts are shared by the whole process, so earlier tests may have left some behind.
    SocketController::clearReceivedCounts();
    queue(2);
    EXPECT_EQ(SocketController::getReceivedCount(kType), 2u);
    SocketController::clearReceivedCounts();
    EXPECT_EQ(SocketController::getReceivedCount(kType), 0u);
    queue(1);
    // One and not three: the clearing above forgot the first two packets.
    EXPECT_EQ(SocketController::getReceivedCount(kType), 1u);
    { SocketController queues; }
}

}  // namespace
