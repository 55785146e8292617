#include "game/core/StoreWriters.h"

#include <string>
#include <unordered_map>

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/core/UserDataWriters.h"
#include "game/net/NetPackage.h"

namespace quorvel {

namespace {

struct Entry {
    StoreWriters::Writer writer;
    std::string owner;
    bool reply = false;  // run before the listeners, not by the world
};

std::unordered_map<uint16_t, Entry> builtIn() {
    std::unordered_map<uint16_t, Entry> writers;
    for (const userdatawriters::Row& row : userdatawriters::rows()) {
        writers.emplace(row.type, Entry{row.writer, userdatawriters::kOwner, row.reply});
    }
    return writers;
}

std::unordered_map<uint16_t, Entry>& table() {
    static std::unordered_map<uint16_t, Entry> writers = builtIn();
    return writers;
}

bool addEntry(uint16_t type, StoreWriters::Writer writer, const char* owner, bool reply) {
    const std::string who = owner != nullptr ? owner : "?";
    if (writer == nullptr) {
        sg2d::SGLogWarning("StoreWriters: %s gave no writer for 0x%x", who.c_str(), unsigned(type));
        return false;
    }
    auto found = table().find(type);
    if (found != table().end()) {
        if (found->second.writer == writer) return true;
        sg2d::SGLogWarning("StoreWriters: 0x%x is written by %s already, %s refused", unsigned(type),
                           found->second.owner.c_str(), who.c_str());
        return false;
    }
    table().emplace(type, Entry{writer, who, reply});
    return true;
}

// Runs the entry's writer over a reader of the packet's own.
void run(const Entry& entry, NetPackage* packet) {
    qv::NetMemNode* node = packet->getNode();
    if (node == nullptr) {
        // No body to read: the writer still sees the header.
        entry.writer(*g_userData, packet);
        return;
    }
    // The body read through a reader of its own, the view's position put
    // back for whoever reads the packet next.
    const qv::NetMemNode::ReadState saved = node->saveReadState();
    NetPackage reader;
    if (reader.readBodyOf(packet)) entry.writer(*g_userData, &reader);
    reader.setNode(nullptr);
    node->restoreReadState(saved);
}

bool writeOf(NetPackage* packet, bool reply) {
    if (packet == nullptr || g_userData == nullptr) return false;
    auto found = table().find(packet->getType());
    if (found == table().end() || found->second.reply != reply) return false;
    run(found->second, packet);
    return true;
}

}  // namespace

bool StoreWriters::add(uint16_t type, Writer writer, const char* owner) {
    return addEntry(type, writer, owner, false);
}

bool StoreWriters::addReply(uint16_t type, Writer writer, const char* owner) {
    return addEntry(type, writer, owner, true);
}

void StoreWriters::remove(uint16_t type) { table().erase(type); }

bool StoreWriters::has(uint16_t type) { return table().count(type) != 0; }

const char* StoreWriters::ownerOf(uint16_t type) {
    auto found = table().find(type);
    return found != table().end() ? found->second.owner.c_str() : nullptr;
}

bool StoreWriters::write(NetPackage* packet) { return writeOf(packet, false); }

bool StoreWriters::writeReply(NetPackage* packet) { return writeOf(packet, true); }

}  // namespace quorvel
