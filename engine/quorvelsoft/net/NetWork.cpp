#include "engine/quorvelsoft/net/NetWork.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/base/SGThreadPoolScope.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NetMemNode.h"

namespace qv {

namespace {

std::atomic<uint32_t> g_totalBytesSent{0};
std::atomic<uint32_t> g_totalBytesReceived{0};
std::atomic<uint64_t> g_totalBytesQueued{0};
std::atomic<uint64_t> g_totalBytesDelivered{0};
std::atomic<uint32_t> g_receiveLoops{0};
std::atomic<uint32_t> g_sendLoops{0};

constexpr int kReceivePiece = 4096;
// Room for one packet of the usual largest length and the start of the next.
constexpr uint32_t kReceiveBufferSize = 65536 + 4096;
constexpr int kMaxHeaderSize = 64;

int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleepMicros(int us) {
    std::this_thread::sleep_for(std::chrono::microseconds(us));
}

}  // namespace

NetWork* NetWork::create(const std::string& host, uint16_t port) {
    auto* network = new NetWork();
    if (!network->init(host, port)) {
        delete network;
        return nullptr;
    }
    return network;
}

std::string NetWork::hostFromText(const std::string& text) {
    std::string rest = text;
    size_t scheme = rest.find("://");
    if (scheme != std::string::npos) {
        rest = rest.substr(scheme + 3);
    }
    size_t slash = rest.find('/');
    if (slash != std::string::npos && slash > 0) {
        rest.resize(slash);
    }
    return rest;
}

bool NetWork::init(const std::string& host, uint16_t port) {
    // The wake pipe lets setState and the destructor interrupt the receive
    // thread's select() at once instead of after its one-second wait.
    if (::pipe2(m_wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        sg2d::SGLog("NetWork: cannot create the wake pipe");
        m_wakePipe[0] = m_wakePipe[1] = -1;
        return false;
    }
    setState(kStateIdle);
    if (!createSocket()) {
        return false;
    }
    m_host = hostFromText(host);
    m_port = port;
    return true;
}

void NetWork::applyTimeouts(int fd) {
    timeval rcv{};
    rcv.tv_sec = m_receiveTimeout.load();
    timeval snd{};
    snd.tv_sec = m_sendTimeout.load();
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &rcv, sizeof(rcv));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &snd, sizeof(snd));
}

bool NetWork::createSocket() {
    std::lock_guard<std::mutex> lock(m_fdMutex);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        sg2d::SGLog("Create socketFD fail.");
        return false;
    }
    int rcvbuf = 262144;
    int sndbuf = 131072;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof(rcvbuf));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof(sndbuf));
    // Each packet goes out in one write. Without this a request written right
    // after a message that gets no reply waits for that message's delayed
    // acknowledgement: about 40 ms per round trip.
    int noDelay = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    applyTimeouts(fd);
    m_socket.store(fd);
    return true;
}

void NetWork::setReceiveTimeout(int seconds) {
    m_receiveTimeout.store(seconds);
    std::lock_guard<std::mutex> lock(m_fdMutex);
    if (m_socket.load() != -1) {
        applyTimeouts(m_socket.load());
    }
}

void NetWork::setSendTimeout(int seconds) {
    m_sendTimeout.store(seconds);
    std::lock_guard<std::mutex> lock(m_fdMutex);
    if (m_socket.load() != -1) {
        applyTimeouts(m_socket.load());
    }
}

void NetWork::setHeaderSize(int16_t size) {
    if (size < 1 || size > kMaxHeaderSize) {
        sg2d::SGLog("NetWork: header size %d refused", int(size));
        return;
    }
    m_headerSize = size;
}

void NetWork::setCallbacks(ConnectedCallback connected, ReceivedCallback received,
                           ResultCallback result) {
    m_connectedCallback.store(connected);
    m_receivedCallback.store(received);
    m_resultCallback.store(result);
}

int NetWork::getState() {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_state;
}

void NetWork::setState(int state) {
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_state = state;
    }
    sg2d::SGLogDebug("set event %d", state);
    // The receive thread sees its own changes on its next round; waking it
    // would cut its one-second pause between connect attempts short.
    if (std::this_thread::get_id() != m_receiveThreadId.load()) {
        wake();
    }
}

void NetWork::wake() {
    if (m_wakePipe[1] != -1) {
        char b = 1;
        ssize_t ignored = ::write(m_wakePipe[1], &b, 1);  // a full pipe already wakes
        (void)ignored;
    }
}

void NetWork::drainWake() {
    char buf[64];
    while (::read(m_wakePipe[0], buf, sizeof(buf)) > 0) {
    }
}

void NetWork::stopThreads() {
    // The flag outranks any state the threads set afterwards.
    m_stopRequested.store(true);
    setState(kStateClosing);
    m_sendSemaphore.release();
    shutdownSocket();
    if (m_receiveThread.joinable()) {
        m_receiveThread.join();
    }
    m_sendSemaphore.release();
    if (m_sendThread.joinable()) {
        m_sendThread.join();
    }
}

void NetWork::start() {
    if (m_receiveThread.joinable() || m_sendThread.joinable()) {
        stopThreads();
    }
    if (m_socket.load() == -1 && !createSocket()) {
        return;
    }
    m_stopRequested.store(false);
    m_closeReported.store(false);
    setState(kStateConnect);
    m_receiveThreadRunning.store(true);
    m_receiveThread = std::thread(&NetWork::receiveLoop, this);
    m_sendThreadRunning.store(true);
    m_sendThread = std::thread(&NetWork::sendLoop, this);
}

NetWork::~NetWork() {
    m_stopRequested.store(true);
    stopThreads();
    closeSocket();
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        for (NetMemNode* view : m_receiveQueue) {
            view->release();
        }
        m_receiveQueue.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        for (NetMemNode* view : m_sendQueue) {
            view->release();
        }
        m_sendQueue.clear();
    }
    if (m_wakePipe[0] != -1) {
        ::close(m_wakePipe[0]);
        ::close(m_wakePipe[1]);
    }
}

void NetWork::send(NetMemNode* view) {
    if (view == nullptr) {
        return;
    }
    view->retain();
    bool connected;
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        g_totalBytesQueued.fetch_add(view->getUsedSize());
        m_sendQueue.push_back(view);
        connected = m_connected.load();
    }
    // Views queued before the link is up are counted by connectToHost.
    if (connected) {
        m_sendSemaphore.release();
    }
}

void NetWork::sendBytes(const uint8_t* bytes, uint32_t length) {
    if (bytes == nullptr && length > 0) {
        return;
    }
    NetMemNode* view = NetMemNode::create(length);
    if (view == nullptr) {
        return;
    }
    uint8_t* at = view->reserve(length);
    if (at != nullptr && length > 0) {
        std::memcpy(at, bytes, length);
    }
    send(view);
    view->release();
}

NetMemNode* NetWork::popReceived() {
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    if (m_receiveQueue.empty()) {
        return nullptr;
    }
    NetMemNode* view = m_receiveQueue.front();
    m_receiveQueue.pop_front();
    return view;
}

uint32_t NetWork::getTotalBytesSent() {
    return g_totalBytesSent.load();
}

uint32_t NetWork::getTotalBytesReceived() {
    return g_totalBytesReceived.load();
}

uint64_t NetWork::getTotalBytesQueued() {
    return g_totalBytesQueued.load();
}

uint64_t NetWork::getTotalBytesDelivered() {
    return g_totalBytesDelivered.load();
}

void NetWork::shutdownSocket() {
    std::lock_guard<std::mutex> lock(m_fdMutex);
    int fd = m_socket.load();
    if (fd != -1) {
        ::shutdown(fd, SHUT_RDWR);
    }
}

void NetWork::closeSocket() {
    // Wait until no view is being written before the descriptor goes, so the
    // send thread never writes to a closed (or reused) descriptor.
    shutdownSocket();
    std::lock_guard<std::mutex> io(m_ioMutex);
    std::lock_guard<std::mutex> lock(m_fdMutex);
    int fd = m_socket.exchange(-1);
    if (fd != -1) {
        ::close(fd);
    }
}

void NetWork::reportResult(int code) {
    if (m_stopRequested.load()) {
        return;  // the owner is closing us: nothing failed
    }
    if (code == kResultConnectFailed || code == kResultPeerClosed || code == kResultReceiveError ||
        code == kResultSendFailed) {
        // One close per link: the receive thread shutting the socket after a
        // bad frame makes a send in flight fail too, and that failure must not
        // replace the reason the link closed.
        if (m_closeReported.exchange(true)) {
            return;
        }
        setState(kStateClosing);
    }
    ResultCallback callback = m_resultCallback.load();
    if (callback != nullptr) {
        callback(code);
    }
}

bool NetWork::resolve() {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(m_host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        sg2d::SGLog("no name associated with %s", m_host.c_str());
        return false;
    }
    m_address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    m_resolved = true;
    return true;
}

bool NetWork::tryConnect() {
    int fd = m_socket.load();
    if (fd == -1) {
        return false;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(m_port);
    addr.sin_addr.s_addr = m_address;

    // Non-blocking connect, waited for together with the wake pipe, so that a
    // close request does not sit behind a slow connect.
    int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    bool ok = rc == 0;
    if (rc != 0 && errno == EINPROGRESS) {
        int limit = m_sendTimeout.load() > 0 ? m_sendTimeout.load() : 30;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit);
        while (!m_stopRequested.load()) {
            auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                break;
            }
            fd_set wset;
            fd_set rset;
            FD_ZERO(&wset);
            FD_ZERO(&rset);
            FD_SET(fd, &wset);
            FD_SET(m_wakePipe[0], &rset);
            timeval tv{};
            tv.tv_sec = left.count() / 1000000;
            tv.tv_usec = left.count() % 1000000;
            int n = ::select((fd > m_wakePipe[0] ? fd : m_wakePipe[0]) + 1, &rset, &wset, nullptr, &tv);
            if (n < 0 && errno != EINTR) {
                break;
            }
            if (n > 0 && FD_ISSET(m_wakePipe[0], &rset)) {
                drainWake();
                if (getState() == kStateClosing) {
                    break;
                }
            }
            if (n > 0 && FD_ISSET(fd, &wset)) {
                int err = 0;
                socklen_t len = sizeof(err);
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                ok = err == 0;
                break;
            }
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    return ok;
}

bool NetWork::connectToHost() {
    bool ok = false;
    if (m_resolved || resolve()) {
        ok = tryConnect();
    }
    if (ok) {
        m_receiveStart = 0;
        m_receiveEnd = 0;  // nothing of an earlier link is framed into this one
        m_connected.store(true);
        ++m_connectCount;
        sg2d::SGLog("NetWork: connected to %s:%u (history %d)", m_host.c_str(), unsigned(m_port), int(m_connectCount));
        ConnectedCallback callback = m_connectedCallback.load();
        if (callback != nullptr) {
            callback(this);
        }
        std::lock_guard<std::mutex> lock(m_sendMutex);
        m_sendSemaphore.release(static_cast<std::ptrdiff_t>(m_sendQueue.size()));
        return true;
    }
    sg2d::SGLogWarning("NetWork: connect to %s:%u failed (history %d)", m_host.c_str(), unsigned(m_port),
                       int(m_connectCount));
    // A socket whose connect failed is not reliably reusable: take a new one.
    closeSocket();
    createSocket();
    int state = getState();
    if (m_stopRequested.load()) {
        return false;
    }
    if (state == kStateConnect) {
        m_firstFailureTime = nowSeconds();
        setState(kStateRetry);
    } else if (state == kStateRetry) {
        if (nowSeconds() - m_firstFailureTime >= m_retryWait.load()) {
            reportResult(kResultConnectFailed);
            if (!m_stopRequested.load()) {
                setState(kStateIdle);
            }
        }
    }
    return false;
}

void NetWork::receiveFailed(long result) {
    int code = result == 0 ? kResultPeerClosed : (result < 0 ? kResultReceiveError : kResultOther);
    reportResult(code);
}

// One recv of what the socket holds, into the free end of the buffer;
// false (the failure reported) when the link failed or closed.
bool NetWork::fillReceiveBuffer(int fd) {
    while (true) {
        ssize_t r = ::recv(fd, m_receiveBuffer.get() + m_receiveEnd, kReceiveBufferSize - m_receiveEnd, 0);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r <= 0) {
            m_receiveStart = 0;
            m_receiveEnd = 0;  // a partial packet is dropped
            receiveFailed(long(r));
            return false;
        }
        m_receiveEnd += uint32_t(r);
        m_receivedSoFar += uint32_t(r);
        g_totalBytesReceived.fetch_add(uint32_t(r));
        return true;
    }
}

void NetWork::deliver(NetMemNode* view) {
    const uint32_t size = view->getUsedSize();
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        m_receiveQueue.push_back(view);
    }
    ReceivedCallback callback = m_receivedCallback.load();
    if (callback != nullptr) {
        callback(this);
    }
    // Counted once the owner has taken it, so a reader of the count knows
    // that everything counted is already in the owner's hands.
    g_totalBytesDelivered.fetch_add(size);
}

// A packet longer than the buffer: the rest goes straight into its view.
bool NetWork::receiveRestInto(int fd, NetMemNode* view) {
    while (view->getUsedSize() < view->getCapacity()) {
        uint32_t want = view->getCapacity() - view->getUsedSize();
        if (want > uint32_t(kReceivePiece)) {
            want = kReceivePiece;
        }
        ssize_t r = ::recv(fd, view->getDataAt(view->getWriteOffset()), want, 0);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r <= 0) {
            view->release();  // the partial packet is dropped
            receiveFailed(long(r));
            return false;
        }
        view->reserve(uint32_t(r));
        m_receivedSoFar += uint32_t(r);
        g_totalBytesReceived.fetch_add(uint32_t(r));
    }
    return true;
}

// Called when the socket is readable. One recv usually brings many packets;
// each whole one is framed into its own view. A packet that is only partly
// here is waited for (the socket's time-out applies), as a packet always
// was, so the receive loop only returns between packets.
void NetWork::receivePackage() {
    int fd = m_socket.load();
    const uint32_t headerSize = uint32_t(m_headerSize);
    if (!m_receiveBuffer) {
        m_receiveBuffer.reset(new uint8_t[kReceiveBufferSize]);
    }
    if (!fillReceiveBuffer(fd)) {
        return;
    }
    LengthFunction lengthOf = m_lengthFunction.load();
    const uint32_t maxLength = m_maxPacketLength.load();
    while (true) {
        while (m_receiveEnd - m_receiveStart >= headerSize) {
            if (m_stopRequested.load()) {
                return;  // the owner is closing us: nothing more is handed out
            }
            const uint8_t* at = m_receiveBuffer.get() + m_receiveStart;
            uint32_t total = lengthOf != nullptr ? lengthOf(at) : headerSize;
            if (total < headerSize || total > maxLength) {
                // A frame we cannot trust: the rest of the stream is unframed too.
                sg2d::SGLog("NetWork: bad packet length %u (header %d, max %u), closing", total,
                            int(headerSize), maxLength);
                m_receiveStart = 0;
                m_receiveEnd = 0;
                reportResult(kResultReceiveError);
                return;
            }
            m_totalLength = total;
            const uint32_t here = m_receiveEnd - m_receiveStart;
            if (total > kReceiveBufferSize) {
                NetMemNode* view = NetMemNode::create(total);
                if (view == nullptr) {
                    reportResult(kResultReceiveError);
                    return;
                }
                std::memcpy(view->reserve(here), at, here);
                view->setHeaderLength(int16_t(headerSize));
                m_receiveStart = 0;
                m_receiveEnd = 0;
                if (!receiveRestInto(fd, view)) {
                    return;
                }
                deliver(view);
                return;
            }
            if (here < total) {
                break;
            }
            NetMemNode* view = NetMemNode::createCopy(at, total);
            if (view == nullptr) {
                reportResult(kResultReceiveError);
                return;
            }
            view->setHeaderLength(int16_t(headerSize));
            m_receiveStart += total;
            deliver(view);
        }
        if (m_receiveStart == m_receiveEnd) {
            m_receiveStart = 0;
            m_receiveEnd = 0;
            return;
        }
        // Part of a packet: move it to the front and wait for the rest.
        const uint32_t here = m_receiveEnd - m_receiveStart;
        if (m_receiveStart > 0) {
            std::memmove(m_receiveBuffer.get(), m_receiveBuffer.get() + m_receiveStart, here);
            m_receiveStart = 0;
            m_receiveEnd = here;
        }
        if (!fillReceiveBuffer(fd)) {
            return;
        }
    }
}

void NetWork::receiveLoop() {
    sg2d::ThreadPoolScope pool;
    pool.open();
    m_receiveThreadId.store(std::this_thread::get_id());
    sg2d::SGLogDebug("***************************Start Pthread!");
    while (m_socket.load() != -1) {
        g_receiveLoops.fetch_add(1);
        int state = m_stopRequested.load() ? int(kStateClosing) : getState();
        if (state == kStateConnect || state == kStateRetry) {
            if (connectToHost() && !m_stopRequested.load()) {
                setState(kStateIdle);
            }
            state = m_stopRequested.load() ? int(kStateClosing) : getState();
        }
        if (state == kStateClosing) {
            closeSocket();
            sg2d::SGLogDebug("Close network----------------");
            m_connected.store(false);
            m_sendSemaphore.release();
            break;
        }
        int fd = m_socket.load();
        bool connected = m_connected.load();
        fd_set rset;
        FD_ZERO(&rset);
        FD_SET(m_wakePipe[0], &rset);
        int maxFd = m_wakePipe[0];
        if (connected && fd != -1) {
            FD_SET(fd, &rset);
            if (fd > maxFd) {
                maxFd = fd;
            }
        }
        timeval tv{};
        tv.tv_sec = 1;
        int n = ::select(maxFd + 1, &rset, nullptr, nullptr, &tv);
        if (n < 0) {
            sleepMicros(10);
            continue;
        }
        if (n > 0 && FD_ISSET(m_wakePipe[0], &rset)) {
            drainWake();
        }
        if (connected && fd != -1 && n > 0 && FD_ISSET(fd, &rset)) {
            receivePackage();
        } else {
            sleepMicros(10);
        }
    }
    sg2d::SGLogDebug("***************************end pthread!");
    m_receiveThreadId.store(std::thread::id());
    m_receiveThreadRunning.store(false);
}

void NetWork::sendOne() {
    if (!m_connected.load()) {
        return;
    }
    // The views queued by now go out in one write, each whole and in order:
    // a burst costs one system call instead of one per packet. Only this
    // thread takes views off the queue, so the ones copied here stay queued.
    constexpr size_t kMostPerWrite = 64;
    NetMemNode* views[kMostPerWrite];
    size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        count = m_sendQueue.size() < kMostPerWrite ? m_sendQueue.size() : kMostPerWrite;
        for (size_t i = 0; i < count; ++i) {
            views[i] = m_sendQueue[i];
        }
    }
    if (count == 0) {
        return;
    }
    size_t sent = 0;  // views written whole
    bool failed = false;
    {
        std::lock_guard<std::mutex> io(m_ioMutex);
        int fd = m_socket.load();
        if (fd == -1) {
            return;
        }
        while (sent < count) {
            iovec parts[kMostPerWrite];
            size_t partCount = 0;
            size_t total = 0;
            for (size_t i = sent; i < count; ++i) {
                parts[partCount].iov_base = views[i]->getCurReadPoint();
                parts[partCount].iov_len = views[i]->getUsedSize();
                total += parts[partCount].iov_len;
                ++partCount;
            }
            if (total == 0) {
                sent = count;
                break;
            }
            msghdr message{};
            message.msg_iov = parts;
            message.msg_iovlen = partCount;
            ssize_t r = ::sendmsg(fd, &message, MSG_NOSIGNAL);
            if (r < 0 && errno == EINTR) {
                continue;
            }
            if (r <= 0) {
                failed = true;
                break;
            }
            g_totalBytesSent.fetch_add(uint32_t(r));
            // The bytes written, counted off the views in order.
            size_t left = size_t(r);
            while (sent < count && left >= views[sent]->getUsedSize()) {
                const uint32_t whole = views[sent]->getUsedSize();
                views[sent]->skip(whole);
                left -= whole;
                ++sent;
            }
            if (left > 0) {
                views[sent]->skip(uint32_t(left));
            }
        }
    }
    if (sent > 0) {
        {
            std::lock_guard<std::mutex> lock(m_sendMutex);
            for (size_t i = 0; i < sent; ++i) {
                m_sendQueue.pop_front();
            }
        }
        // Their wake-ups beyond this one find the queue emptier, or empty.
        for (size_t i = 0; i < sent; ++i) {
            views[i]->release();
        }
    }
    if (failed) {
        // The link closes: a stream with half a packet on it cannot go on.
        sg2d::SGLog("Send fail");
        reportResult(kResultSendFailed);
    }
}

void NetWork::sendLoop() {
    sg2d::ThreadPoolScope pool;
    pool.open();
    sg2d::SGLogDebug("***************************Start send pthread!");
    while (true) {
        m_sendSemaphore.acquire();
        g_sendLoops.fetch_add(1);
        if (m_stopRequested.load() || m_socket.load() == -1 || getState() == kStateClosing) {
            break;
        }
        sendOne();
    }
    sg2d::SGLogDebug("***************************End of send pthread!");
    m_sendThreadRunning.store(false);
}

}  // namespace qv
