#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "tests/support/net/StandinServer.h"

using qv::NetMemNode;
using qv::NetWork;

namespace {

template <class F>
bool eventually(F done, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// What the transport's callbacks saw; they run on its threads.
struct Seen {
    std::mutex mutex;
    std::vector<std::string> packets;
    std::vector<int> results;
    std::atomic<int> connects{0};

    void reset() {
        std::lock_guard<std::mutex> lock(mutex);
        packets.clear();
        results.clear();
        connects = 0;
    }
    size_t packetCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return packets.size();
    }
    std::vector<int> resultList() {
        std::lock_guard<std::mutex> lock(mutex);
        return results;
    }
};
Seen g_seen;

void onConnected(NetWork*) { ++g_seen.connects; }

void onReceived(NetWork* network) {
    NetMemNode* view = network->popReceived();
    if (view == nullptr) {
        return;
    }
    std::string hex = qvtest::toHex(view->getDataAt(0), view->getCapacity());
    view->release();
    std::lock_guard<std::mutex> lock(g_seen.mutex);
    g_seen.packets.push_back(hex);
}

void onResult(int code) {
    std::lock_guard<std::mutex> lock(g_seen.mutex);
    g_seen.results.push_back(code);
}

uint32_t lengthAtZero(const uint8_t* header) { return qv::readU16LE(header); }

NetWork* makeTransport(uint16_t port) {
    NetWork* network = NetWork::create("127.0.0.1", port);
    if (network != nullptr) {
        network->setHeaderSize(5);
        network->setLengthFunction(&lengthAtZero);
        network->setCallbacks(&onConnected, &onReceived, &onResult);
    }
    return network;
}

NetMemNode* packetOf(const std::vector<uint8_t>& bytes) {
    NetMemNode* node = NetMemNode::create(uint32_t(bytes.size()));
    std::memcpy(node->reserve(uint32_t(bytes.size())), bytes.data(), bytes.size());
    return node;
}

class NetWorkAgainstStandin : public ::testing::Test {
protected:
    void SetUp() override { g_seen.reset(); }
};

struct HostCase {
    const char* text;
    const char* host;
};

class HostText : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostText, KeepsOnlyTheHostPart) {
    EXPECT_EQ(NetWork::hostFromText(GetParam().text), GetParam().host);
}

INSTANTIATE_TEST_SUITE_P(NetWork, HostText,
                         ::testing::Values(HostCase{"http://game.example.com/login/x", "game.example.com"},
                                           HostCase{"https://game.example.com/", "game.example.com"},
                                           HostCase{"game.example.com", "game.example.com"},
                                           HostCase{"10.0.0.7", "10.0.0.7"},
                                           HostCase{"host/path", "host"},
                                           HostCase{"/only", "/only"}));

TEST_F(NetWorkAgainstStandin, BurstsAndByteByByteSplitsArriveAsWholePacketsInOrder) {
    qvtest::StandinServer server(
        R"({"on_connect":[{"do":"burst","count":50,"type":"0x1234","seq":true,"body":"beef"},)"
        R"({"do":"frame","type":"0x2003","flag":1,"body":[{"str":"abc"}],"split":true}]})");
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->start();
    ASSERT_TRUE(eventually([] { return g_seen.packetCount() >= 51; }, 20000));
    delete network;

    std::lock_guard<std::mutex> lock(g_seen.mutex);
    ASSERT_EQ(g_seen.packets.size(), 51u);
    for (int i = 0; i < 50; ++i) {
        char expected[64];
        std::snprintf(expected, sizeof(expected), "0b00341200%02x000000beef", i);
        EXPECT_EQ(g_seen.packets[size_t(i)], expected) << "packet " << i;
    }
    EXPECT_EQ(g_seen.packets[50], "0b000320010300616263" "45");
    EXPECT_TRUE(g_seen.results.empty());
}

TEST_F(NetWorkAgainstStandin, ViewsSentBeforeTheLinkIsUpGoOutFirstInOrder) {
    qvtest::StandinServer server(R"({"refuse":true})");
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->start();
    // Nobody listens yet: these wait in the queue.
    network->sendBytes(std::vector<uint8_t>{0, 0, 0, 0, 0, 0}.data(), 6);
    NetMemNode* a = packetOf({12, 0, 2, 0, 0x01, 0x01, 0, 0, 0, 0, 0, 0});
    NetMemNode* b = packetOf({12, 0, 2, 0, 0x02, 0x01, 0, 0, 0, 0, 0, 0});
    network->send(a);
    network->send(b);
    a->release();
    b->release();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(eventually([] { return g_seen.connects.load() == 1; }, 20000));
    NetMemNode* c = packetOf({12, 0, 2, 0, 0x03, 0x01, 0, 0, 0, 0, 0, 0});
    network->send(c);
    c->release();
    ASSERT_TRUE(server.waitFrames(4, 20000));
    std::vector<qvtest::StandinFrame> frames = server.frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].kind, "preamble");
    EXPECT_EQ(frames[1].type, 0x0101);
    EXPECT_EQ(frames[2].type, 0x0102);
    EXPECT_EQ(frames[3].type, 0x0103);
    delete network;
    EXPECT_TRUE(g_seen.resultList().empty());
}

struct ResultCase {
    const char* name;
    const char* script;
    int receiveTimeout;    // 0: default
    uint32_t maxLength;    // 0: default
    int expected;
};

class TransportResults : public NetWorkAgainstStandin,
                         public ::testing::WithParamInterface<ResultCase> {};

TEST_P(TransportResults, ReportTheirCodeAndDropPartialPackets) {
    const ResultCase& c = GetParam();
    qvtest::StandinServer server(c.script);
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->setRetryWait(1);
    if (c.receiveTimeout > 0) {
        network->setReceiveTimeout(c.receiveTimeout);
    }
    if (c.maxLength > 0) {
        network->setMaxPacketLength(c.maxLength);
    }
    network->start();
    ASSERT_TRUE(eventually([] { return !g_seen.resultList().empty(); }, 20000)) << c.name;
    EXPECT_EQ(g_seen.resultList().front(), c.expected) << c.name;
    EXPECT_EQ(g_seen.packetCount(), 0u) << "no partial or untrusted packet is handed out";
    if (c.expected != NetWork::kResultConnectFailed) {
        // The link closes by itself: the receive thread leaves state 4.
        EXPECT_TRUE(eventually([&] { return !network->isConnected(); }, 20000));
    } else {
        EXPECT_EQ(g_seen.connects.load(), 0);
    }
    delete network;
}

INSTANTIATE_TEST_SUITE_P(
    NetWork, TransportResults,
    ::testing::Values(
        ResultCase{"refused", R"({"refuse":true})", 0, 0, NetWork::kResultConnectFailed},
        ResultCase{"peer closes", R"({"on_connect":[{"do":"close"}]})", 0, 0, NetWork::kResultPeerClosed},
        ResultCase{"peer closes mid body",
                   R"({"on_connect":[{"do":"close_mid_body","type":7,"declared":40,"sent":5}]})", 0, 0,
                   NetWork::kResultPeerClosed},
        ResultCase{"silent mid body times out",
                   R"({"on_connect":[{"do":"stall_mid_body","type":7,"declared":40,"sent":5}]})", 1, 0,
                   NetWork::kResultReceiveError},
        ResultCase{"length below the header",
                   R"({"on_connect":[{"do":"frame","type":7,"length":3,"body":"aabbcc"}]})", 0, 0,
                   NetWork::kResultReceiveError},
        ResultCase{"length above the maximum",
                   R"({"on_connect":[{"do":"frame","type":7,"body":"00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"}]})",
                   0, 50, NetWork::kResultReceiveError}),
    [](const ::testing::TestParamInfo<ResultCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    });

// Each failed attempt says where it tried to go.
TEST_F(NetWorkAgainstStandin, ARefusedConnectIsAWarningNamingHostAndPort) {
    qvtest::StandinServer server(R"({"refuse":true})");
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->setRetryWait(1);
    testing::internal::CaptureStdout();
    network->start();
    const bool ended = eventually([] { return !g_seen.resultList().empty(); }, 20000);
    delete network;
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ended);
    EXPECT_NE(log.find("NetWork: warning: connect to 127.0.0.1:" + std::to_string(server.port()) + " failed"),
              std::string::npos)
        << log;
}

// Packets queued faster than the socket takes them leave together, in
// writes the kernel may cut anywhere: each still reaches the server whole,
// once, in order.
TEST_F(NetWorkAgainstStandin, AQueuedBurstLargerThanTheSendBufferArrivesWholeAndInOrder) {
    qvtest::StandinServer server;
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->start();
    ASSERT_TRUE(eventually([] { return g_seen.connects.load() == 1; }, 20000));
    network->sendBytes(std::vector<uint8_t>{0, 0, 0, 0, 0, 0}.data(), 6);
    constexpr int kPackets = 300;
    constexpr uint32_t kLength = 3000;  // 900 KB in all, several send buffers
    std::vector<uint8_t> packet(kLength, 0x5A);
    for (int i = 0; i < kPackets; ++i) {
        qv::writeU16LE(uint16_t(kLength), packet.data());
        packet[2] = 2;
        qv::writeU16LE(uint16_t(0x0100 + i), packet.data() + 4);
        network->sendBytes(packet.data(), kLength);
    }
    ASSERT_TRUE(server.waitFrames(kPackets + 1, 60000));
    std::vector<qvtest::StandinFrame> frames = server.frames();
    ASSERT_EQ(frames.size(), size_t(kPackets + 1));
    EXPECT_EQ(frames[0].kind, "preamble");
    for (int i = 0; i < kPackets; ++i) {
        const qvtest::StandinFrame& f = frames[size_t(i + 1)];
        EXPECT_EQ(f.kind, "packet") << i;
        EXPECT_EQ(f.type, 0x0100 + i) << i;
        EXPECT_EQ(f.hex.size(), 2 * kLength) << i;
    }
    delete network;
    EXPECT_TRUE(g_seen.resultList().empty());
}

TEST_F(NetWorkAgainstStandin, ASendThatFailsClosesTheLinkInsteadOfStalling) {
    // The stand-in never reads and keeps a tiny receive buffer, so the
    // client's sends block until their time-out.
    qvtest::StandinServer server(R"({"noread":true,"rcvbuf":4096})");
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->setSendTimeout(1);
    network->start();
    ASSERT_TRUE(eventually([] { return g_seen.connects.load() == 1; }, 20000));
    std::vector<uint8_t> block(4096, 0x5A);
    for (int i = 0; i < 400; ++i) {
        network->sendBytes(block.data(), uint32_t(block.size()));
    }
    ASSERT_TRUE(eventually([] { return !g_seen.resultList().empty(); }, 40000));
    EXPECT_EQ(g_seen.resultList().front(), NetWork::kResultSendFailed);
    EXPECT_TRUE(eventually([&] { return !network->isConnected(); }, 20000));
    EXPECT_EQ(network->getState(), NetWork::kStateClosing);
    delete network;  // must not hang on the spent send queue
}

// A bad frame arrives while a send is stuck on the full socket: the receive
// thread's close makes that send fail as well, and the owner hears only why
// the link closed.
TEST_F(NetWorkAgainstStandin, ALinkReportsOnlyTheResultItClosedWith) {
    qvtest::StandinServer server(
        R"({"noread":true,"rcvbuf":4096,"on_connect":[{"do":"sleep","ms":500},{"do":"raw","hex":"0000032000"}]})");
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->start();
    ASSERT_TRUE(eventually([] { return g_seen.connects.load() == 1; }, 20000));
    std::vector<uint8_t> block(4096, 0x5A);
    for (int i = 0; i < 400; ++i) {
        network->sendBytes(block.data(), uint32_t(block.size()));
    }
    ASSERT_TRUE(eventually([&] { return !g_seen.resultList().empty() && !network->isConnected(); }, 20000));
    delete network;  // joins both threads: no result can come after this
    EXPECT_EQ(g_seen.resultList(), std::vector<int>{NetWork::kResultReceiveError});
}

TEST_F(NetWorkAgainstStandin, DeletingAnIdleConnectedTransportIsPrompt) {
    qvtest::StandinServer server("{}");
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    network->start();
    ASSERT_TRUE(eventually([] { return g_seen.connects.load() == 1; }, 20000));
    auto before = std::chrono::steady_clock::now();
    delete network;
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(2000));
}

}  // namespace

namespace {

// A length field counting 2-byte units, so a test packet can be longer than
// the receive buffer.
uint32_t doubledLengthAtZero(const uint8_t* header) { return 2u * qv::readU16LE(header); }

}  // namespace

// Packets are framed out of one receive buffer: a burst larger than it, with
// packets straddling its refills, arrives whole and in order.
TEST_F(NetWorkAgainstStandin, ABurstLargerThanTheReceiveBufferArrivesWholeAndInOrder) {
    qvtest::StandinServer server(
        R"({"on_connect":[{"do":"burst","count":60,"type":"0x2003","seq":true,"body":[{"fill":4000,"byte":90}]}]})");
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->start();
    ASSERT_TRUE(eventually([] { return g_seen.packetCount() >= 60; }, 20000));
    delete network;

    std::lock_guard<std::mutex> lock(g_seen.mutex);
    ASSERT_EQ(g_seen.packets.size(), 60u);
    std::string fill;
    for (int k = 0; k < 4000; ++k) fill += "5a";
    for (int i = 0; i < 60; ++i) {
        char head[32];
        std::snprintf(head, sizeof(head), "a90f032000%02x000000", i);  // 4009 bytes, type, flag, seq
        EXPECT_EQ(g_seen.packets[size_t(i)], head + fill) << "packet " << i;
    }
    EXPECT_TRUE(g_seen.results.empty());
}

// A packet longer than the receive buffer (a larger maximum) goes straight
// into its own view; the packet after it is framed as usual.
TEST_F(NetWorkAgainstStandin, APacketLongerThanTheReceiveBufferAndTheNextOneArriveWhole) {
    qvtest::StandinServer server(
        R"({"on_connect":[{"do":"frame","type":"0x2003","length":40000,"body":[{"fill":79995,"byte":7}]},)"
        R"({"do":"frame","type":"0x2004","length":5,"body":"0102030405"}]})");
    ASSERT_TRUE(server.ok());
    NetWork* network = makeTransport(server.port());
    ASSERT_NE(network, nullptr);
    network->setLengthFunction(&doubledLengthAtZero);
    network->setMaxPacketLength(200000);
    network->start();
    ASSERT_TRUE(eventually([] { return g_seen.packetCount() >= 2; }, 20000));
    delete network;

    std::lock_guard<std::mutex> lock(g_seen.mutex);
    ASSERT_EQ(g_seen.packets.size(), 2u);
    std::string fill;
    for (int k = 0; k < 79995; ++k) fill += "07";
    EXPECT_EQ(g_seen.packets[0], "409c032000" + fill);
    EXPECT_EQ(g_seen.packets[1], "05000420000102030405");
    EXPECT_TRUE(g_seen.results.empty());
}
