// The result of one performed HTTP request, handed to the request's listener.
//
// done is true only when the transfer ended cleanly with status 200 or 206,
// every announced byte arrived, and an in-memory body stayed within
// kMaxMemoryBody bytes. Reference counted: starts at 1, the client releases
// it after the listener returns.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/quorvelsoft/net/RefeCountObject.h"

namespace qv {

class NHttpRequest;

class NHttpResponse : public RefeCountObject {
public:
    static constexpr size_t kMaxMemoryBody = 16384;
    static constexpr size_t kMaxHeader = 1024;

    // Takes ownership of the request.
    explicit NHttpResponse(NHttpRequest* request);
    ~NHttpResponse() override;

    NHttpRequest* request;
    bool done = false;
    std::vector<uint8_t> body;
    int32_t responseCode = -1;
    int32_t totalSize = 0;
    int32_t receivedSize = 0;
    int32_t headerSize = 0;
    std::vector<uint8_t> header;
    // The server could not be reached: the connection was refused or the
    // host not found. Nothing was sent or received.
    bool connectFailed = false;
    // The in-memory body would have passed kMaxMemoryBody.
    bool bodyOverflow = false;
    // errno of a failed write of the request's file (ENOSPC: the disk is
    // full); 0 when every byte reached the disk.
    int fileError = 0;
};

}  // namespace qv
