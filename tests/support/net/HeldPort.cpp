#include "tests/support/net/HeldPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace qvtest {

namespace {

// A socket bound to 127.0.0.1:port (0: the kernel's choice), never listening; -1 when the bind failed.
int boundSocket(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // The server's own connections may still linger in TIME_WAIT on the
    // port; they do not stop this bind, and never listening, this socket
    // lets no connection in. The kernel's choice of a free port for another
    // server still passes over it.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

HeldPort::HeldPort(uint16_t port) {
    if (port == 0) return;
    m_fd = boundSocket(port);
    if (m_fd >= 0) m_port = port;
}

HeldPort HeldPort::any() {
    HeldPort held;
    held.m_fd = boundSocket(0);
    sockaddr_in addr{};
    socklen_t size = sizeof addr;
    if (held.m_fd >= 0 && ::getsockname(held.m_fd, reinterpret_cast<sockaddr*>(&addr), &size) == 0) {
        held.m_port = ntohs(addr.sin_port);
    } else {
        held.release();
    }
    return held;
}

HeldPort::~HeldPort() { release(); }

HeldPort::HeldPort(HeldPort&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_port(std::exchange(other.m_port, 0)) {}

HeldPort& HeldPort::operator=(HeldPort&& other) noexcept {
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_port = std::exchange(other.m_port, 0);
    }
    return *this;
}

void HeldPort::release() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_port = 0;
}

}  // namespace qvtest
