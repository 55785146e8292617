/*
 * Sends a request with the wait notice already started; the reply's handler must stop it.
 */
#include "game/ui/WaitedRequest.h"

#include "game/net/Request.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"

namespace ui {

void sendWaited(quorvel::Request&& request) {
    quorvel::notice::startWaiting();
    quorvel::SendHandler::sendRequest(&request);
}

}  // namespace ui
