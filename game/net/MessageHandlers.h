// Who hears a server message that no window listens for: each feature
// registers the types it handles from its own register function, as it
// registers its openers, and the world's dispatcher hands every type it
// does not handle itself to this table. One type has one handler: a second,
// different handler for a taken type is refused and logged, so two
// features can never both act on one message. Registering the same handler
// again (the register functions run again in tests) changes nothing.
//
//   quorvel::MessageHandlers::add(msg::kDungeonStars, &onDungeonStars, "DungeonEvents");
//   if (!quorvel::MessageHandlers::handle(packet)) hud->offerPackageToMenus(packet);
//
// Main thread only.
#pragma once

#include <cstdint>

namespace quorvel {

class NetPackage;

class MessageHandlers {
public:
    using Handler = void (*)(NetPackage* packet);

    // False when `type` is heard already by another handler (logged with
    // both owners' names), or when `handler` is null.
    static bool add(uint16_t type, Handler handler, const char* owner);
    static void remove(uint16_t type);
    static bool has(uint16_t type);
    // The owner `type` was registered under, or null.
    static const char* ownerOf(uint16_t type);
    // Hands the packet to the handler of its type; false when none hears it.
    static bool handle(NetPackage* packet);
};

}  // namespace quorvel
