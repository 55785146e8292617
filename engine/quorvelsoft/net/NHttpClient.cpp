#include "engine/quorvelsoft/net/NHttpClient.h"

#include <curl/curl.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGPendingWork.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/net/NHttpListener.h"
#include "engine/quorvelsoft/net/NHttpRequest.h"
#include "engine/quorvelsoft/net/NHttpResponse.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv {

namespace {

NHttpClient* s_instance = nullptr;
std::mutex s_instanceLock;
std::once_flag s_curlInit;

int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

size_t bodyShim(char* data, size_t size, size_t count, void* client) {
    return static_cast<NHttpClient*>(client)->writeBody(data, size * count);
}

size_t headerShim(char* data, size_t size, size_t count, void* client) {
    return static_cast<NHttpClient*>(client)->writeHeader(data, size * count);
}

int progressShim(void* client, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    return static_cast<NHttpClient*>(client)->progress(static_cast<int64_t>(dlTotal), static_cast<int64_t>(dlNow));
}

// Applies one form option to a MIME part. The classic form interface took
// a buffer's pointer and its length as two options, so the pointer waits in
// `pendingBuffer` for the length.
bool applyFormOption(curl_mimepart* part, int option, const char* text, void* pointer, long length,
                     const void*& pendingBuffer) {
    switch (option) {
        case NHttpRequest::kFormCopyName:
        case NHttpRequest::kFormPtrName:
            return curl_mime_name(part, text) == CURLE_OK;
        case NHttpRequest::kFormCopyContents:
        case NHttpRequest::kFormPtrContents:
            return curl_mime_data(part, text, CURL_ZERO_TERMINATED) == CURLE_OK;
        case NHttpRequest::kFormFileContent:
            return curl_mime_filedata(part, text) == CURLE_OK && curl_mime_filename(part, nullptr) == CURLE_OK;
        case NHttpRequest::kFormFile:
            return curl_mime_filedata(part, text) == CURLE_OK;
        case NHttpRequest::kFormBuffer:
        case NHttpRequest::kFormFileName:
            return curl_mime_filename(part, text) == CURLE_OK;
        case NHttpRequest::kFormContentType:
            return curl_mime_type(part, text) == CURLE_OK;
        case NHttpRequest::kFormBufferPtr:
            pendingBuffer = pointer;
            return pointer != nullptr;
        case NHttpRequest::kFormBufferLength:
            if (pendingBuffer == nullptr || length < 0) return false;
            return curl_mime_data(part, static_cast<const char*>(pendingBuffer), static_cast<size_t>(length)) ==
                   CURLE_OK;
        case NHttpRequest::kFormContentHeader:
            return curl_mime_headers(part, static_cast<curl_slist*>(pointer), 0) == CURLE_OK;
        default:
            sg2d::SGLog("NHttpClient: form option %d is not supported", option);
            return false;
    }
}

// False when a part cannot be built; the request then fails.
bool buildForm(CURL* handle, const NHttpRequest& request, curl_mime** out) {
    *out = nullptr;
    if (request.formOptions.empty()) return true;
    curl_mime* mime = curl_mime_init(handle);
    if (mime == nullptr) return false;
    *out = mime;
    for (const auto& values : request.formOptions) {
        if (values.empty() || values.size() > 15) continue;
        curl_mimepart* part = curl_mime_addpart(mime);
        if (part == nullptr) return false;
        const void* pendingBuffer = nullptr;
        for (const NHttpRequest::FormOptValue* v : values) {
            if (v == nullptr) return false;
            if (v->option == NHttpRequest::kFormArray) {
                auto* entry = static_cast<const NHttpRequest::FormArrayEntry*>(v->pointerValue);
                for (int i = 0; entry != nullptr && i < 64 && entry[i].option != NHttpRequest::kFormEnd; ++i) {
                    const char* value = entry[i].value;
                    long length = static_cast<long>(reinterpret_cast<intptr_t>(value));
                    if (!applyFormOption(part, entry[i].option, value, const_cast<char*>(value), length,
                                         pendingBuffer))
                        return false;
                }
                continue;
            }
            if (!applyFormOption(part, v->option, v->stringValue.c_str(), v->pointerValue, v->longValue,
                                 pendingBuffer))
                return false;
        }
    }
    return true;
}

}  // namespace

bool NHttpClient::splitPort(const std::string& address, std::string& url, uint16_t& port) {
    url = address;
    port = 80;
    size_t first = address.find(':');
    if (first == std::string::npos) return false;
    size_t second = address.find(':', first + 1);
    if (second == std::string::npos) return false;
    size_t slash = address.find('/', second + 1);
    std::string digits =
        address.substr(second + 1, slash == std::string::npos ? std::string::npos : slash - second - 1);
    int value = 0;
    if (digits.empty() || !qv::parseInt(digits, value) || value <= 0 || value > 65535) return false;
    url = address.substr(0, second) + (slash == std::string::npos ? std::string() : address.substr(slash));
    port = static_cast<uint16_t>(value);
    return true;
}

NHttpClient* NHttpClient::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceLock);
    if (s_instance == nullptr) {
        std::call_once(s_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        s_instance = new NHttpClient();
    }
    return s_instance;
}

NHttpClient* NHttpClient::peekInstance() {
    std::lock_guard<std::mutex> lock(s_instanceLock);
    return s_instance;
}

void NHttpClient::destroyInstance() {
    NHttpClient* client;
    {
        std::lock_guard<std::mutex> lock(s_instanceLock);
        client = s_instance;
        if (client != nullptr && client->worker.get_id() == std::this_thread::get_id()) {
            // The worker cannot wait for itself to end.
            sg2d::SGLog("NHttpClient: destroyInstance refused on the worker thread");
            return;
        }
        s_instance = nullptr;
    }
    delete client;
}

NHttpClient::NHttpClient() = default;

NHttpClient::~NHttpClient() {
    stopping.store(true);
    wakeup.release();
    // The worker still touches the client while it abandons a transfer.
    if (worker.joinable()) worker.join();
    started.store(false);
    {
        std::lock_guard<std::mutex> lock(requestsLock);
        for (NHttpRequest* r : requests) {
            delete r;
            sg2d::SGPendingWork::end();
        }
        requests.clear();
    }
    std::lock_guard<std::mutex> lock(parkedLock);
    for (NHttpResponse* r : parkedResponses) r->release();
    parkedResponses.clear();
}

size_t NHttpClient::getParkedCount() {
    std::lock_guard<std::mutex> lock(parkedLock);
    return parkedResponses.size();
}

void NHttpClient::startWorker() {
    if (started.load()) return;
    stopping.store(false);
    started.store(true);
    worker = std::thread([this] { workerLoop(); });
}

void NHttpClient::addRequest(NHttpRequest* request) {
    if (request == nullptr) return;
    startWorker();
    sg2d::SGPendingWork::begin();
    {
        std::lock_guard<std::mutex> lock(requestsLock);
        requests.push_back(request);
    }
    wakeup.release();
}

void NHttpClient::workerLoop() {
    while (true) {
        wakeup.acquire();
        if (stopping.load()) break;
        NHttpRequest* request = nullptr;
        {
            std::lock_guard<std::mutex> lock(requestsLock);
            if (!requests.empty()) {
                request = requests.front();
                requests.pop_front();
            }
        }
        if (request != nullptr) {
            perform(new NHttpResponse(request));
            // Its result is handed over: a stepped run may draw on.
            sg2d::SGPendingWork::end();
        }
    }
    sg2d::SGLogDebug("NHttpClient: ///////////////==exit http pthread==////////////////");
}

void NHttpClient::perform(NHttpResponse* response) {
    NHttpRequest* request = response->request;
    CURL* handle = curl_easy_init();
    if (handle == nullptr) {
        sg2d::SGLog("NHttpClient: no transfer handle");
        finish(response, false);
        return;
    }
    transfer = handle;
    currentResponse = response;
    lastReceived = 0;
    stallSince = 0;
    announcedSize = 0;
    wireSize = -1;
    headersEnded = false;
    downloadSpeed.store(0.0);

    char errorText[CURL_ERROR_SIZE];
    errorText[0] = 0;
    std::string range = intToString(request->resumeOffset) + "-";
    curl_mime* mime = nullptr;
    bool ok = curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText) == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
              (!request->failOnError || curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L) == CURLE_OK) &&
              (request->totalTimeout <= 0 ||
               curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(request->totalTimeout)) == CURLE_OK) &&
              curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(request->connectTimeout)) == CURLE_OK &&
              (request->stallLimit <= 0 || request->lowSpeedFloor <= 0 ||
               (curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, long(request->lowSpeedFloor)) == CURLE_OK &&
                curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(request->stallLimit)) == CURLE_OK)) &&
              curl_easy_setopt(handle, CURLOPT_URL, request->url.c_str()) == CURLE_OK &&
              // Some servers compress unasked; libcurl decodes what it asked for.
              curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip, deflate") == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, headerShim) == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_HEADERDATA, this) == CURLE_OK &&
              (request->bodyWriter != nullptr
                   ? curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, request->bodyWriter) == CURLE_OK &&
                         curl_easy_setopt(handle, CURLOPT_WRITEDATA, response) == CURLE_OK
                   : curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, bodyShim) == CURLE_OK &&
                         curl_easy_setopt(handle, CURLOPT_WRITEDATA, this) == CURLE_OK) &&
              curl_easy_setopt(handle, CURLOPT_PORT, long(request->port)) == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progressShim) == CURLE_OK &&
              curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this) == CURLE_OK;
    if (ok) {
        switch (request->method) {
            case 0:
            case 1:
                ok = (request->method != 0 || curl_easy_setopt(handle, CURLOPT_NOBODY, 1L) == CURLE_OK) &&
                     curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                     curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L) == CURLE_OK &&
                     (request->resumeOffset == 0 ||
                      curl_easy_setopt(handle, CURLOPT_RANGE, range.c_str()) == CURLE_OK);
                break;
            case 2:
                // An empty body is still given, so libcurl never reads one
                // from standard input.
                ok = curl_easy_setopt(handle, CURLOPT_POST, 1L) == CURLE_OK &&
                     curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, long(request->postData.size())) == CURLE_OK &&
                     curl_easy_setopt(handle, CURLOPT_POSTFIELDS,
                                      request->postData.empty() ? ""
                                                                : reinterpret_cast<const char*>(
                                                                      request->postData.data())) == CURLE_OK &&
                     buildForm(handle, *request, &mime) &&
                     (mime == nullptr || curl_easy_setopt(handle, CURLOPT_MIMEPOST, mime) == CURLE_OK);
                break;
            default:
                break;
        }
    }
    CURLcode result = CURLE_FAILED_INIT;
    if (ok) {
        sg2d::SGLogDebug("NHttpClient: Http request: %s", request->url.c_str());
        result = curl_easy_perform(handle);
        // A stall said so itself when it aborted the transfer.
        if (result != CURLE_OK && result != CURLE_ABORTED_BY_CALLBACK && !stopping.load())
            sg2d::SGLogWarning("NHttpClient: %s port %u: transfer failed: %s", request->url.c_str(),
                               unsigned(request->port), errorText[0] ? errorText : curl_easy_strerror(result));
        if (result == CURLE_OK && !headersEnded) {
            sg2d::SGLogWarning("NHttpClient: %s port %u: the reply ended inside its headers", request->url.c_str(),
                               unsigned(request->port));
            result = CURLE_PARTIAL_FILE;
        }
    } else {
        sg2d::SGLog("NHttpClient: a transfer option was refused");
    }
    response->connectFailed = result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
                              result == CURLE_COULDNT_RESOLVE_PROXY;
    long code = 0;
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code != 0)
        response->responseCode = static_cast<int32_t>(code);
    // The size the final reply announced: after a redirect the progress
    // callback first saw the redirect reply's own length.
    curl_off_t length = -1;
    if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
        announcedSize = static_cast<int64_t>(length);
    else if (result == CURLE_OK)
        announcedSize = 0;
    curl_off_t wire = -1;
    if (curl_easy_getinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &wire) == CURLE_OK) wireSize = static_cast<int64_t>(wire);
    curl_easy_cleanup(handle);
    curl_mime_free(mime);
    transfer = nullptr;
    finish(response, ok && result == CURLE_OK);
    currentResponse = nullptr;
}

void NHttpClient::finish(NHttpResponse* response, bool transferOk) {
    NHttpRequest* request = response->request;
    if (request->file != nullptr) {
        // Bytes still buffered can fail to reach a full disk at the close.
        if (!FileControl::flushAndClose(request->file) && response->fileError == 0) {
            response->fileError = errno != 0 ? errno : EIO;
            sg2d::SGLogError("NHttpClient: %s could not be written: %s", request->localName.c_str(),
                             std::strerror(response->fileError));
        }
        request->file = nullptr;
    }
    // An encoded reply announces its encoded length and delivers more (or
    // fewer) decoded bytes: its length is checked against the wire bytes.
    const bool decoded = wireSize >= 0 && wireSize != response->receivedSize;
    const int64_t checked = decoded ? wireSize : response->receivedSize;
    response->totalSize =
        static_cast<int32_t>(request->resumeOffset + (decoded ? response->receivedSize : announcedSize));
    bool codeOk = response->responseCode == 200 || response->responseCode == 206;
    // A header-only request announces a size but delivers no body, and a
    // user's own body writer keeps its own count.
    bool sizeOk = request->method == 0 || request->bodyWriter != nullptr || announcedSize <= 0 ||
                  checked == announcedSize;
    response->done = transferOk && codeOk && sizeOk && !response->bodyOverflow && response->fileError == 0;
    if (transferOk && codeOk && !sizeOk)
        sg2d::SGLog("NHttpClient: %d bytes received of %lld announced", response->receivedSize,
                    static_cast<long long>(announcedSize));
    announcedSize = 0;
    wireSize = -1;
    lastReceived = 0;
    stallSince = 0;
    NHttpListener* listener = request->listener;
    if (stopping.load()) {
        response->release();
    } else if (listener != nullptr) {
        listener->onHttpFinished(response);
        response->release();
    } else {
        std::lock_guard<std::mutex> lock(parkedLock);
        parkedResponses.push_back(response);
    }
}

size_t NHttpClient::writeBody(const char* data, size_t length) {
    if (stopping.load()) return length + 1;
    NHttpResponse* response = currentResponse;
    if (response == nullptr) return length + 1;
    response->receivedSize += static_cast<int32_t>(length);
    long code = 0;
    if (curl_easy_getinfo(static_cast<CURL*>(transfer), CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code != 0)
        response->responseCode = static_cast<int32_t>(code);
    if (length == 0) return 0;
    NHttpRequest* request = response->request;
    if (request->file != nullptr && (code == 200 || code == 206)) {
        if (std::fwrite(data, 1, length, request->file) != length || std::fflush(request->file) != 0) {
            response->fileError = errno != 0 ? errno : EIO;
            sg2d::SGLogError("NHttpClient: writing %s failed: %s", request->localName.c_str(),
                             std::strerror(response->fileError));
            return 0;
        }
        return length;
    }
    if (response->body.size() + length > NHttpResponse::kMaxMemoryBody) {
        // A cut body would look whole to its reader: fail the transfer instead.
        response->bodyOverflow = true;
        sg2d::SGLog("NHttpClient: reply body passes %zu bytes", NHttpResponse::kMaxMemoryBody);
        return 0;
    }
    response->body.insert(response->body.end(), data, data + length);
    return length;
}

size_t NHttpClient::writeHeader(const char* data, size_t length) {
    if (stopping.load()) return length + 1;
    NHttpResponse* response = currentResponse;
    if (response == nullptr) return length + 1;
    response->headerSize += static_cast<int32_t>(length);
    // Each reply (a redirect's, an interim 100's, the final one) starts with
    // its status line and ends with an empty line.
    if (length >= 5 && std::memcmp(data, "HTTP/", 5) == 0)
        headersEnded = false;
    else if ((length == 2 && data[0] == '\r' && data[1] == '\n') || (length == 1 && data[0] == '\n'))
        headersEnded = true;
    if (response->headerSize >= 20 && response->responseCode == -1) {
        long code = 0;
        if (curl_easy_getinfo(static_cast<CURL*>(transfer), CURLINFO_RESPONSE_CODE, &code) == CURLE_OK &&
            code != 0)
            response->responseCode = static_cast<int32_t>(code);
    }
    if (response->request->wantHeader && response->header.size() < NHttpResponse::kMaxHeader)
        response->header.insert(response->header.end(), data, data + length);
    return length;
}

int NHttpClient::progress(int64_t total, int64_t received) {
    if (stopping.load()) return 1;
    NHttpResponse* response = currentResponse;
    if (response == nullptr) return 1;
    if (announcedSize == 0 && total > 0) announcedSize = total;
    uint32_t now = static_cast<uint32_t>(received);
    if (now == lastReceived) {
        int64_t t = nowSeconds();
        if (stallSince == 0) {
            stallSince = t;
        } else if (response->request->stallLimit > 0 && t - stallSince >= response->request->stallLimit) {
            sg2d::SGLogWarning("NHttpClient: %s port %u: no data for %d seconds, transfer aborted",
                               response->request->url.c_str(), unsigned(response->request->port),
                               response->request->stallLimit);
            return 1;
        }
    } else {
        stallSince = 0;
    }
    lastReceived = now;
    curl_off_t speed = 0;
    if (curl_easy_getinfo(static_cast<CURL*>(transfer), CURLINFO_SPEED_DOWNLOAD_T, &speed) == CURLE_OK)
        downloadSpeed.store(static_cast<double>(speed));
    if (response->request->listener != nullptr)
        response->request->listener->onHttpProgress(response->request->url, static_cast<double>(total),
                                                    static_cast<double>(received));
    return 0;
}

}  // namespace qv
