// One finished reply of the account service, waiting for the main thread:
// the request code of the operation and the reply text, wrapped in
// "<root>" ... "</root>" so that it parses as one element.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct HttpResponseRecord {
    int32_t requestCode = 0;
    std::string body;
};

}  // namespace quorvel
