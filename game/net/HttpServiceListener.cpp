/*
 * Takes a listener out of the controller's registrations as it is destroyed.
 */
#include "game/net/HttpServiceListener.h"

#include "game/net/HttpServiceController.h"

namespace quorvel {

HttpServiceListener::~HttpServiceListener() {
    HttpServiceController::removeListenerFromAll(this);
}

}  // namespace quorvel
