// One request for the HTTP client: what to fetch or post, and who hears the
// result.
//
// The listener, the stall limit and the time-outs travel with the request,
// so the completion of one user's request never reaches another user that
// happened to set the client up later. Build it, fill the fields, then hand
// it to NHttpClient::addRequest, which owns it from then on.
//
//   auto* r = new qv::NHttpRequest();
//   r->setUrl("http://127.0.0.1:18701/files/a.bin");
//   r->method = 1;
//   r->listener = this;
//   qv::NHttpClient::getInstance()->addRequest(r);
//
// Multipart form parts are lists of FormOptValue, each one a form option of
// libcurl's classic form interface (codes below); the client turns them into
// a MIME post.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qv {

class NHttpListener;

class NHttpRequest {
public:
    // libcurl's form option codes.
    enum FormOption : int16_t {
        kFormCopyName = 1,
        kFormPtrName = 2,
        kFormCopyContents = 4,
        kFormPtrContents = 5,
        kFormContentsLength = 6,
        kFormFileContent = 7,
        kFormArray = 8,
        kFormFile = 10,
        kFormBuffer = 11,
        kFormBufferPtr = 12,
        kFormBufferLength = 13,
        kFormContentType = 14,
        kFormContentHeader = 15,
        kFormFileName = 16,
        kFormEnd = 17,
        kFormStream = 19,
    };

    // One entry of an option array (option kFormArray), laid out like
    // libcurl's own: an option code and its value, closed by kFormEnd.
    struct FormArrayEntry {
        int option;
        const char* value;
    };

    struct FormOptValue {
        FormOptValue(int16_t option, const std::string& text);
        FormOptValue(int16_t option, void* pointer);

        int32_t longValue = -1;
        void* pointerValue = nullptr;
        std::string stringValue;
        int16_t option = 0;

        static bool isStringOption(int16_t option);
        static bool isPointerOption(int16_t option);
    };

    // A body writer in libcurl's shape; its last argument is the response.
    using BodyWriter = size_t (*)(char* data, size_t size, size_t count, void* response);

    NHttpRequest() = default;
    virtual ~NHttpRequest();
    NHttpRequest(const NHttpRequest&) = delete;
    NHttpRequest& operator=(const NHttpRequest&) = delete;

    // Stores the address, taking a port written after the host out of it.
    void setUrl(const std::string& address);
    // Appends one form part; the request owns the values from then on.
    void addFormOption(const std::vector<FormOptValue*>& part);

    std::vector<std::vector<FormOptValue*>> formOptions;
    // 0 header only, redirects followed; 1 fetch, redirects followed;
    // 2 POST; other: plain fetch without following redirects.
    int32_t method = 3;
    std::string url;
    std::vector<uint8_t> postData;
    int32_t userTag = 0;
    int32_t resumeOffset = 0;
    uint16_t port = 80;
    // A 200 or 206 body goes here instead of memory; closed when the
    // transfer ends.
    FILE* file = nullptr;
    std::string localName;
    BodyWriter bodyWriter = nullptr;
    bool wantHeader = false;
    bool failOnError = true;

    // Not owned; null parks the response in the client.
    NHttpListener* listener = nullptr;
    int32_t connectTimeout = 15;  // seconds
    int32_t totalTimeout = -1;    // seconds, applied when above 0
    int32_t stallLimit = 60;      // seconds without a received byte; 0 or less: none
    // A reply slower than this many bytes a second over a whole stall limit
    // fails too, so a trickle cannot hold the one worker; 0: no floor.
    int32_t lowSpeedFloor = 16;
};

}  // namespace qv
