// A loopback port kept refusing after its server went: a socket bound to
// it that never listens. Connects to it are refused, as to any closed port,
// and the kernel hands it to no other server of the machine meanwhile (a
// test beside this one asking for "any port" could otherwise be given it,
// and this test's client would then talk to that server instead of meeting
// a closed port). Released when the object goes, or by release() before a
// server is started on the same port again.
//
//   qvtest::HeldPort held(port);   // just after the server stopped
//   ...                            // connects to port are refused
//   held.release();                // a new server may bind it
#pragma once

#include <cstdint>

namespace qvtest {

class HeldPort {
public:
    HeldPort() = default;
    // Binds 127.0.0.1:port (0: holds nothing). held() tells whether it did.
    explicit HeldPort(uint16_t port);
    // A port no server ever had, the kernel's choice, held from the start:
    // a closed port for a test to meet.
    static HeldPort any();
    ~HeldPort();
    HeldPort(HeldPort&& other) noexcept;
    HeldPort& operator=(HeldPort&& other) noexcept;
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    bool held() const { return m_fd >= 0; }
    uint16_t port() const { return m_port; }
    void release();

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

}  // namespace qvtest
