// What peers send, read by the transports themselves over a loopback link:
// the socket transport's receive path (the game server's byte stream cut
// into packets by their length field) and the HTTP client's reply (status
// line, headers, body) through libcurl and the client's own header and body
// handling. A peer on a kernel-chosen port sends the input after the first
// byte, which picks the transport, then closes. An HTTP reply taken as whole
// must have ended its headers with an empty line.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/net/NHttpListener.h"
#include "engine/quorvelsoft/net/NHttpRequest.h"
#include "engine/quorvelsoft/net/NHttpResponse.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "game/net/NetPackage.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

constexpr int kWaitMs = 3000;

// One connection's worth of peer: accepts, optionally reads the request
// head, sends the bytes, closes its side and waits for the client to go.
class Peer {
public:
    Peer(std::string bytes, bool readRequest) : m_bytes(std::move(bytes)), m_readRequest(readRequest) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_listen, 1) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~Peer() {
        if (m_thread.joinable()) m_thread.join();
        if (m_listen >= 0) ::close(m_listen);
    }
    uint16_t port() const { return m_port; }

private:
    static bool readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, kWaitMs) == 1;
    }
    void serve() {
        if (!readable(m_listen)) return;
        const int c = ::accept(m_listen, nullptr, nullptr);
        if (c < 0) return;
        char buf[4096];
        if (m_readRequest) {
            std::string head;
            while (head.find("\r\n\r\n") == std::string::npos && readable(c)) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                head.append(buf, size_t(n));
            }
        }
        size_t at = 0;
        while (at < m_bytes.size()) {
            const ssize_t n = ::send(c, m_bytes.data() + at, m_bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) break;
            at += size_t(n);
        }
        ::shutdown(c, SHUT_WR);
        while (readable(c) && ::recv(c, buf, sizeof buf, 0) > 0) {
        }
        ::close(c);
    }

    std::string m_bytes;
    bool m_readRequest;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
};

template <class F>
void waitFor(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::atomic<bool> g_socketEnded{false};

void onConnected(qv::NetWork*) {}
void onReceived(qv::NetWork* network) {
    if (qv::NetMemNode* view = network->popReceived()) view->release();
}
void onResult(int) { g_socketEnded = true; }

void receiveOverSocket(const std::string& bytes) {
    Peer peer(bytes, false);
    if (peer.port() == 0) return;
    qv::NetWork* network = qv::NetWork::create("127.0.0.1", peer.port());
    if (network == nullptr) return;
    g_socketEnded = false;
    network->setHeaderSize(int16_t(quorvel::NetPackage::kServerHeaderSize));
    network->setLengthFunction(&quorvel::NetPackage::readPacketLength);
    network->setMaxPacketLength(quorvel::NetPackage::kMaxLength);
    network->setCallbacks(&onConnected, &onReceived, &onResult);
    network->setRetryWait(1);
    network->setReceiveTimeout(2);
    network->start();
    waitFor([] { return g_socketEnded.load(); });
    while (qv::NetMemNode* view = network->popReceived()) view->release();
    delete network;
}

class Finish : public qv::NHttpListener {
public:
    void onHttpFinished(qv::NHttpResponse* response) override {
        whole = response->done;
        done = true;
    }
    std::atomic<bool> done{false};
    std::atomic<bool> whole{false};
};

void receiveOverHttp(const std::string& bytes, bool download) {
    Peer peer(bytes, true);
    if (peer.port() == 0) return;
    Finish finish;
    auto* request = new qv::NHttpRequest();
    request->setUrl("http://127.0.0.1/fuzz");
    request->port = peer.port();
    request->method = download ? 1 : 3;
    request->connectTimeout = 2;
    request->totalTimeout = 3;
    request->listener = &finish;
    qv::NHttpClient::getInstance()->addRequest(request);
    waitFor([&] { return finish.done.load(); });
    // A transfer still running is abandoned before its listener goes.
    if (!finish.done.load()) qv::NHttpClient::destroyInstance();
    if (finish.whole.load() && bytes.find("\n\r\n") == std::string::npos && bytes.find("\n\n") == std::string::npos)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1 || size > 65536) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: receiveOverSocket(bytes); break;
    case 1: receiveOverHttp(bytes, false); break;
    default: receiveOverHttp(bytes, true); break;
    }
    return 0;
}
