// One reply of the HTTP account service: the code its request was posted
// with and the body text, already wrapped in one root element. Owned by the
// service's queue until popped, then by whoever popped it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace quorvel {

class HttpResponseRecord {
public:
    HttpResponseRecord(uint32_t code = 0, std::string body = std::string())
        : requestCode(code), text(std::move(body)) {}
    virtual ~HttpResponseRecord() = default;

    uint32_t requestCode;
    std::string text;
};

}  // namespace quorvel
