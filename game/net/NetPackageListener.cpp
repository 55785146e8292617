/*
 * Ends all of a listener's registrations as the listener is destroyed.
 */
#include "game/net/NetPackageListener.h"

#include "game/net/SendHandler.h"

namespace quorvel {

NetPackageListener::~NetPackageListener() {
    SendHandler::removeListenerFromAll(this);
}

}  // namespace quorvel
