/*
 * Looks up the writer for a packet's type and runs it on the player store. Server messages and
 * replies share one table and are told apart by a flag; requests have a second table. A received
 * packet is read through a temporary reader and its position is put back afterwards, while a
 * request is first copied into a frame like that of a received packet. Without a store no writer
 * runs.
 */
#include "game/core/StoreWriters.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNode.h"

#include "game/core/UserData.h"
#include "game/core/UserDataWriters.h"
#include "game/net/NetPackage.h"
#include "game/net/OwnedTable.h"

namespace quorvel {

namespace {

struct Entry {
    StoreWriters::Writer fn;
    std::string owner;
    bool reply = false;  // run before the listeners, not by the world
};

OwnedTable<Entry> builtIn() {
    OwnedTable<Entry> writers{"StoreWriters", "writer", "is written by"};
    for (const userdatawriters::Row& row : userdatawriters::rows()) {
        writers.add(row.type, Entry{row.writer, {}, row.reply}, userdatawriters::kOwner);
    }
    return writers;
}

OwnedTable<Entry>& table() {
    // Built on first use, so the built-in rows are in before an outside add can claim one of their
    // types.
    static OwnedTable<Entry> writers = builtIn();
    return writers;
}

OwnedTable<Entry> builtInRequests() {
    OwnedTable<Entry> writers{"StoreWriters", "request writer", "is written by"};
    for (const userdatawriters::RequestRow& row : userdatawriters::requestRows()) {
        writers.add(row.type, Entry{row.writer, {}, false}, userdatawriters::kOwner);
    }
    return writers;
}

OwnedTable<Entry>& requests() {
    static OwnedTable<Entry> writers = builtInRequests();
    return writers;
}

// Messages and replies go into the same table, so one type cannot have a writer of each kind.
bool addEntry(uint16_t type, StoreWriters::Writer writer, const char* owner, bool reply) {
    return table().add(type, Entry{writer, {}, reply}, owner);
}

// Runs the entry's writer over a reader of the packet's own.
void run(const Entry& entry, NetPackage* packet) {
    qv::NetMemNode* node = packet->getNode();
    if (node == nullptr) {
        // No body to read: the writer still sees the header.
        entry.fn(*g_userData, packet);
        return;
    }
    // The body read through a reader of its own, the view's position put
    // back for whoever reads the packet next.
    const qv::NetMemNode::ReadState saved = node->saveReadState();
    NetPackage reader;
    // When the body cannot be opened the writer is skipped, yet the read position is still
    // restored below.
    if (reader.readBodyOf(packet)) entry.fn(*g_userData, &reader);
    reader.setNode(nullptr);
    node->restoreReadState(saved);
}

// An outgoing packet read over a copy of the body written into it, framed
// as a received one (u16 length, u16 type, flag); the packet itself is left
// to be sent as it is.
NetPackage* readerOfWritten(NetPackage* written) {
    qv::NetMemNode* node = written->getNode();
    if (node == nullptr) return nullptr;
    const uint32_t used = node->getUsedSize();
    // A packet no longer than its header has an empty body; the test keeps the unsigned
    // subtraction from wrapping.
    const uint32_t body = used > NetPackage::kClientHeaderSize ? used - NetPackage::kClientHeaderSize : 0;
    constexpr uint32_t kReceivedHeader = 5;
    const uint32_t total = kReceivedHeader + body;
    // The length field is a u16 that counts the header too, so the longest body is 65530 bytes.
    if (total > UINT16_MAX) return nullptr;
    qv::NetMemNode* view = qv::NetMemNode::create(total);
    if (view == nullptr) return nullptr;
    uint8_t* at = view->reserve(total);
    if (at == nullptr) {
        // The view was created just above, so this failure path has to give it up.
        view->release();
        return nullptr;
    }
    // Both numbers are stored low byte first; a 12-byte body is stored with length 17.
    qv::storeU16LE(uint16_t(total), at);
    qv::storeU16LE(written->getType(), at + 2);
    at[4] = written->getFlag();
    // The client header is left out, since the five bytes above take its place.
    if (body > 0) std::memcpy(at + kReceivedHeader, node->getDataAt(NetPackage::kClientHeaderSize), body);
    view->setHeaderLength(int16_t(kReceivedHeader));
    return NetPackage::fromReceived(view);
}

bool writeOf(NetPackage* packet, bool reply) {
    if (packet == nullptr || g_userData == nullptr) return false;
    const Entry* found = table().find(packet->getType());
    // A type registered for the other path returns false here, so a reply handed to write is left
    // for writeReply.
    if (found == nullptr || found->reply != reply) return false;
    run(*found, packet);
    return true;
}

}  // namespace

bool StoreWriters::add(uint16_t type, Writer writer, const char* owner) {
    return addEntry(type, writer, owner, false);
}

bool StoreWriters::addReply(uint16_t type, Writer writer, const char* owner) {
    return addEntry(type, writer, owner, true);
}

bool StoreWriters::addRequest(uint16_t type, Writer writer, const char* owner) {
    return requests().add(type, Entry{writer, {}, false}, owner);
}

void StoreWriters::remove(uint16_t type) { table().remove(type); }

void StoreWriters::removeRequest(uint16_t type) { requests().remove(type); }

// Covers messages and replies, not types added through addRequest.
bool StoreWriters::has(uint16_t type) { return table().find(type) != nullptr; }

const char* StoreWriters::ownerOf(uint16_t type) { return table().ownerOf(type); }

bool StoreWriters::write(NetPackage* packet) { return writeOf(packet, false); }

bool StoreWriters::writeReply(NetPackage* packet) { return writeOf(packet, true); }

bool StoreWriters::writeRequest(NetPackage* packet) {
    if (packet == nullptr || g_userData == nullptr) return false;
    const Entry* found = requests().find(packet->getType());
    if (found == nullptr) return false;
    // Owned here and freed after the writer returns, so a writer must not keep the pointer.
    std::unique_ptr<NetPackage> reader(readerOfWritten(packet));
    if (reader == nullptr) return false;
    found->fn(*g_userData, reader.get());
    return true;
}

}  // namespace quorvel
