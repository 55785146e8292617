/*
 * Registers one listener for a list of message types on construction and removes it on
 * destruction. The destructor reads types again, so that array must outlive the table.
 */
#include "game/net/ListenerTable.h"

#include "game/net/SendHandler.h"

namespace quorvel {

ListenerTable::ListenerTable(NetPackageListener* listener, const uint16_t* types, size_t count)
    : listener(listener), types(types), count(count) {
    for (size_t i = 0; i < count; ++i) SendHandler::addListener(types[i], listener);
}

ListenerTable::~ListenerTable() {
    for (size_t i = 0; i < count; ++i) SendHandler::removeListener(types[i], listener);
}

}  // namespace quorvel
