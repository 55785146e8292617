// Starts and stops the stand-in game server (tools/standin/game_server.py)
// for one test: a Python process on loopback ports the kernel chooses, with
// the reply script the test gives (JSON, see the script's own help text).
// The control connection reads back every frame it received, waits for
// frames, and makes it act (push a packet, close, start listening).
#pragma once

#include "tests/support/net/StandinProcess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

struct StandinFrame {
    int conn = 0;
    std::string kind;  // "preamble", "packet", "bad" or "partial"
    uint16_t type = 0;
    std::string hex;  // lower-case hex of the whole frame
};

class StandinServer {
public:
    // port 0: one the kernel chooses; a port given is one an earlier
    // stand-in had, so a test can bring a stopped server back where it was.
    explicit StandinServer(const std::string& scriptJson = "{}", uint16_t port = 0);
    ~StandinServer();

    bool ok() const { return m_port != 0 && m_control >= 0; }
    uint16_t port() const { return m_port; }
    // The stand-in's process (a test may pause it, as a loaded machine does).
    pid_t pid() const { return m_process.pid(); }

    std::vector<StandinFrame> frames();
    // How many frames were recorded, as frames().size() without reading them.
    size_t frameCount();
    // True once at least n frames were recorded (all connections together).
    bool waitFrames(size_t n, int timeoutMs);
    int connections();
    bool listen();
    bool act(const std::string& actionJson);
    bool closeClients();
    // The bytes of the requests it has answered to their end (with each
    // link's preamble) and of everything it has sent, over all its links,
    // and how many links pause in a scripted sleep; false when its control
    // link is gone.
    struct LinkCounts {
        uint64_t answered = 0;
        uint64_t sent = 0;
        int sleeping = 0;
    };
    bool counts(LinkCounts* counts);
    // From now on its scripted pauses last game time, told by tellTime,
    // rather than the machine's time (a driver on a held clock).
    bool holdPauses();
    // The game time now: the held pauses it ends (all of them with `wake`)
    // end, and this returns once what followed each was sent. -1 when the
    // control link is gone, else how many ended.
    int tellTime(double gameMs, bool wake);
    // The next request of that type is read so many milliseconds late, as
    // by a stand-in a busy machine keeps waiting.
    bool lateRequest(uint16_t type, int ms);
    // Grows with every act(): something may have been sent that no request
    // of the client's asked for.
    unsigned actions() const { return m_actions; }

    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

private:
    bool writeLine(const std::string& line);
    bool readLine(std::string* line, int timeoutMs);
    void stop();

    StandinProcess m_process;
    int m_control = -1;
    uint16_t m_port = 0;
    std::string m_buffer;  // control input not yet consumed
    unsigned m_actions = 0;
};

std::string toHex(const uint8_t* data, size_t length);
// Polls done() every millisecond until it holds or timeoutMs pass.
bool waitFor(bool (*done)(void*), void* context, int timeoutMs);

}  // namespace qvtest
