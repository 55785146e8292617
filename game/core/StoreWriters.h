// Who writes the store (g_userData) when a server message arrives: one
// writer per message type, below the features, run by the world's dispatch
// before the message reaches the feature that shows it. The feature's
// handler then reads the store and updates its windows; it never writes.
// One type has one writer: a second, different writer for a taken type is
// refused and logged, so two places can never both decide a stored value.
//
// A reply that only windows hear (they listen through SendHandler) has its
// writer added as a reply: it runs before the listeners instead, whichever
// window is open, since the world's dispatch never sees it first.
//
// A player's choice the server must hear is written as its request is
// sent (addRequest): the window sends, the store learns what was sent, so
// the window never writes the store itself. Requests have a table of their
// own, since a request and a server message may share a number.
//
// The store's own writers (UserDataWriters.cpp) are in the table from its
// first use, so every dispatch, in the game and in tests, runs them; the
// store installs writeReply in SendHandler and writeRequest in
// SocketController when it is made.
//
//   quorvel::StoreWriters::write(packet);            // the dispatch, first
//   if (!quorvel::MessageHandlers::handle(packet)) ...
//
// Main thread only.
#pragma once

#include <cstdint>

namespace quorvel {

class NetPackage;
class UserData;

class StoreWriters {
public:
    using Writer = void (*)(UserData& store, NetPackage* packet);

    // False when `type` has another writer already (logged with both
    // owners' names), or when `writer` is null. The same writer again
    // changes nothing.
    static bool add(uint16_t type, Writer writer, const char* owner);
    // The same for a reply whose writer runs before its listeners.
    static bool addReply(uint16_t type, Writer writer, const char* owner);
    // The same for a request, run as it is sent.
    static bool addRequest(uint16_t type, Writer writer, const char* owner);
    static void remove(uint16_t type);
    static void removeRequest(uint16_t type);
    static bool has(uint16_t type);
    // The owner `type` was registered under, or null.
    static const char* ownerOf(uint16_t type);
    // Runs the writer of the packet's type on g_userData over a reader of
    // its own, so whoever reads the packet next reads it from the start.
    // False when no writer is registered, no store exists or the packet is
    // null.
    static bool write(NetPackage* packet);
    // The same for the writer of a reply, run before its listeners.
    static bool writeReply(NetPackage* packet);
    // The same for the writer of a request being sent.
    static bool writeRequest(NetPackage* packet);
};

}  // namespace quorvel
