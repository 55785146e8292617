#include "game/net/HTTPPackageListener.h"

#include "game/net/HttpServiceController.h"

namespace quorvel {

HTTPPackageListener::~HTTPPackageListener() {
    if (HttpServiceController* service = HttpServiceController::peekInstance()) service->removeListenerEverywhere(this);
}

}  // namespace quorvel
