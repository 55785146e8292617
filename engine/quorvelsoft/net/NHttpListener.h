// What a user of the HTTP client implements to hear about its requests.
//
// Both calls run on the client's worker thread. onHttpFinished comes once per
// performed request; the response is released after it returns, so keep it
// with retain(). onHttpProgress comes at each progress report of the running
// transfer with the request's address, the size the transfer announced (0
// while it announces none) and the bytes received so far.
#pragma once

#include <string>

namespace qv {

class NHttpResponse;

class NHttpListener {
public:
    virtual void onHttpFinished(NHttpResponse* response) = 0;
    virtual void onHttpProgress(const std::string& url, double total, double received) {
        (void)url;
        (void)total;
        (void)received;
    }
    virtual ~NHttpListener() = default;
};

}  // namespace qv
