// One TCP client connection with its own receive and send threads.
//
// The transport knows nothing of the game: the owner tells it how many header
// bytes a received packet starts with and how to get the packet's total
// length from them. It frames incoming bytes into whole packets (one
// NetMemNode each), queues them and calls the received callback; it writes
// queued views in order. A declared length below the header size or above
// the maximum closes the link with result 7; nothing is allocated from it.
//
// Results passed to the result callback: 1 connect given up, 2 peer closed,
// 4 a send failed (the link then closes), 7 receive error or time-out or a
// malformed frame, 0 receive failed otherwise; of the closing results (1, 2,
// 4, 7) only the first of a link is reported. Callbacks run on the
// transport's threads; the owner makes them thread-safe. The transport never
// reconnects by itself: the owner deletes it and makes a new one.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>

namespace qv {

class NetMemNode;

class NetWork {
public:
    using ConnectedCallback = void (*)(NetWork*);
    using ReceivedCallback = void (*)(NetWork*);
    using ResultCallback = void (*)(int code);
    using LengthFunction = uint32_t (*)(const uint8_t* header);

    enum State { kStateIdle = 0, kStateConnect = 1, kStateRetry = 2, kStateClosing = 4 };
    enum Result {
        kResultOther = 0,
        kResultConnectFailed = 1,
        kResultPeerClosed = 2,
        kResultSendFailed = 4,
        kResultReceiveError = 7
    };

    // Null when the socket cannot be made.
    static NetWork* create(const std::string& host, uint16_t port);
    virtual ~NetWork();

    // Starts (or restarts) both threads and asks for a connect.
    virtual void start();

    void setHeaderSize(int16_t size);
    void setLengthFunction(LengthFunction function) { m_lengthFunction.store(function); }
    void setCallbacks(ConnectedCallback connected, ReceivedCallback received, ResultCallback result);
    // Largest total length a received packet may declare (65535 by default).
    void setMaxPacketLength(uint32_t length) { m_maxPacketLength.store(length); }
    // Seconds to keep retrying after the first failed connect (5 by default).
    void setRetryWait(int16_t seconds) { m_retryWait.store(seconds); }
    // Socket time-outs in seconds (30 each by default); tests shorten them.
    void setReceiveTimeout(int seconds);
    void setSendTimeout(int seconds);

    // Queues the view (retained) for the send thread.
    void send(NetMemNode* view);
    // Copies the bytes into a new view and queues it.
    void sendBytes(const uint8_t* bytes, uint32_t length);
    // First received view, owned by the caller; null when none.
    NetMemNode* popReceived();

    static uint32_t getTotalBytesSent();
    static uint32_t getTotalBytesReceived();
    // Bytes handed to send (queued, not necessarily sent yet) and bytes of
    // whole packets handed over to the receive callback, over every link.
    static uint64_t getTotalBytesQueued();
    static uint64_t getTotalBytesDelivered();

    const std::string& getHost() const { return m_host; }
    uint16_t getPort() const { return m_port; }
    int getState();
    bool isConnected() const { return m_connected.load(); }

    // The host part of a configured address: a scheme ("http://") and a path
    // are dropped; text without either stays whole.
    static std::string hostFromText(const std::string& text);

    NetWork(const NetWork&) = delete;
    NetWork& operator=(const NetWork&) = delete;

protected:
    NetWork() = default;

private:
    bool init(const std::string& host, uint16_t port);
    bool createSocket();
    void applyTimeouts(int fd);
    bool resolve();
    bool tryConnect();
    bool connectToHost();
    void receivePackage();
    bool fillReceiveBuffer(int fd);
    void deliver(NetMemNode* view);
    bool receiveRestInto(int fd, NetMemNode* view);
    void receiveFailed(long result);
    void sendOne();
    void receiveLoop();
    void sendLoop();
    void setState(int state);
    void reportResult(int code);
    void wake();
    void drainWake();
    void shutdownSocket();
    void closeSocket();
    void stopThreads();

    std::deque<NetMemNode*> m_sendQueue;
    std::deque<NetMemNode*> m_receiveQueue;
    std::string m_host;
    std::mutex m_receiveMutex;
    std::mutex m_sendMutex;
    std::mutex m_stateMutex;
    std::mutex m_fdMutex;  // changes of the socket value and shutdown calls
    std::mutex m_ioMutex;  // held for one view's sending and while closing
    std::thread m_receiveThread;
    std::thread m_sendThread;
    std::atomic<std::thread::id> m_receiveThreadId{};
    std::counting_semaphore<> m_sendSemaphore{0};
    std::atomic<bool> m_sendThreadRunning{false};
    std::atomic<bool> m_receiveThreadRunning{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_closeReported{false};  // a closing result went out since start()
    bool m_resolved = false;
    uint32_t m_address = 0;  // IPv4, network order
    std::atomic<int> m_socket{-1};
    std::atomic<bool> m_connected{false};
    int64_t m_firstFailureTime = 0;
    uint16_t m_port = 0;
    std::atomic<int16_t> m_retryWait{5};
    int16_t m_connectCount = 0;
    int m_state = kStateIdle;
    int16_t m_headerSize = 5;
    uint32_t m_receivedSoFar = 0;
    uint32_t m_totalLength = 0;
    // Receive thread only: bytes read from the socket and not yet framed, so
    // one recv can carry many packets.
    std::unique_ptr<uint8_t[]> m_receiveBuffer;
    uint32_t m_receiveStart = 0;
    uint32_t m_receiveEnd = 0;
    std::atomic<ConnectedCallback> m_connectedCallback{nullptr};
    std::atomic<ReceivedCallback> m_receivedCallback{nullptr};
    std::atomic<ResultCallback> m_resultCallback{nullptr};
    std::atomic<LengthFunction> m_lengthFunction{nullptr};
    std::atomic<uint32_t> m_maxPacketLength{65535};
    std::atomic<int> m_receiveTimeout{30};
    std::atomic<int> m_sendTimeout{30};
    int m_wakePipe[2] = {-1, -1};
};

}  // namespace qv
