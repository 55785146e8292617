/*
 * Plays the client side of the game protocol: it connects over loopback, writes framed requests
 * and cuts the received bytes back into frames. Entering the world logs in, asks to enter and
 * reports the map ready, waiting for each answer before the next step. Where a request may bring
 * an unknown number of frames, a 0x5908 request is sent behind it and its 0x590b answer marks the
 * end. The fixture starts the server before it connects the client.
 */
#include "tests/support/net/WorldStandin.h"

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qvtest {

namespace {

// The limit in milliseconds for one readUntil call, all its frames together.
constexpr int kWaitMs = 20000;

}  // namespace

// The pointer leads into `frames`, so it holds only while that vector lives unchanged.
const WorldFrame* lastOf(const std::vector<WorldFrame>& frames, uint16_t type) {
    const WorldFrame* found = nullptr;
    for (const WorldFrame& f : frames) {
        if (f.type == type) found = &f;
    }
    return found;
}

// "ab" becomes 02 00 61 62 45. The length has 16 bits, so a text may have at most 65535 bytes.
std::vector<uint8_t> protocolString(const std::string& text) {
    // Sized first: GCC 12 takes an insert after a two-byte list for a write past it.
    std::vector<uint8_t> out(text.size() + 3);
    out[0] = uint8_t(text.size());
    out[1] = uint8_t(text.size() >> 8);
    std::copy(text.begin(), text.end(), out.begin() + 2);
    out.back() = 0x45;
    return out;
}

bool WorldClient::connect(uint16_t port) {
    close();
    // Half a frame left from an earlier connection would otherwise be read as the start of the
    // first new one.
    m_buffer.clear();
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        close();
        return false;
    }
    const uint8_t preamble[6] = {};
    writeAll(preamble, sizeof preamble);
    return true;
}

void WorldClient::send(uint16_t type, const std::vector<uint8_t>& body, uint32_t role) {
    // The length counts the 12 header bytes too: a body of 3 bytes gives 15, written 0f 00.
    // Numbers go low byte first, so role 1001 is e9 03 00 00.
    const size_t total = 12 + body.size();
    std::vector<uint8_t> frame = {uint8_t(total), uint8_t(total >> 8), 2, 0, uint8_t(type), uint8_t(type >> 8),
                                  uint8_t(role), uint8_t(role >> 8), uint8_t(role >> 16), uint8_t(role >> 24),
                                  0, 0};
    frame.insert(frame.end(), body.begin(), body.end());
    writeAll(frame.data(), frame.size());
}

std::vector<WorldFrame> WorldClient::readUntil(uint16_t until) {
    std::vector<WorldFrame> out = read(until, std::chrono::milliseconds(kWaitMs));
    // ADD_FAILURE marks the test as failed but lets it run on, and the caller still gets the
    // frames that came.
    if (out.empty() || out.back().type != until) ADD_FAILURE() << "no frame of type " << std::hex << until;
    return out;
}

// With `until` 0 no frame ends the call early, so it collects for the whole time. The clock is
// looked at between polls, which can add up to about 100 ms.
std::vector<WorldFrame> WorldClient::read(uint16_t until, std::chrono::milliseconds time) {
    std::vector<WorldFrame> out;
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < deadline) {
        // Whole frames are taken out before more is received, and those behind `until` stay in
        // m_buffer for the next call. The bytes 07 00 0f 20 00 aa bb give type 0x200f, flag 0 and
        // a body of two bytes.
        while (m_buffer.size() >= 5) {
            const size_t total = m_buffer[0] | (m_buffer[1] << 8);
            // The body copy below starts at byte 5, so it must not be reached with a shorter
            // length or before the whole frame is there.
            if (total < 5 || m_buffer.size() < total) break;
            WorldFrame f;
            f.type = uint16_t(m_buffer[2] | (m_buffer[3] << 8));
            f.flag = m_buffer[4];
            f.body.assign(m_buffer.begin() + 5, m_buffer.begin() + long(total));
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + long(total));
            out.push_back(f);
            if (until != 0 && f.type == until) return out;
        }
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        uint8_t chunk[65536];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        // The peer has closed or the read failed: what was gathered is returned without waiting
        // for the time's end.
        if (n <= 0) break;
        m_buffer.insert(m_buffer.end(), chunk, chunk + n);
    }
    return out;
}

void WorldClient::sendLogin(const std::string& account, uint32_t role) {
    std::vector<uint8_t> login = protocolString(account);
    const std::vector<uint8_t> ticket = protocolString("standin-ticket");
    login.insert(login.end(), ticket.begin(), ticket.end());
    send(0x200e, login, role);
}

// Frames that come before 0x200f and 0x2007 are read and dropped; only those of the arrival are
// returned.
std::vector<WorldFrame> WorldClient::enter(const std::string& account, uint32_t role) {
    sendLogin(account, role);
    readUntil(0x200f);
    send(0x2006, {}, role);
    readUntil(0x2007);
    return arrive(role);
}

// Both requests go out under the default role, whichever role entered.
std::vector<WorldFrame> WorldClient::askAll(uint16_t type, const std::vector<uint8_t>& body) {
    send(type, body);
    send(0x5908);
    return readUntil(0x590b);
}

std::vector<WorldFrame> WorldClient::arrive(uint32_t role) {
    send(0x3417, {}, role);
    send(0x5908, {}, role);
    return readUntil(0x590b);
}

// Gives up without a report when the connection is lost; a test notices it when the awaited frame
// does not come.
void WorldClient::writeAll(const uint8_t* data, size_t n) {
    while (m_fd >= 0 && n > 0) {
        const ssize_t sent = ::send(m_fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0) return;
        data += sent;
        n -= size_t(sent);
    }
}

void WorldClient::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

std::string worldScript(const std::vector<std::string>& flags, bool still) {
    std::vector<std::string> args;
    if (still) args.push_back("--still");
    args.insert(args.end(), flags.begin(), flags.end());
    args.insert(args.end(), {"--game-port", "1"});
    return StandinProcess::toolLine("world.py", args);
}

void WorldStandinTest::start(const std::vector<std::string>& flags, bool still) {
    const std::string script = worldScript(flags, still);
    ASSERT_FALSE(script.empty());
    server = std::make_unique<StandinServer>(script);
    ASSERT_TRUE(server->ok());
}

void WorldStandinTest::enterWorld(const std::vector<std::string>& flags, bool still, const std::string& account) {
    // A failed ASSERT leaves only the function it stands in. Without this wrapper a failed start
    // would go on to use a server that may be null.
    ASSERT_NO_FATAL_FAILURE(start(flags, still));
    ASSERT_TRUE(client.connect(server->port()));
    entered = client.enter(account);
}

}  // namespace qvtest
