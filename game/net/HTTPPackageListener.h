// What a screen implements to hear account-service replies of the request
// codes it registered for (HttpServiceController::addListener). Main thread.
// A listener takes itself out of the service when it is destroyed, so a
// reply never reaches a screen that is gone.
#pragma once

namespace quorvel {

struct HttpResponseRecord;

class HTTPPackageListener {
public:
    virtual void onHttpPackage(HttpResponseRecord* record) = 0;
    virtual ~HTTPPackageListener();
};

}  // namespace quorvel
