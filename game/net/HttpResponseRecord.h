// One finished reply of the account service, waiting for the main thread:
// the request code of the operation and the reply text, wrapped in
// "<root>" ... "</root>" so that it parses as one element; empty (parsing
// as nothing) when a reply came but was cut, short or empty, or when none
// came (`unreachable`). Owned by the
// service's queue until popped, then by whoever popped it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace quorvel {

struct HttpResponseRecord {
    explicit HttpResponseRecord(int32_t code = 0, std::string text = std::string())
        : requestCode(code), body(std::move(text)) {}
    virtual ~HttpResponseRecord() = default;

    int32_t requestCode = 0;
    std::string body;
    // No connection could be made (refused, host not found): the body is
    // empty and the reader says the server cannot be reached.
    bool unreachable = false;
};

}  // namespace quorvel
