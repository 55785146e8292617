// The client's one game-server connection.
//
// Owns the current transport, opens it with a 6-byte preamble (two zero
// bytes, then a u32), stamps every outgoing packet's header with the login
// record's role id, holds packets sent while the link is down and sends them
// first when it comes up (preamble, then the held packets in order, then a
// 0x1100 heartbeat with the role id as of connect, then live traffic), and
// moves received packets from the receive thread to the main thread. All
// state is static.
//
// Main thread: connect, reconnect, close, send, pollReceived. pollReceived
// hands out nothing while package dispatch is off; packets wait, none is
// dropped. After the transport reports a result, what was received is still
// handed out, and the poll after the last one deletes the transport. The
// last error (read every frame by the scenes): -1 at start, 8 no network at
// connect, 0 connected, else the transport's last result (1, 2, 4, 7).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qv {
class NetWork;
}

namespace quorvel {

class NetPackage;

class SocketController {
public:
    static constexpr uint16_t kHeartbeatType = 0x1100;
    static constexpr uint16_t kTickReplyType = 0x3415;
    static constexpr int32_t kErrorNoNetwork = 8;

    SocketController();
    virtual ~SocketController();

    static void connect(const std::string& host, uint16_t port, uint32_t preambleValue);
    static void reconnect(const std::string& host, uint16_t port, uint32_t preambleValue);
    static void close();

    // Takes ownership of the packet. False when it was refused (too long).
    static bool send(uint16_t type, NetPackage* packet);
    // Run on each packet send() takes, before it is sent or held (the data
    // store keeps what some requests told the server); one hook, none by
    // default. A refused packet does not reach it.
    using BeforeSend = bool (*)(NetPackage* packet);
    static void setBeforeSend(BeforeSend hook);
    static bool sendOrQueue(NetPackage* packet);
    static void sendHeartbeat();

    // The next received packet, owned by the caller; null when none (or
    // while dispatch is off).
    static NetPackage* pollReceived();
    // Lets a closed link's transport go once everything it received has
    // been handed out; true when it did. Takes nothing from the queue, so a
    // pass that must not take a packet yet may call it.
    static bool releaseClosedLink();
    // How many received packets wait in the queue now (dispatch on or off).
    static size_t getQueuedCount();
    // Called first in each frame: how many packets were queued then. What
    // arrives later in the frame (the answer to a request sent in it) waits
    // for the next frame, so the frame that handles an answer does not hang
    // on how quickly it came.
    static void markFrameStart();
    // Of the packets queued at the frame's start, how many still wait.
    static size_t getQueuedAtFrameStart();
    // Queues a packet as if the transport had received it (test and bench
    // support for the receive pump); takes ownership.
    static void queueReceived(NetPackage* packet);
    // How many packets of a type were received so far (queued, handed out
    // or not; the tick's replies, which never queue, left out): a test that
    // steps the clock holds it until the answer it waits for is in.
    static uint32_t getReceivedCount(uint16_t type);
    // Counts from zero again, as in a new process (a test that plays
    // several clients in one process, each from its own start).
    static void clearReceivedCounts();
    static int32_t getPing() { return 0; }

    static int32_t getLastError();
    static void setLastError(int32_t code);
    static bool isConnected();
    static bool isClosed();
    static qv::NetWork* getTransport();

    // The game controller's packageDispatchEnabled switch.
    static void setPackageDispatchEnabled(bool enabled);
    static bool isPackageDispatchEnabled();

    // Transport callbacks (transport threads).
    static void onConnected(qv::NetWork* network);
    static void onReceived(qv::NetWork* network);
    static void onResult(int code);

private:
    static void deleteTransport();
};

}  // namespace quorvel
