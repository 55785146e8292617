#include "game/core/StoreWriters.h"

#include <string>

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
    static OwnedTable<Entry> writers = builtIn();
    return writers;
}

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
    if (reader.readBodyOf(packet)) entry.fn(*g_userData, &reader);
    reader.setNode(nullptr);
    node->restoreReadState(saved);
}

bool writeOf(NetPackage* packet, bool reply) {
    if (packet == nullptr || g_userData == nullptr) return false;
    const Entry* found = table().find(packet->getType());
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

void StoreWriters::remove(uint16_t type) { table().remove(type); }

bool StoreWriters::has(uint16_t type) { return table().find(type) != nullptr; }

const char* StoreWriters::ownerOf(uint16_t type) { return table().ownerOf(type); }

bool StoreWriters::write(NetPackage* packet) { return writeOf(packet, false); }

bool StoreWriters::writeReply(NetPackage* packet) { return writeOf(packet, true); }

}  // namespace quorvel
