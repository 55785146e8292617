#include "game/net/MessageHandlers.h"

#include <string>
#include <unordered_map>

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel {

namespace {

struct Entry {
    MessageHandlers::Handler handler;
    std::string owner;
};

std::unordered_map<uint16_t, Entry>& table() {
    static std::unordered_map<uint16_t, Entry> handlers;
    return handlers;
}

}  // namespace

bool MessageHandlers::add(uint16_t type, Handler handler, const char* owner) {
    const std::string who = owner != nullptr ? owner : "?";
    if (handler == nullptr) {
        sg2d::SGLogWarning("MessageHandlers: %s gave no handler for 0x%x", who.c_str(), unsigned(type));
        return false;
    }
    auto found = table().find(type);
    if (found != table().end()) {
        if (found->second.handler == handler) return true;
        sg2d::SGLogWarning("MessageHandlers: 0x%x is heard by %s already, %s refused", unsigned(type),
                           found->second.owner.c_str(), who.c_str());
        return false;
    }
    table().emplace(type, Entry{handler, who});
    return true;
}

void MessageHandlers::remove(uint16_t type) { table().erase(type); }

bool MessageHandlers::has(uint16_t type) { return table().count(type) != 0; }

const char* MessageHandlers::ownerOf(uint16_t type) {
    auto found = table().find(type);
    return found != table().end() ? found->second.owner.c_str() : nullptr;
}

bool MessageHandlers::handle(NetPackage* packet) {
    if (packet == nullptr) return false;
    auto found = table().find(packet->getType());
    if (found == table().end()) return false;
    found->second.handler(packet);
    return true;
}

}  // namespace quorvel
