// Helpers of the game-side network tests: a fixture that gives the socket
// controller a login record and a clean static state, and a main-thread
// pump that drains the controller's queue the way the scenes' pump does.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include <net/if.h>

#include "engine/quorvelsoft/platform/QVReachability.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "tests/support/net/StandinServer.h"

namespace nettest {

using PacketPtr = std::unique_ptr<quorvel::NetPackage>;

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

// Polls on the calling (main) thread until count packets came or time ran out.
inline std::vector<PacketPtr> pollPackets(size_t count, int timeoutMs) {
    std::vector<PacketPtr> out;
    eventually(
        [&] {
            while (quorvel::NetPackage* p = quorvel::SocketController::pollReceived()) {
                out.emplace_back(p);
            }
            return out.size() >= count;
        },
        timeoutMs);
    return out;
}

// One reply the stand-in pushes on connect, and what decoding it must give.
struct PushCase {
    const char* name;
    std::string action;  // one stand-in action
    std::string expected;
};

// Has the stand-in push every case's reply as the client connects, then
// checks each received packet's decoding, in order.
inline void expectPushedRepliesDecode(const std::vector<PushCase>& all,
                                      const std::function<std::string(quorvel::NetPackage*)>& decode) {
    std::string script = R"({"on_connect":[)";
    for (size_t i = 0; i < all.size(); ++i) {
        script += (i ? "," : "") + all[i].action;
    }
    script += "]}";
    qvtest::StandinServer server(script);
    ASSERT_TRUE(server.ok());
    quorvel::SocketController::connect("127.0.0.1", server.port(), 0);
    std::vector<PacketPtr> packets = pollPackets(all.size(), 20000);
    ASSERT_EQ(packets.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(decode(packets[i].get()), all[i].expected) << all[i].name;
    }
}

// A received packet as the transport would frame it: 5-byte server header.
inline quorvel::NetPackage* receivedPacket(uint16_t type, uint8_t flag, const std::vector<uint8_t>& body) {
    uint32_t total = uint32_t(5 + body.size());
    qv::NetMemNode* view = qv::NetMemNode::create(total);
    uint8_t* at = view->reserve(total);
    at[0] = uint8_t(total);
    at[1] = uint8_t(total >> 8);
    at[2] = uint8_t(type);
    at[3] = uint8_t(type >> 8);
    at[4] = flag;
    if (!body.empty()) {
        std::memcpy(at + 5, body.data(), body.size());
    }
    view->setHeaderLength(5);
    return quorvel::NetPackage::fromReceived(view);
}

// The device's interface list as reachability sees it: one Wi-Fi link with
// the default route, or nothing but the loopback.
inline void setNetworkPresent(bool present) {
    QVReachability::setInterfaceSource([present](std::vector<QVNetInterface>& out) {
        out.clear();
        QVNetInterface lo;
        lo.name = "lo";
        lo.flags = IFF_UP | IFF_RUNNING | IFF_LOOPBACK;
        lo.hasIPv4 = true;
        out.push_back(lo);
        if (present) {
            QVNetInterface wifi;
            wifi.name = "wlan0";
            wifi.flags = IFF_UP | IFF_RUNNING | IFF_BROADCAST;
            wifi.hasIPv4 = true;
            wifi.hasDefaultRoute = true;
            out.push_back(wifi);
        }
        return true;
    });
}

inline std::string le16(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof(buf), "%02x%02x", v & 0xFF, (v >> 8) & 0xFF);
    return buf;
}

// The 12-byte client header for a body given as hex, with role id 7.
inline std::string clientFrame(uint16_t type, const std::string& bodyHex, const std::string& roleHex = "07000000") {
    return le16(unsigned(12 + bodyHex.size() / 2)) + "0200" + le16(type) + roleHex + "0000" + bodyHex;
}

// Test names from a case's "name" field.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string n = info.param.name;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    }
};

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        quorvel::g_loginInfo = new quorvel::LoginInfo();
        setNetworkPresent(true);  // hermetic: whatever the machine has
        quorvel::SocketController::setPackageDispatchEnabled(true);
        quorvel::SocketController::setLastError(-1);
        m_controller = new quorvel::SocketController();
    }
    void TearDown() override {
        quorvel::SocketController::close();
        delete m_controller;  // drops whatever the queues still hold
        delete quorvel::g_loginInfo;
        quorvel::g_loginInfo = nullptr;
        QVReachability::setInterfaceSource(nullptr);
        quorvel::SocketController::setPackageDispatchEnabled(true);
    }

    quorvel::SocketController* m_controller = nullptr;
};

}  // namespace nettest
