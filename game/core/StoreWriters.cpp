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
};

std::unordered_map<uint16_t, Entry> builtIn() {
    std::unordered_map<uint16_t, Entry> writers;
    for (const userdatawriters::Row& row : userdatawriters::rows()) {
        writers.emplace(row.type, Entry{row.writer, userdatawriters::kOwner});
    }
    return writers;
}

std::unordered_map<uint16_t, Entry>& table() {
    static std::unordered_map<uint16_t, Entry> writers = builtIn();
    return writers;
}

}  // namespace

bool StoreWriters::add(uint16_t type, Writer writer, const char* owner) {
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
    table().emplace(type, Entry{writer, who});
    return true;
}

void StoreWriters::remove(uint16_t type) { table().erase(type); }

bool StoreWriters::has(uint16_t type) { return table().count(type) != 0; }

const char* StoreWriters::ownerOf(uint16_t type) {
    auto found = table().find(type);
    return found != table().end() ? found->second.owner.c_str() : nullptr;
}

bool StoreWriters::write(NetPackage* packet) {
    if (packet == nullptr || g_userData == nullptr) return false;
    auto found = table().find(packet->getType());
    if (found == table().end()) return false;
    qv::NetMemNode* node = packet->getNode();
    if (node == nullptr) {
        // No body to read: the writer still sees the header.
        found->second.writer(*g_userData, packet);
        return true;
    }
    // The body read through a reader of its own, the view's position put
    // back for the feature's handler.
    const qv::NetMemNode::ReadState saved = node->saveReadState();
    NetPackage reader;
    if (reader.readBodyOf(packet)) found->second.writer(*g_userData, &reader);
    reader.setNode(nullptr);
    node->restoreReadState(saved);
    return true;
}

}  // namespace quorvel
