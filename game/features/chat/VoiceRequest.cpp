/*
 * Moves voice files to and from the voice server and reports each outcome as a result pack. upload
 * and download build a request and hand it to the HTTP client, which comes back through
 * onHttpFinished; the pack then waits in a queue until dispatchResult gives it to the listeners,
 * one pack per call. queueLock guards the results and the names of downloads still under way, as
 * both are touched from the client's side and the game's. Names are checked before they become a
 * cache path or part of a URL, and the cache keeps files by base name alone.
 */
#include "game/features/chat/VoiceRequest.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/net/NHttpRequest.h"
#include "engine/quorvelsoft/net/NHttpResponse.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/ServerAddressConfig.h"
#include "game/ui/Notices.h"

namespace quorvel {

namespace {

constexpr const char* kCacheFolder = "res/cache/v/";
constexpr const char* kPartSuffix = ".part";
constexpr const char* kSystemIni = "res://system.ini";
constexpr const char* kDefaultAddress = "http://127.0.0.1";
constexpr int32_t kUploadTag = VoiceRequestPack::kUpload, kDownloadTag = VoiceRequestPack::kDownload;
constexpr size_t kMaxNameLength = 255;

VoiceRequest* s_instance = nullptr;

// The upload's request keeps its own copy of the recording, which the form
// part points at until the client has sent it and deleted the request.
class VoiceUploadRequest : public qv::NHttpRequest {
public:
    std::vector<uint8_t> bytes;
    // Returned by upload and repeated in the result pack, so overlapping uploads can be told
    // apart.
    uint32_t number = 0;
};

// A download's request streams its body into a part file of its own, up
// to the cap; the client's cut and status checks still apply.
class VoiceDownloadRequest : public qv::NHttpRequest {
public:
    ~VoiceDownloadRequest() override { closePart(); }
    // The result matters because buffered bytes may fail to reach the disk only at the close. Once
    // closed, a further call answers true, which lets the destructor call it again.
    bool closePart() {
        if (part == nullptr) return true;
        const bool ok = qv::FileControl::flushAndClose(part);
        part = nullptr;
        return ok;
    }
    std::string base;
    std::string partPath;
    std::string finalPath;
    FILE* part = nullptr;
    size_t written = 0;
    // Also set when the part file could never be opened.
    bool unwritten = false;
    bool tooLong = false;
};

// The worker's body writer of a download (libcurl's shape).
size_t writePart(char* data, size_t size, size_t count, void* response) {
    auto* r = static_cast<qv::NHttpResponse*>(response);
    auto* request = r != nullptr ? dynamic_cast<VoiceDownloadRequest*>(r->request) : nullptr;
    // Returning fewer bytes than were offered makes libcurl abort the transfer, which is how every
    // failure here ends the download.
    if (request == nullptr) return 0;
    const size_t n = size * count;
    // Checked before writing, so the part file never grows past the cap.
    if (request->written + n > size_t(VoiceRequest::kMaxDownloadBytes)) {
        request->tooLong = true;
        return 0;
    }
    if (request->part == nullptr || std::fwrite(data, 1, n, request->part) != n) {
        request->unwritten = true;
        return 0;
    }
    request->written += n;
    return n;
}

bool nameByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

std::string cacheDirectory() {
    std::string dir;
    qv::FileControl::getSavePath(dir, kCacheFolder);
    return dir;
}

bool makeDirectories(const std::string& path) {
    // Creates each parent in turn: "/a/b" makes "/a", then "/a/b". Starting at 1 skips the empty
    // piece before a leading slash.
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/') continue;
        const std::string part = path.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // An existing plain file also answers EEXIST above, so the end result has to be confirmed as a
    // directory.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

qv::NHttpRequest::FormOptValue* text(int16_t option, const std::string& value) {
    return new qv::NHttpRequest::FormOptValue(option, value);
}

void addTextPart(qv::NHttpRequest* request, const char* name, const std::string& contents) {
    request->addFormOption({text(qv::NHttpRequest::kFormCopyName, name),
                            text(qv::NHttpRequest::kFormCopyContents, contents)});
}

}  // namespace

// --- names ------------------------------------------------------------------

bool isVoiceFileName(const std::string& name) {
    // Accepts folders and one leading slash: "/a/b.amr" passes, while "a//b.amr", "../b.amr" and a
    // lone "/" are refused. "a/" passes as well, but its base name is empty, so callers test for
    // that separately.
    if (name.empty() || name.size() > kMaxNameLength) return false;
    size_t start = name[0] == '/' ? 1 : 0;
    if (start == name.size()) return false;
    // The bound includes the size itself so that a name ending in a slash still has its empty last
    // segment looked at.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        const bool last = end == std::string::npos;
        if (last) end = name.size();
        const std::string segment = name.substr(start, end - start);
        // Only the last segment may be empty (a name ending in "/" has no base).
        if (segment.empty() && !last) return false;
        // Both consist of allowed characters, so they need a test of their own to keep a name from
        // climbing out of its folder.
        if (segment == "." || segment == "..") return false;
        if (!std::all_of(segment.begin(), segment.end(), nameByte)) return false;
        if (last) break;
        start = end + 1;
    }
    return true;
}

std::string getVoiceFileName(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string getVoiceCachePath(const std::string& name) {
    if (!isVoiceFileName(name)) return std::string();
    // Folders are dropped: "a/x.amr" and "b/x.amr" share one place in the cache.
    const std::string base = getVoiceFileName(name);
    return base.empty() ? std::string() : std::string(kCacheFolder) + base;
}

std::string getVoiceCacheFullPath(const std::string& name) {
    const std::string base = isVoiceFileName(name) ? getVoiceFileName(name) : std::string();
    std::string out;
    if (base.empty() || !qv::safeJoinPath(cacheDirectory(), base, out)) return std::string();
    return out;
}

std::string prepareVoiceFile(const std::string& name) {
    // Gives the path of a cached file at once. Otherwise it starts the download and returns empty,
    // and the caller learns of the file from the download's result pack. Asking again meanwhile is
    // harmless, because download ignores a name already under way.
    const std::string relative = getVoiceCachePath(name);
    if (relative.empty()) return std::string();
    std::string found;
    qv::FileControl::resolvePath(found, relative.c_str());
    if (!found.empty()) return found;
    VoiceRequest::getInstance()->download(name);
    return std::string();
}

std::string getJsonValue(const std::string& text, const std::string& key) {
    // A plain text search, not a parser: it finds the key's first occurrence, then the next colon,
    // skips that and the opening quote, and reads up to the closing quote. In {"file":"a.amr"} the
    // key is at 2, the colon at 7 and the value starts at 9. The quote must directly follow the
    // colon.
    if (text.empty() || key.empty()) return std::string();
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    const size_t colon = text.find(':', at);
    // Keeps the start within the text, as substr throws when it lies beyond the end.
    if (colon == std::string::npos || colon + 2 > text.size()) return std::string();
    const size_t from = colon + 2;
    const size_t quote = text.find('"', from);
    return text.substr(from, quote == std::string::npos ? std::string::npos : quote - from);
}

std::string voiceUrlPath(const std::string& name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that a byte above 127 gives table indexes from 0 to 15: 0xE4 becomes "%E4".
    // Slashes stay as they are because they separate the path's folders.
    for (unsigned char c : name) {
        if (nameByte(char(c)) || c == '~' || c == '/') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// --- the transfer layer ----------------------------------------------------

VoiceRequest* VoiceRequest::getInstance() {
    if (s_instance == nullptr) s_instance = new VoiceRequest();
    return s_instance;
}

VoiceRequest* VoiceRequest::peekInstance() { return s_instance; }

void VoiceRequest::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

VoiceRequest::~VoiceRequest() {
    if (s_instance == this) s_instance = nullptr;
}

void VoiceRequest::setServer(const std::string& address, uint16_t port) {
    serverAddress = address;
    serverPort = port;
    // Marks the address as settled, so loadServer will not replace it from the ini file.
    serverKnown = true;
}

void VoiceRequest::loadServer() {
    if (serverKnown) return;
    // Set before the file is read, so a missing file is not tried again on every call; the
    // defaults below then stay in force.
    serverKnown = true;
    serverAddress = kDefaultAddress;
    serverPort = uint16_t(ServerAddressConfig::builtInPort(kDefaultPort));
    qv::IniSimpleToolA ini;
    if (ini.loadFile(kSystemIni) != 0) {
        sg2d::SGLogWarning("VoiceRequest: no system.ini, the voice server is %s", serverAddress.c_str());
        return;
    }
    if (const char* address = ini.GetValue(kIniSection, "address", nullptr)) serverAddress = address;
    int port = 0;
    // A port that is missing, unreadable or not above zero leaves the built-in one in place.
    if (ServerAddressConfig::parsePort(ini.GetValue(kIniSection, "port", ""), port) && port > 0) serverPort = uint16_t(port);
    while (!serverAddress.empty() && serverAddress.back() == '/') serverAddress.pop_back();
}

const std::string& VoiceRequest::getServerAddress() {
    loadServer();
    return serverAddress;
}

uint16_t VoiceRequest::getServerPort() {
    loadServer();
    return serverPort;
}

void VoiceRequest::addListener(VoiceRequestListener* listener) {
    // A listener registered twice would otherwise be told of each result twice.
    if (listener == nullptr || std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return;
    listeners.push_back(listener);
}

qv::NHttpRequest* VoiceRequest::makeUpload(int appId, const std::string& account, const uint8_t* data,
                                           int length) {
    auto* request = new VoiceUploadRequest();
    // The copy has to be complete before the form part below takes its pointer and length;
    // changing bytes afterwards could move the buffer away from under it. Null or empty data
    // leaves a length of 0.
    if (data != nullptr && length > 0) request->bytes.assign(data, data + length);
    VoiceRequest* self = getInstance();
    request->url = self->getServerAddress() + kPath;
    request->port = self->getServerPort();
    request->method = 2;
    request->userTag = kUploadTag;
    request->failOnError = true;
    request->stallLimit = kUploadStallSeconds;
    addTextPart(request, "appid", qv::formatPlaceholders("{0%d}", appId));
    addTextPart(request, "account", account);
    addTextPart(request, "type", "1");
    // Built apart from the others because its value is a number, which goes in longValue rather
    // than in the text.
    auto* size = new qv::NHttpRequest::FormOptValue(qv::NHttpRequest::kFormBufferLength, std::string());
    size->longValue = int32_t(request->bytes.size());
    request->addFormOption({text(qv::NHttpRequest::kFormCopyName, "userfile"),
                            text(qv::NHttpRequest::kFormBuffer, "1.spx"),
                            new qv::NHttpRequest::FormOptValue(qv::NHttpRequest::kFormBufferPtr,
                                                               static_cast<void*>(request->bytes.data())),
                            size});
    return request;
}

uint32_t VoiceRequest::upload(int appId, const std::string& account, const uint8_t* data, int length) {
    auto* request = static_cast<VoiceUploadRequest*>(makeUpload(appId, account, data, length));
    request->number = ++lastUpload;
    // 0 stands for a result without an upload, so a counter that wraps round to 0 moves on to 1.
    if (request->number == 0) request->number = ++lastUpload;
    request->listener = this;
    // Copied first, because the client deletes the request once it has been handed over and sent.
    const uint32_t number = request->number;
    // The account stays out of the log.
    sg2d::SGLogDebug("VoiceRequest: upload %u, %zu bytes", unsigned(number), request->bytes.size());
    qv::NHttpClient::getInstance()->addRequest(request);
    notice::startWaiting(nullptr, kUploadStallSeconds, -1);
    return number;
}

void VoiceRequest::download(const std::string& name) {
    if (!isVoiceFileName(name)) {
        if (!name.empty()) sg2d::SGLogWarning("VoiceRequest: a voice file name was refused");
        return;
    }
    const std::string base = getVoiceFileName(name);
    if (base.empty()) return;
    std::string finalPath;
    // Every refusal comes before the name is listed as pending, so none of them leaves an entry
    // behind that would block later downloads.
    if (!qv::safeJoinPath(cacheDirectory(), base, finalPath)) return;
    {
        std::lock_guard<std::mutex> lock(queueLock);
        // The test and the insertion share one lock, so the same file is not queued twice. That
        // also keeps two transfers from writing to one part file.
        if (std::find(pendingDownloads.begin(), pendingDownloads.end(), base) != pendingDownloads.end()) return;
        pendingDownloads.push_back(base);
    }
    auto* request = new VoiceDownloadRequest();
    request->base = base;
    request->finalPath = finalPath;
    request->partPath = finalPath + kPartSuffix;
    request->url = getServerAddress() + kPath + (name[0] == '/' ? "" : "/") + voiceUrlPath(name);
    request->port = getServerPort();
    request->method = 1;
    request->userTag = kDownloadTag;
    request->failOnError = true;
    request->localName = getVoiceCachePath(name);
    request->listener = this;
    request->bodyWriter = &writePart;
    // The bytes stream into a part file that takes the name only when whole.
    if (makeDirectories(cacheDirectory().substr(0, cacheDirectory().size() - 1))) {
        // Opening for writing empties whatever an earlier attempt left in the part file.
        request->part = std::fopen(request->partPath.c_str(), "wb");
    }
    // The request is still sent. Its first bytes make writePart abort, and finishDownload then
    // reports the failure and clears the pending name; returning here would leave the name pending
    // and the listeners waiting.
    if (request->part == nullptr) {
        sg2d::SGLogWarning("VoiceRequest: the voice cache cannot be written");
    }
    qv::NHttpClient::getInstance()->addRequest(request);
}

// The caller must hold queueLock. If a, b and c are pending and b has ended, only c remains.
void VoiceRequest::takePendingUpTo(const std::string& base) {
    // Transfers end in the order they were queued: names ahead of this one
    // have ended too.
    auto it = std::find(pendingDownloads.begin(), pendingDownloads.end(), base);
    // The name may already have been removed along with a later one.
    if (it == pendingDownloads.end()) return;
    pendingDownloads.erase(pendingDownloads.begin(), it + 1);
}

void VoiceRequest::finishDownload(qv::NHttpResponse* response) {
    auto* request = dynamic_cast<VoiceDownloadRequest*>(response->request);
    if (request == nullptr) return;
    // Closed before the file is measured and renamed, so that buffered bytes are on their way to
    // disk and a failed flush counts against the download.
    const bool closed = request->closePart();
    if (request->tooLong) sg2d::SGLogWarning("VoiceRequest: a voice file passes %d bytes", int(kMaxDownloadBytes));
    // An answer with an empty body counts as a failure too, so no empty file enters the cache.
    const bool whole = response->done && closed && !request->unwritten && !request->tooLong && request->written > 0;
    bool kept = false;
    if (whole) {
        struct stat st;
        // The rename runs only if the size test passes. It puts the complete file in place in one
        // step, so prepareVoiceFile cannot find a half-written one under the final name.
        kept = ::stat(request->partPath.c_str(), &st) == 0 && st.st_size > 0 &&
               std::rename(request->partPath.c_str(), request->finalPath.c_str()) == 0;
    }
    if (!kept) {
        std::remove(request->partPath.c_str());
        sg2d::SGLogWarning("VoiceRequest: the download of %s failed (status %d)", request->base.c_str(),
                           int(response->responseCode));
    }
    // Locked only after the file work, to keep the game's side from waiting on the disk. The
    // pending name goes and the result arrives under the same lock, so no one sees one without the
    // other.
    std::lock_guard<std::mutex> lock(queueLock);
    takePendingUpTo(request->base);
    results.emplace_back(VoiceRequestPack::kDownload, request->base, !kept);
}

void VoiceRequest::onHttpFinished(qv::NHttpResponse* response) {
    if (response == nullptr || response->request == nullptr) return;
    const int32_t tag = response->request->userTag;
    if (tag == kDownloadTag) {
        finishDownload(response);
        return;
    }
    std::string reply;
    if (response->done) {
        const auto& body = response->body;
        // The reply ends at the first zero byte, if there is one: "ok", a zero and more bytes give
        // "ok".
        const auto end = std::find(body.begin(), body.end(), uint8_t(0));
        reply.assign(body.begin(), end);
    }
    auto* upload = dynamic_cast<VoiceUploadRequest*>(response->request);
    std::lock_guard<std::mutex> lock(queueLock);
    // A failed upload still produces a pack, with an empty reply and its number, so the recording
    // behind it can be settled.
    results.emplace_back(uint8_t(tag), reply, !response->done, upload != nullptr ? upload->number : 0);
}

void VoiceRequest::dispatchResult() {
    VoiceRequestPack pack;
    {
        // The lock is released before the listeners are told. A listener may start a download,
        // which takes the same lock, and holding it here would block the thread on itself.
        std::lock_guard<std::mutex> lock(queueLock);
        if (results.empty()) return;
        pack = results.front();
        results.pop_front();
    }
    // A listener may register another while it is told.
    const std::vector<VoiceRequestListener*> now = listeners;
    for (VoiceRequestListener* l : now) l->onRequestResult(pack);
}

std::vector<std::string> VoiceRequest::getPendingDownloads() {
    // Returns a copy, as the queue may change as soon as the lock is gone.
    std::lock_guard<std::mutex> lock(queueLock);
    return std::vector<std::string>(pendingDownloads.begin(), pendingDownloads.end());
}

size_t VoiceRequest::getResultCount() {
    std::lock_guard<std::mutex> lock(queueLock);
    return results.size();
}

}  // namespace quorvel
