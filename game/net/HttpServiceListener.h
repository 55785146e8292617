// Told of each HTTP reply record of the request codes it registered for with
// HttpServiceController::addListener. The record stays the caller's: copy
// what you need. A listener takes itself out before it dies (this base's
// destructor does it).
#pragma once

namespace quorvel {

class HttpResponseRecord;

class HttpServiceListener {
public:
    virtual ~HttpServiceListener();
    virtual void onHttpResponse(HttpResponseRecord* record) = 0;
};

}  // namespace quorvel
