/*
 * Ties the request's lifetime to its response, whose destructor deletes the request.
 */
#include "engine/quorvelsoft/net/NHttpResponse.h"

#include "engine/quorvelsoft/net/NHttpRequest.h"

namespace qv {

NHttpResponse::NHttpResponse(NHttpRequest* r) : request(r) {}

NHttpResponse::~NHttpResponse() { delete request; }

}  // namespace qv
