/*
 * Launches the game server process and drives it over a loopback control connection, one text
 * command per line. The constructor starts the process, takes both ports from its ready line and
 * connects; the members that ok() tests are set last, so a start that stops halfway leaves ok()
 * false. Commands write their line and then read the reply on the same stream. Replies carry no
 * request number and are matched by order alone, so a command has to read its whole reply before
 * the next one is sent.
 */
#include "tests/support/net/StandinServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <thread>

namespace qvtest {

// Writes the high half of each byte first: the byte 0x4f becomes "4f". No bytes give an empty
// string.
std::string toHex(const uint8_t* data, size_t length) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

// The condition is tested before the clock, so one that already holds gives true even with a
// timeout of 0. The steady clock keeps a change of the system time from stretching or cutting the
// wait.
bool waitFor(bool (*done)(void*), void* context, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done(context)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

StandinServer::StandinServer(const std::string& scriptJson, uint16_t port) {
    // The server reads its script before it prints READY: the file can go
    // once it has started.
    const ScriptFile script(scriptJson);
    if (script.path().empty()) return;
    std::vector<std::string> args = {"--script-file", script.path()};
    if (port != 0) args.insert(args.end(), {"--port", std::to_string(port)});
    if (!m_process.start("game_server.py", args, false)) {
        return;
    }
    const std::string& line = m_process.readyLine();
    unsigned gamePort = 0;
    unsigned controlPort = 0;
    // Both numbers have to parse: "READY 4000 4001" gives game port 4000 and control port 4001.
    if (std::sscanf(line.c_str(), "READY %u %u", &gamePort, &controlPort) != 2) {
        return;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(controlPort));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return;
    }
    // Reached only once the control connection stands. On the earlier returns m_control is still
    // -1, which makes writeLine and readLine refuse at once.
    m_control = fd;
    m_port = uint16_t(gamePort);
}

StandinServer::~StandinServer() {
    stop();
}

// The process is stopped even without a control connection, as after a constructor that gave up
// halfway. With one, QUIT is sent first and up to 3 seconds are given for the reply, whose text
// does not matter. Setting m_control to -1 makes later commands fail.
void StandinServer::stop() {
    if (m_control >= 0) {
        std::string reply;
        if (writeLine("QUIT")) {
            readLine(&reply, 3000);
        }
        ::close(m_control);
        m_control = -1;
    }
    m_process.stop();
}

bool StandinServer::writeLine(const std::string& line) {
    if (m_control < 0) {
        return false;
    }
    std::string data = line + "\n";
    size_t off = 0;
    while (off < data.size()) {
        // The socket may take only part of the line, so the loop goes on from `off`. MSG_NOSIGNAL
        // turns a peer that has gone into an error return; the default SIGPIPE would end the whole
        // test process.
        ssize_t n = ::send(m_control, data.data() + off, data.size() - off, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        off += size_t(n);
    }
    return true;
}

bool StandinServer::readLine(std::string* line, int timeoutMs) {
    return m_control >= 0 && readLineFrom(m_control, &m_buffer, line, timeoutMs);
}

std::vector<StandinFrame> StandinServer::frames() {
    std::vector<StandinFrame> result;
    if (!writeLine("FRAMES")) {
        return result;
    }
    std::string line;
    // The 30 seconds apply to each line, not to the whole list. A timeout ends the loop as "END"
    // does, with the frames read so far.
    while (readLine(&line, 30000) && line != "END") {
        std::istringstream in(line);
        std::string tag;
        StandinFrame frame;
        unsigned type = 0;
        in >> tag >> frame.conn >> frame.kind >> type >> frame.hex;
        frame.type = uint16_t(type);
        // The fields are split at white space, so a frame without bytes is sent as "-" to hold the
        // last place.
        if (frame.hex == "-") {
            frame.hex.clear();
        }
        result.push_back(frame);
    }
    return result;
}

bool StandinServer::waitFrames(size_t n, int timeoutMs) {
    // The server does the waiting. The read gets 5 seconds more, so that the server's own verdict
    // can arrive before the read gives up: a timeout of 1000 reads for up to 6000 ms.
    if (!writeLine("WAIT " + std::to_string(n) + " " + std::to_string(timeoutMs))) {
        return false;
    }
    std::string line;
    return readLine(&line, timeoutMs + 5000) && line.rfind("OK", 0) == 0;
}

size_t StandinServer::frameCount() {
    // A wait for none answers at once with the count, without the frames.
    std::string line;
    if (!writeLine("WAIT 0 0") || !readLine(&line, 30000)) {
        return 0;
    }
    std::istringstream in(line);
    std::string status;
    size_t count = 0;
    in >> status >> count;
    return count;
}

int StandinServer::connections() {
    std::string line;
    if (!writeLine("CONNS") || !readLine(&line, 30000)) {
        return -1;
    }
    return std::atoi(line.c_str());
}

bool StandinServer::listen() {
    std::string line;
    return writeLine("LISTEN") && readLine(&line, 30000) && line == "OK";
}

bool StandinServer::act(const std::string& actionJson) {
    // Counted before the command is written, so an act that fails raises actions() too.
    ++m_actions;
    std::string line;
    return writeLine("ACT " + actionJson) && readLine(&line, 30000) && line == "OK";
}

bool StandinServer::counts(LinkCounts* counts) {
    std::string line;
    if (m_control < 0 || !writeLine("COUNTS") || !readLine(&line, 30000)) return false;
    unsigned long long h = 0, o = 0;
    int sleeping = 0;
    // The caller's struct is written only after all three numbers parsed; on false it is as it
    // was.
    if (std::sscanf(line.c_str(), "COUNTS %llu %llu %d", &h, &o, &sleeping) != 3) return false;
    counts->answered = h;
    counts->sent = o;
    counts->sleeping = sleeping;
    return true;
}

bool StandinServer::holdPauses() {
    std::string line;
    return m_control >= 0 && writeLine("PAUSES HELD") && readLine(&line, 30000) && line == "OK";
}

bool StandinServer::lateRequest(uint16_t type, int ms) {
    std::string line;
    return m_control >= 0 && writeLine("LATE " + std::to_string(type) + " " + std::to_string(ms)) &&
           readLine(&line, 30000) && line == "OK";
}

int StandinServer::tellTime(double gameMs, bool wake) {
    char command[64];
    // Three decimals, then the optional word: 1500 with wake gives "TIME 1500.000 WAKE". A reply
    // of "OK 2" makes the result 2.
    std::snprintf(command, sizeof command, "TIME %.3f%s", gameMs, wake ? " WAKE" : "");
    std::string line;
    if (m_control < 0 || !writeLine(command) || !readLine(&line, 30000)) return -1;
    int ended = 0;
    if (std::sscanf(line.c_str(), "OK %d", &ended) != 1) return -1;
    return ended;
}

bool StandinServer::closeClients() {
    std::string line;
    return writeLine("CLOSE") && readLine(&line, 30000) && line == "OK";
}

}  // namespace qvtest
