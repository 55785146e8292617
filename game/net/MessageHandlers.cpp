/*
 * Keeps one process-wide table from message type to handler function and dispatches packets
 * through it. The static methods all reach it through table(), and handle() looks up the packet's
 * type and calls the function it finds.
 */
#include "game/net/MessageHandlers.h"

#include <string>

#include "game/net/NetPackage.h"
#include "game/net/OwnedTable.h"

namespace quorvel {

namespace {

struct Entry {
    MessageHandlers::Handler fn;
    std::string owner;
};

OwnedTable<Entry>& table() {
    // Built on the first call, so a feature may register during start-up without depending on the
    // order in which other statics are set up.
    static OwnedTable<Entry> handlers{"MessageHandlers", "handler", "is heard by"};
    return handlers;
}

}  // namespace

bool MessageHandlers::add(uint16_t type, Handler handler, const char* owner) {
    return table().add(type, Entry{handler, {}}, owner);
}

void MessageHandlers::remove(uint16_t type) { table().remove(type); }

bool MessageHandlers::has(uint16_t type) { return table().find(type) != nullptr; }

const char* MessageHandlers::ownerOf(uint16_t type) { return table().ownerOf(type); }

bool MessageHandlers::handle(NetPackage* packet) {
    if (packet == nullptr) return false;
    const Entry* found = table().find(packet->getType());
    if (found == nullptr) return false;
    // `found` is not used after the call, so a handler may remove its own type while it runs. The
    // true that follows says only that a handler was called, not that it could decode the packet.
    found->fn(packet);
    return true;
}

}  // namespace quorvel
