// Golden tables of request senders: each row calls one sender and gives the
// type, the header's flag byte and the body as hex, written out by hand. The
// whole table goes over loopback to the stand-in game server, which records
// every frame; each frame must be the 12-byte header then exactly the body.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game/net/LoginInfo.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "game/net/UnitId.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/support/net/StandinServer.h"

namespace reqtest {

struct RequestRow {
    const char* name;
    std::function<void()> send;
    uint16_t type;
    uint8_t flag;
    const char* body;  // hex after the 12-byte header
};

// A unit id of eight distinct bytes: first, then 01 to 07 (type 7).
inline quorvel::UnitId unit(uint8_t first) {
    const uint8_t bytes[8] = {first, 1, 2, 3, 4, 5, 6, 7};
    quorvel::UnitId id;
    id.setBytes(bytes);
    return id;
}

// Sends a request object built from the arguments, as a sender would.
template <class R, class... A>
void sendObject(A... args) {
    R request(args...);
    quorvel::SendHandler::sendRequest(&request);
}

inline constexpr uint32_t kRoleId = 7;

// The whole frame: length, mark 2, reserved 0, type, role id 7, reserved2 0,
// flag, body.
inline std::string frameHex(uint16_t type, uint8_t flag, const std::string& bodyHex) {
    char flagHex[4];
    std::snprintf(flagHex, sizeof(flagHex), "%02x", unsigned(flag));
    return nettest::le16(unsigned(12 + bodyHex.size() / 2)) + "0200" + nettest::le16(type) + "07000000" + "00" +
           flagHex + bodyHex;
}

class RequestTableTest : public nettest::ControllerTest {
protected:
    // Connects to a fresh stand-in; false when it could not start.
    bool connectStandin() {
        m_server = std::make_unique<qvtest::StandinServer>("{}");
        if (!m_server->ok()) {
            return false;
        }
        quorvel::g_loginInfo->roleId = kRoleId;
        quorvel::SocketController::connect("127.0.0.1", m_server->port(), 0);
        return nettest::eventually([] { return quorvel::SocketController::isConnected(); }, 20000);
    }

    // Frames after the preamble and the connect heartbeat, once count came.
    std::vector<qvtest::StandinFrame> requestFrames(size_t count) {
        size_t want = 2 + count;
        EXPECT_TRUE(m_server->waitFrames(want, 20000));
        std::vector<qvtest::StandinFrame> frames = m_server->frames();
        if (frames.size() < 2) {
            return {};
        }
        return std::vector<qvtest::StandinFrame>(frames.begin() + 2, frames.end());
    }

    void expectRowsOnTheWire(const std::vector<RequestRow>& rows) {
        ASSERT_TRUE(connectStandin());
        for (const RequestRow& row : rows) {
            row.send();
        }
        std::vector<qvtest::StandinFrame> frames = requestFrames(rows.size());
        ASSERT_EQ(frames.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const RequestRow& row = rows[i];
            EXPECT_EQ(frames[i].kind, "packet") << row.name;
            EXPECT_EQ(frames[i].type, row.type) << row.name;
            EXPECT_EQ(frames[i].hex, frameHex(row.type, row.flag, row.body)) << row.name;
        }
    }

    void TearDown() override {
        nettest::ControllerTest::TearDown();
        m_server.reset();
    }

    std::unique_ptr<qvtest::StandinServer> m_server;
};

}  // namespace reqtest
