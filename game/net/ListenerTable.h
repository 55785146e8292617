// The message types one listener hears, registered for as long as the
// table lives: a window holds one as a member, made from its constant list
// of types, so its registrations come and go with it.
//
//   constexpr uint16_t kListened[] = {msg::seal::kValues, msg::seal::kCountdown};
//   SealBattleInfoUI::SealBattleInfoUI() : listening(this, kListened) {}
//
// The types are not copied: pass an array of static storage.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvel {

class NetPackageListener;

class ListenerTable {
public:
    template <size_t N>
    ListenerTable(NetPackageListener* listener, const uint16_t (&types)[N]) : ListenerTable(listener, types, N) {}
    ListenerTable(NetPackageListener* listener, const uint16_t* types, size_t count);
    ~ListenerTable();

    ListenerTable(const ListenerTable&) = delete;
    ListenerTable& operator=(const ListenerTable&) = delete;

private:
    NetPackageListener* listener;
    const uint16_t* types;
    size_t count;
};

}  // namespace quorvel
