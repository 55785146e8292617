// A bare client of the sample world's game server (tools/standin/world.py)
// and a fixture that starts the world with the modules a test names,
// connects and enters with the sample role: the opening of nearly every
// world-state test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/net/StandinServer.h"

namespace qvtest {

// The sample world's first role.
constexpr uint32_t kSampleRole = 1001;

struct WorldFrame {
    uint16_t type = 0;
    uint8_t flag = 0;
    std::vector<uint8_t> body;
};

// A string as the protocol writes it: u16 length, the bytes, 0x45.
std::vector<uint8_t> protocolString(const std::string& text);

// The last frame of that type among `frames`, null when none came.
const WorldFrame* lastOf(const std::vector<WorldFrame>& frames, uint16_t type);

// The preamble, 12-byte request headers naming the role, and the server's
// 5-byte frames read back.
class WorldClient {
public:
    WorldClient() = default;
    explicit WorldClient(uint16_t port) { connect(port); }
    ~WorldClient() { close(); }
    WorldClient(const WorldClient&) = delete;
    WorldClient& operator=(const WorldClient&) = delete;

    // Drops any earlier connection first; false when the server takes none.
    bool connect(uint16_t port);
    bool ok() const { return m_fd >= 0; }

    void send(uint16_t type, const std::vector<uint8_t>& body = {}, uint32_t role = kSampleRole);

    // Every frame up to and with the first of type `until` (the answers of
    // one connection come in the order of its requests).
    std::vector<WorldFrame> readUntil(uint16_t until);
    // Every frame that comes in that time (for what must not come).
    std::vector<WorldFrame> readFor(std::chrono::milliseconds time) { return read(0, time); }
    // Frames up to one of type `until` (0: none) or the time's end.
    std::vector<WorldFrame> read(uint16_t until, std::chrono::milliseconds time);

    // The login request as the account with the role (its answer is
    // 0x200f): the opening of `enter`, for a caller that reads on its own.
    void sendLogin(const std::string& account, uint32_t role = kSampleRole);
    // Logs in as the account and enters the game with the role: what the
    // world answers up to the map's arrival (its map-ready answers).
    std::vector<WorldFrame> enter(const std::string& account, uint32_t role = kSampleRole);
    // A request and everything it brings (its answer and the pushes after
    // it), up to the answer of the automatic fight's settings query sent
    // after it.
    std::vector<WorldFrame> askAll(uint16_t type, const std::vector<uint8_t>& body = {});
    // The map-ready request and everything it brings, up to the answer of
    // the automatic fight's settings query sent after it (one answer, from
    // the fight's own state).
    std::vector<WorldFrame> arrive(uint32_t role = kSampleRole);

private:
    void writeAll(const uint8_t* data, size_t n);
    void close();

    int m_fd = -1;
    std::vector<uint8_t> m_buffer;
};

// world.py's command line with those module flags; `still` stops its clocks.
std::string worldScript(const std::vector<std::string>& flags, bool still = true);

class WorldStandinTest : public testing::Test {
protected:
    void start(const std::vector<std::string>& flags, bool still = true);
    // start, then the client connected and entered as the account; what
    // the entry brought is kept in `entered`.
    void enterWorld(const std::vector<std::string>& flags, bool still = true,
                    const std::string& account = "sample1");

    std::unique_ptr<StandinServer> server;
    // Declared after the server, so it closes first.
    WorldClient client;
    std::vector<WorldFrame> entered;
};

}  // namespace qvtest
