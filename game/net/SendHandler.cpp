/*
 * Keeps the table of who listens to which message type, hands incoming packets to those listeners,
 * and builds the body of the client's account and role messages. Incoming packets pass through
 * dispatch: first the hook, then a snapshot of the type's listeners, each checked against the live
 * table just before its call. Outgoing messages create a packet, write their values in a fixed
 * order and pass it with its type to SocketController::send, after which nothing here touches it.
 * The table holds plain pointers and owns no listener, so a listener has to be removed before it
 * is freed.
 */
#include "game/net/SendHandler.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/Request.h"
#include "game/net/SocketController.h"

namespace quorvel {

namespace {

// Per type, the listeners ordered by address, each with the number of its
// registration: a snapshot entry is called only while that same registration
// is live, so a listener freed and another made at its address during a
// dispatch is not mistaken for the old one.
using ListenerSet = std::map<NetPackageListener*, uint64_t>;

// Never destroyed: a listener that outlives static destruction may still
// take itself out of it.
std::map<uint16_t, ListenerSet>& registry() {
    // Built on first use, so a listener registered during static initialisation of another source
    // file finds a ready table.
    static auto* instance = new std::map<uint16_t, ListenerSet>();
    return *instance;
}

// Grows by one per new registration and is not reset, so a number identifies one registration even
// when an address is used again.
uint64_t g_nextRegistration = 1;

// Gives 0 when there is no login record; the queries that use it are still sent then.
uint32_t recordServerId() {
    return g_loginInfo != nullptr ? g_loginInfo->serverId : 0;
}

}  // namespace

// Adding a listener twice for one type changes nothing: it keeps its first number, so it is called
// once per packet and a running dispatch still recognises it.
void SendHandler::addListener(uint16_t type, NetPackageListener* listener) {
    if (listener == nullptr) {
        return;
    }
    // Creates the type's set on first use. The set stays in the table from then on, even when it
    // becomes empty.
    ListenerSet& set = registry()[type];
    if (set.find(listener) == set.end()) {
        set.emplace(listener, g_nextRegistration++);
    }
}

// Unknown types and listeners are ignored. A listener removed and added again during a dispatch
// gets a new number, so the running walk skips it and it hears the next packet.
void SendHandler::removeListener(uint16_t type, NetPackageListener* listener) {
    auto it = registry().find(type);
    if (it != registry().end()) {
        // Erases the listener but keeps the type's set, even if empty: dispatch looks the type up
        // again between listeners and uses the result without testing for end().
        it->second.erase(listener);
    }
}

void SendHandler::removeListenerFromAll(NetPackageListener* listener) {
    for (auto& entry : registry()) {
        // Empties sets without erasing map entries, which keeps this loop's iterator and a running
        // dispatch valid.
        entry.second.erase(listener);
    }
}

// Counts registrations, not distinct listeners: one listener on three types adds 3.
size_t SendHandler::listenerCount() {
    size_t n = 0;
    for (const auto& entry : registry()) n += entry.second.size();
    return n;
}

// Uses find rather than [], so asking about an unknown type adds no empty set.
size_t SendHandler::listenerCount(uint16_t type) {
    auto it = registry().find(type);
    return it != registry().end() ? it->second.size() : 0;
}

namespace {
SendHandler::BeforeListeners g_beforeListeners = nullptr;
}

// There is one slot: a new hook replaces the previous one, and null switches the step off.
void SendHandler::setBeforeListeners(BeforeListeners hook) { g_beforeListeners = hook; }

// Works in four steps: run the hook, copy the type's listeners, call those still registered,
// restore the read position. Listeners are called in address order, not in the order they
// registered, so none may count on running before another.
void SendHandler::dispatch(NetPackage* packet) {
    // A packet without a node has no body to read, so not even the hook sees it.
    if (packet == nullptr || packet->getNode() == nullptr) {
        return;
    }
    // The result is dropped, so the hook cannot stop delivery. The listeners are looked up after
    // it, so one that the hook registers for this type already gets this packet.
    if (g_beforeListeners != nullptr) (void)g_beforeListeners(packet);
    uint16_t type = packet->getType();
    auto it = registry().find(type);
    if (it == registry().end() || it->second.empty()) {
        return;
    }
    // The snapshot lives on the stack for the usual handful of listeners, so
    // a dispatch allocates nothing; a nested dispatch takes its own.
    using Entry = std::pair<NetPackageListener*, uint64_t>;
    // Eight listeners still fit on the stack; a ninth moves the snapshot to the heap.
    constexpr size_t kInline = 8;
    Entry inlineSnapshot[kInline];
    std::vector<Entry> heapSnapshot;
    Entry* snapshot = inlineSnapshot;
    // Fixed before the first call, because listeners may add to or remove from the set while the
    // loop runs.
    const size_t count = it->second.size();
    if (count > kInline) {
        heapSnapshot.assign(it->second.begin(), it->second.end());
        snapshot = heapSnapshot.data();
    } else {
        std::copy(it->second.begin(), it->second.end(), inlineSnapshot);
    }
    // Each listener reads the body afresh through one reader over the
    // packet's own view; the view's position is put back afterwards for
    // whoever reads the packet next.
    qv::NetMemNode* node = packet->getNode();
    // Taken after the hook has run, so what is restored later is the position the hook left, not
    // necessarily the start of the body.
    const qv::NetMemNode::ReadState saved = node->saveReadState();
    NetPackage reader;
    for (size_t i = 0; i < count; ++i) {
        const auto& [listener, registration] = snapshot[i];
        auto now = registry().find(type);
        auto live = now->second.find(listener);
        // Example: the snapshot holds an address with number 6. An earlier listener frees that
        // object, and a new one at the same address registers as 7. The address is found, but 7
        // differs from 6, so the new object is not called for this packet.
        if (live == now->second.end() || live->second != registration) {
            continue;  // removed (or replaced) by an earlier listener
        }
        // If the body cannot be opened, this listener is passed over and the loop goes on.
        if (reader.readBodyOf(packet)) {
            listener->onReceived(&reader);
        }
    }
    // The reader lets go of the node before the position is put back and before it goes out of
    // scope itself.
    reader.setNode(nullptr);
    node->restoreReadState(saved);
}

// The request supplies both its type and its body. It is not deleted here, so it stays with the
// caller.
void SendHandler::sendRequest(Request* request) {
    if (request == nullptr) {
        return;
    }
    NetPackage* packet = NetPackage::create();
    request->write(packet);
    SocketController::send(request->getType(), packet);
}

void SendHandler::sendEmptyMessage(uint16_t type) {
    SocketController::send(type, NetPackage::create());
}

// The body has no field names, so the order and width of the writes are the format. The constants
// between the parameters hold places in it and must stay, or later values would shift.
void SendHandler::sendLogin(uint8_t loginKind, const std::string& userName,
                            const std::string& passwordOrToken, uint32_t osType,
                            uint32_t versionNumber, uint16_t channelId, const std::string& deviceId) {
    NetPackage* p = NetPackage::create();
    p->writeByte(loginKind);
    p->writeString(userName);
    p->writeInt(0);
    p->writeString(passwordOrToken);
    p->writeInt(osType);
    p->writeInt(0);
    p->writeByte(0);
    p->writeString(std::string());
    p->writeInt(versionNumber);
    p->writeShort(channelId);
    p->writeShort(59);
    p->writeString(deviceId);
    SocketController::send(0x1002, p);
}

void SendHandler::sendRegister(const std::string& account, const std::string& password,
                               uint16_t channelId, const std::string& deviceId,
                               uint8_t tutorialTried) {
    NetPackage* p = NetPackage::create();
    p->writeString(account);
    p->writeString(password);
    p->writeShort(channelId);
    p->writeShort(1);
    p->writeString(deviceId);
    p->writeByte(tutorialTried);
    SocketController::send(0x1004, p);
}

namespace {
// The chosen server as the selection and the reconnect login open with it.
void writeServerChoice(NetPackage* p, const std::string& userName, uint32_t serverNumber, uint32_t serverId) {
    // Both 0x1006 and 0x1048 begin with these five values, so a change here alters both messages.
    p->writeString(userName);
    p->writeInt(serverNumber);
    p->writeInt(serverId);
    p->writeByte(0);
    p->writeByte(1);
}
}  // namespace

void SendHandler::sendSelectServer(const std::string& userName, uint32_t serverNumber,
                                   uint32_t serverId) {
    NetPackage* p = NetPackage::create();
    writeServerChoice(p, userName, serverNumber, serverId);
    SocketController::send(0x1006, p);
}

void SendHandler::sendChangePassword(const std::string& account, const std::string& oldPassword,
                                     const std::string& newPassword,
                                     const std::string& newPasswordAgain) {
    NetPackage* p = NetPackage::create();
    p->writeString(account);
    p->writeString(oldPassword);
    p->writeString(newPassword);
    p->writeString(newPasswordAgain);
    SocketController::send(0x1010, p);
}

void SendHandler::sendCheckAccountName(const std::string& accountName) {
    NetPackage* p = NetPackage::create();
    p->writeString(accountName);
    SocketController::send(0x1025, p);
}

void SendHandler::sendCheckPassword(const std::string& password) {
    NetPackage* p = NetPackage::create();
    p->writeString(password);
    SocketController::send(0x1027, p);
}

namespace {
// The four phone binding messages share this body and differ in the type and in what the third
// string holds.
void sendThreeStrings(uint16_t type, const std::string& a, const std::string& b, const std::string& c) {
    NetPackage* p = NetPackage::create();
    p->writeString(a);
    p->writeString(b);
    p->writeString(c);
    SocketController::send(type, p);
}
}  // namespace

void SendHandler::sendBindPhone(const std::string& account, const std::string& password,
                                const std::string& phoneNumber) {
    sendThreeStrings(0x1031, account, password, phoneNumber);
}

void SendHandler::sendVerifyBindPhone(const std::string& account, const std::string& password,
                                      const std::string& verificationCode) {
    sendThreeStrings(0x1033, account, password, verificationCode);
}

void SendHandler::sendUnbindPhone(const std::string& account, const std::string& password,
                                  const std::string& phoneNumber) {
    sendThreeStrings(0x1035, account, password, phoneNumber);
}

void SendHandler::sendVerifyUnbindPhone(const std::string& account, const std::string& password,
                                        const std::string& verificationCode) {
    sendThreeStrings(0x1037, account, password, verificationCode);
}

void SendHandler::sendRequestSmsCode(const std::string& phoneNumber) {
    NetPackage* p = NetPackage::create();
    p->writeString(phoneNumber);
    SocketController::send(0x1039, p);
}

void SendHandler::sendDeviceInfo(const std::string& deviceId) {
    NetPackage* p = NetPackage::create();
    p->writeByte(0);
    p->writeString(deviceId);
    p->writeInt(0);
    SocketController::send(0x1040, p);
}

void SendHandler::sendUpdateCheck(uint32_t versionNumber, uint32_t osType, uint16_t channelId) {
    NetPackage* p = NetPackage::create();
    p->writeInt(versionNumber);
    p->writeInt(osType);
    p->writeShort(channelId);
    SocketController::send(0x1041, p);
}

// The server choice comes first, followed by six values of the login itself; the order matters as
// in sendLogin.
void SendHandler::sendReconnectLogin(const std::string& userName, uint32_t serverNumber,
                                     uint32_t serverId, uint64_t loginTime, const std::string& sign,
                                     uint32_t osType, uint16_t channelId, uint32_t svnNumber,
                                     const std::string& deviceId) {
    NetPackage* p = NetPackage::create();
    writeServerChoice(p, userName, serverNumber, serverId);
    p->writeLong(loginTime);
    p->writeString(sign);
    p->writeInt(osType);
    p->writeShort(channelId);
    p->writeInt(svnNumber);
    p->writeString(deviceId);
    SocketController::send(0x1048, p);
}

// No packet is built here; the socket controller takes care of the whole message.
void SendHandler::sendHeartbeat() {
    SocketController::sendHeartbeat();
}

void SendHandler::CreateRole(uint32_t serverId, const std::string& userName,
                             const std::string& roleName, uint8_t race, uint8_t profession,
                             uint8_t gender, uint8_t nameFromServer, bool withSecondInput,
                             const std::string& secondInput) {
    sg2d::SGLog("SendHandler: CreateRole account:%s", userName.c_str());
    NetPackage* p = NetPackage::create();
    p->writeInt(serverId);
    p->writeString(userName);
    p->writeString(roleName);
    p->writeByte(race);
    p->writeByte(profession);
    p->writeByte(gender);
    p->writeInt(0);
    p->writeInt(0);
    p->writeByte(0);
    p->writeInt(0);
    p->writeByte(nameFromServer);
    // Without the flag the body ends at nameFromServer, with no empty string in its place. With
    // the flag an empty input is still written, so the flag and not the text decides the layout.
    if (withSecondInput) {
        p->writeString(secondInput);
    }
    SocketController::send(0x2000, p);
}

void SendHandler::sendGetRoleList(uint32_t serverId, const std::string& userName) {
    // The cast is for the log alone: an id above 2147483647 prints as negative, while the body
    // carries it unsigned.
    sg2d::SGLogDebug("SendHandler: getrole:%s %d", userName.c_str(), int(serverId));
    NetPackage* p = NetPackage::create();
    p->writeInt(serverId);
    p->writeByte(2);
    p->writeString(userName);
    SocketController::send(0x2002, p);
}

// Both ids are 32 bits wide, so swapping the arguments would compile without complaint.
void SendHandler::sendDeleteRole(uint32_t roleId, uint32_t serverId) {
    NetPackage* p = NetPackage::create();
    p->writeInt(roleId);
    p->writeInt(serverId);
    SocketController::send(0x2004, p);
}

void SendHandler::sendEnterGame(const std::string& userName, const std::string& serverTicket,
                                uint32_t serverId, const std::string& deviceId, uint32_t osType,
                                uint32_t channelId) {
    NetPackage* p = NetPackage::create();
    p->writeString(userName);
    p->writeString(serverTicket);
    p->writeInt(serverId);
    p->writeByte(2);
    p->writeString(deviceId);
    p->writeInt(osType);
    // Written as 32 bits here, whereas login, registration and reconnect write the channel as 16.
    p->writeInt(channelId);
    SocketController::send(0x2006, p);
}

void SendHandler::sendLogout() {
    sendEmptyMessage(0x2008);
}

void SendHandler::sendEnterSlicedDownload() {
    sendEmptyMessage(0x200a);
}

void SendHandler::sendBackToRoleSelect() {
    sendEmptyMessage(0x200c);
}

void SendHandler::sendServerLogin(const std::string& userName, const std::string& serverTicket) {
    NetPackage* p = NetPackage::create();
    p->writeString(userName);
    p->writeString(serverTicket);
    SocketController::send(0x200e, p);
}

void SendHandler::sendCheckRoleName(const std::string& roleName) {
    NetPackage* p = NetPackage::create();
    // Read from the login record at the moment of the call, so the caller cannot choose another
    // server.
    p->writeInt(recordServerId());
    p->writeString(roleName);
    SocketController::send(0x2026, p);
}

void SendHandler::sendLeaveServer() {
    sendEmptyMessage(0x2029);
}

void SendHandler::sendRandomRoleNameQuery() {
    NetPackage* p = NetPackage::create();
    p->writeInt(recordServerId());
    SocketController::send(0xd050, p);
}

void SendHandler::sendRaceSuggestionQuery() {
    sendEmptyMessage(0xd064);
}

void SendHandler::sendTickReport(double elapsedSeconds) {
    NetPackage* p = NetPackage::create();
    // truncated toward zero; a negative or huge tick is clamped, not wrapped
    uint32_t seconds = 0;
    // The range is tested before the cast, since converting a double that does not fit is
    // undefined in C++. For example, 12.9 gives 12, -3 stays 0 and 5000000000 gives 0xFFFFFFFF; a
    // NaN fails both tests and also stays 0.
    if (elapsedSeconds >= 4294967295.0) {
        seconds = 0xFFFFFFFFu;
    } else if (elapsedSeconds > 0) {
        seconds = uint32_t(elapsedSeconds);
    }
    p->writeInt(seconds);
    SocketController::send(0x3414, p);
}

}  // namespace quorvel
