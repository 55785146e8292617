#include "game/net/SocketController.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"

namespace quorvel {

namespace {

// The queues own what they hold: a packet still in one when the program
// ends (a link closed before its answers were dispatched, a send queued
// for a connect that never came) goes with it.
struct PacketQueue : std::deque<NetPackage*> {
    ~PacketQueue() {
        for (NetPackage* packet : *this) delete packet;
    }
};

std::atomic<qv::NetWork*> g_transport{nullptr};
std::mutex g_receiveMutex;
PacketQueue g_receiveQueue;
std::unordered_map<uint16_t, uint32_t> g_receivedCounts;  // under g_receiveMutex
// The packets queued when the frame began, less those handed out since
// (under g_receiveMutex).
size_t g_queuedAtFrameStart = 0;

// The one way into the receive queue, counted by type.
void pushReceived(NetPackage* packet) {
    std::lock_guard<std::mutex> lock(g_receiveMutex);
    ++g_receivedCounts[packet->getType()];
    g_receiveQueue.push_back(packet);
}

std::mutex g_sendMutex;
PacketQueue g_pendingQueue;
std::atomic<bool> g_connected{false};
std::atomic<bool> g_closed{false};
std::atomic<uint32_t> g_preambleValue{0};
std::atomic<int32_t> g_lastError{-1};
std::atomic<bool> g_dispatchEnabled{true};
// The role id as of the last connect: the connect heartbeat goes out on the
// receive thread, which must not read the login record the main thread owns.
std::atomic<uint32_t> g_connectRoleId{0};
// Main thread only, like send().
SocketController::BeforeSend g_beforeSend = nullptr;

void stamp(NetPackage* packet, uint16_t type, uint32_t roleId) {
    packet->setType(type);
    packet->setReserved(0);
    packet->setMark(2);
    packet->setReserved2(0);
    packet->setRoleId(roleId);
}

void clearQueue(std::mutex& mutex, std::deque<NetPackage*>& queue) {
    std::lock_guard<std::mutex> lock(mutex);
    for (NetPackage* packet : queue) {
        delete packet;
    }
    queue.clear();
    if (&queue == &g_receiveQueue) g_queuedAtFrameStart = 0;
}

}  // namespace

SocketController::SocketController() = default;

SocketController::~SocketController() {
    // The transport's threads go first: a packet they receive after the
    // queues are cleared would outlive every owner.
    deleteTransport();
    clearQueue(g_receiveMutex, g_receiveQueue);
    clearQueue(g_sendMutex, g_pendingQueue);
}

void SocketController::deleteTransport() {
    qv::NetWork* transport = g_transport.load();
    if (transport == nullptr) {
        return;
    }
    transport->setCallbacks(nullptr, nullptr, nullptr);
    g_connected.store(false);
    delete transport;  // joins its threads
    g_transport.store(nullptr);
}

void SocketController::connect(const std::string& host, uint16_t port, uint32_t preambleValue) {
    if (PlatformHelper::getNetworkConnectedType() == PlatformHelper::kNetworkNone) {
        sg2d::SGLog("SocketController: no network, not connecting");
        g_lastError.store(kErrorNoNetwork);
        return;
    }
    g_preambleValue.store(preambleValue);
    g_connectRoleId.store(g_loginInfo != nullptr ? g_loginInfo->roleId : 0);
    g_connected.store(false);
    // A second connect must not leave the old transport running unowned.
    deleteTransport();
    // Open again before the transport's threads start: a peer that fails the
    // link at once (a bad first frame) closes it before start() returns, and
    // that close must stand.
    g_closed.store(false);
    qv::NetWork* transport = qv::NetWork::create(host, port);
    if (transport != nullptr) {
        clearQueue(g_sendMutex, g_pendingQueue);
        clearQueue(g_receiveMutex, g_receiveQueue);
        transport->setHeaderSize(int16_t(NetPackage::kServerHeaderSize));
        transport->setMaxPacketLength(NetPackage::kMaxLength);
        transport->setLengthFunction(&NetPackage::readPacketLength);
        transport->setCallbacks(&SocketController::onConnected, &SocketController::onReceived,
                                &SocketController::onResult);
        g_transport.store(transport);
        transport->start();
    }
}

void SocketController::reconnect(const std::string& host, uint16_t port, uint32_t preambleValue) {
    deleteTransport();
    connect(host, port, preambleValue);
}

void SocketController::close() {
    g_connected.store(false);
    deleteTransport();
}

bool SocketController::send(uint16_t type, NetPackage* packet) {
    if (packet == nullptr) {
        return false;
    }
    stamp(packet, type, g_loginInfo != nullptr ? g_loginInfo->roleId : 0);
    if (g_beforeSend != nullptr && packet->canEncode()) (void)g_beforeSend(packet);
    return sendOrQueue(packet);
}

void SocketController::setBeforeSend(BeforeSend hook) { g_beforeSend = hook; }

bool SocketController::sendOrQueue(NetPackage* packet) {
    if (packet == nullptr) {
        return false;
    }
    if (!packet->canEncode()) {
        sg2d::SGLog("SocketController: packet 0x%x refused, it cannot be encoded",
                    unsigned(packet->getType()));
        delete packet;
        return false;
    }
    std::lock_guard<std::mutex> lock(g_sendMutex);
    qv::NetWork* transport = g_transport.load();
    if (g_connected.load() && transport != nullptr) {
        packet->writeToNetwork(transport);
        delete packet;
    } else {
        g_pendingQueue.push_back(packet);
    }
    return true;
}

void SocketController::sendHeartbeat() {
    send(kHeartbeatType, NetPackage::create());
}

bool SocketController::releaseClosedLink() {
    if (!g_closed.load()) return false;
    {
        std::lock_guard<std::mutex> lock(g_receiveMutex);
        if (!g_receiveQueue.empty()) return false;
    }
    // A packet the closing transport queues meanwhile stays in the queue.
    deleteTransport();
    return true;
}

NetPackage* SocketController::pollReceived() {
    if (releaseClosedLink()) return nullptr;
    std::lock_guard<std::mutex> lock(g_receiveMutex);
    if (g_receiveQueue.empty() || !g_dispatchEnabled.load()) {
        return nullptr;
    }
    NetPackage* packet = g_receiveQueue.front();
    g_receiveQueue.pop_front();
    if (g_queuedAtFrameStart > 0) --g_queuedAtFrameStart;
    return packet;
}

void SocketController::markFrameStart() {
    std::lock_guard<std::mutex> lock(g_receiveMutex);
    g_queuedAtFrameStart = g_receiveQueue.size();
}

size_t SocketController::getQueuedAtFrameStart() {
    std::lock_guard<std::mutex> lock(g_receiveMutex);
    // A queue emptied by a closed link holds less than was marked.
    return std::min(g_queuedAtFrameStart, g_receiveQueue.size());
}

size_t SocketController::getQueuedCount() {
    std::lock_guard<std::mutex> lock(g_receiveMutex);
    return g_receiveQueue.size();
}

void SocketController::queueReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    pushReceived(packet);
}

uint32_t SocketController::getReceivedCount(uint16_t type) {
    std::lock_guard<std::mutex> lock(g_receiveMutex);
    const auto it = g_receivedCounts.find(type);
    return it != g_receivedCounts.end() ? it->second : 0;
}

void SocketController::clearReceivedCounts() {
    std::lock_guard<std::mutex> lock(g_receiveMutex);
    g_receivedCounts.clear();
}

int32_t SocketController::getLastError() {
    return g_lastError.load();
}

void SocketController::setLastError(int32_t code) {
    g_lastError.store(code);
}

bool SocketController::isConnected() {
    return g_connected.load();
}

bool SocketController::isClosed() {
    return g_closed.load();
}

qv::NetWork* SocketController::getTransport() {
    return g_transport.load();
}

void SocketController::setPackageDispatchEnabled(bool enabled) {
    g_dispatchEnabled.store(enabled);
}

bool SocketController::isPackageDispatchEnabled() {
    return g_dispatchEnabled.load();
}

void SocketController::onConnected(qv::NetWork* network) {
    if (g_transport.load() == nullptr || network == nullptr) {
        return;
    }
    uint8_t preamble[6] = {0, 0, 0, 0, 0, 0};
    qv::writeU32LE(g_preambleValue.load(), preamble + 2);
    network->sendBytes(preamble, sizeof(preamble));
    {
        // Held across the flush and the switch to connected, so a packet sent
        // meanwhile lines up behind the older ones.
        std::lock_guard<std::mutex> lock(g_sendMutex);
        for (NetPackage* packet : g_pendingQueue) {
            packet->writeToNetwork(network);
            delete packet;
        }
        g_pendingQueue.clear();
        // The heartbeat is queued before connected is set, so that nothing
        // sent from the main thread can overtake it.
        NetPackage* heartbeat = NetPackage::create();
        stamp(heartbeat, kHeartbeatType, g_connectRoleId.load());
        heartbeat->writeToNetwork(network);
        delete heartbeat;
        // The send thread may already have failed the link (a peer that
        // resets at once): that close stands.
        if (!g_closed.load()) {
            g_lastError.store(0);
            g_connected.store(true);
        }
    }
}

void SocketController::onReceived(qv::NetWork* network) {
    if (network == nullptr) {
        return;
    }
    NetPackage* packet = NetPackage::fromReceived(network->popReceived());
    if (packet == nullptr) {
        return;
    }
    if (packet->getType() == kTickReplyType) {
        packet->readShort();
        packet->readInt();
        packet->readInt();
        delete packet;
        return;
    }
    pushReceived(packet);
}

void SocketController::onResult(int code) {
    sg2d::SGLog("SocketController: the link reported result %d", code);
    // Under the send lock, so that a connect finishing on the other
    // transport thread sees the close or is undone by it.
    std::lock_guard<std::mutex> lock(g_sendMutex);
    g_connected.store(false);
    if (g_transport.load() != nullptr && code != 0) {
        g_lastError.store(code);
    }
    g_closed.store(true);
}

}  // namespace quorvel
