// The voice messages' transfers: recordings go up to the voice server by a
// multipart POST to "/upload", which answers with the name it stored them
// under; received names come down by a GET of "/upload/<name>" into the
// voice cache ("res/cache/v/" of the save area). One object for the whole
// run; the HTTP client's worker hands it each finished transfer, and the
// game scene's update hands at most one result a run to the listeners:
//
//   quorvel::VoiceRequest::getInstance()->addListener(manager);
//   quorvel::VoiceRequest::getInstance()->download("abc/def.amr");   // -> res/cache/v/def.amr
//   quorvel::VoiceRequest::getInstance()->dispatchResult();          // main thread
//
// Names come from other players' chat lines and from the server's reply:
// only [A-Za-z0-9._-] segments (no "." or "..") are fetched, a download
// streams into a part file capped at kMaxDownloadBytes that takes its name
// only when whole, and a cut, refused or unwritten download is a failed
// result, so nobody waits for it. The server's address is the "Voice"
// section of system.ini. onHttpFinished runs on the worker thread and
// touches only the queues, under their lock; the rest is main-thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NHttpListener.h"

namespace qv {
class NHttpRequest;
}

namespace quorvel {

// One finished transfer, copied by value from the queue to each listener.
class VoiceRequestPack {
public:
    static constexpr uint8_t kUpload = 1, kDownload = 2;

    VoiceRequestPack() = default;
    VoiceRequestPack(uint8_t type, std::string text, bool failed = false, uint32_t upload = 0)
        : type(type), text(std::move(text)), failed(failed), upload(upload) {}
    virtual ~VoiceRequestPack() = default;

    virtual uint8_t getType() const { return type; }
    virtual void setType(uint8_t t) { type = t; }
    // Upload: the server's reply text; download: the cached file's base name.
    virtual std::string getText() const { return text; }
    virtual void setText(const std::string& t) { text = t; }
    // The transfer did not complete (cut, refused, not written, no server).
    bool isFailed() const { return failed; }
    // The number upload() gave the recording; 0 for downloads.
    uint32_t getUpload() const { return upload; }

private:
    uint8_t type = 0;
    std::string text;
    bool failed = false;
    uint32_t upload = 0;
};

class VoiceRequestListener {
public:
    virtual ~VoiceRequestListener() = default;
    virtual void onRequestResult(VoiceRequestPack pack) = 0;
};

class VoiceRequest : public qv::NHttpListener {
public:
    static constexpr uint16_t kDefaultPort = 8088;
    static constexpr int32_t kUploadStallSeconds = 40;
    static constexpr int32_t kMaxDownloadBytes = 64 * 1024;
    static constexpr const char* kPath = "/upload";
    static constexpr const char* kIniSection = "Voice";

    static VoiceRequest* getInstance();
    // The singleton when it exists; never creates it.
    static VoiceRequest* peekInstance();
    // Drops the singleton (tests); the HTTP client must hold no transfer of it.
    static void destroyInstance();
    ~VoiceRequest() override;

    // The server, as "http://host" and a port; read from system.ini's
    // "Voice" section ("address", "port") when not set.
    void setServer(const std::string& address, uint16_t port);
    const std::string& getServerAddress();
    uint16_t getServerPort();

    // Null and a listener already listed are ignored.
    void addListener(VoiceRequestListener* listener);
    // Sends one recording; the bytes are copied. Returns its number (never 0),
    // which its result carries.
    uint32_t upload(int appId, const std::string& account, const uint8_t* data, int length);
    // The upload's request as upload() queues it, less its listener and
    // number; the caller owns it.
    static qv::NHttpRequest* makeUpload(int appId, const std::string& account, const uint8_t* data, int length);
    // Fetches one name into the cache unless it is already on its way.
    void download(const std::string& name);
    // Hands the oldest result to every listener; at most one a call.
    void dispatchResult();

    void onHttpFinished(qv::NHttpResponse* response) override;
    void onHttpProgress(const std::string&, double, double) override {}

    // Waiting downloads' base names, oldest first (a copy, under the lock).
    std::vector<std::string> getPendingDownloads();
    size_t getResultCount();

    VoiceRequest(const VoiceRequest&) = delete;
    VoiceRequest& operator=(const VoiceRequest&) = delete;

private:
    VoiceRequest() = default;
    void loadServer();
    void finishDownload(qv::NHttpResponse* response);
    void takePendingUpTo(const std::string& base);

    std::vector<VoiceRequestListener*> listeners;
    std::deque<VoiceRequestPack> results;
    std::deque<std::string> pendingDownloads;
    std::mutex queueLock;
    std::string serverAddress;
    uint16_t serverPort = kDefaultPort;
    bool serverKnown = false;
    uint32_t lastUpload = 0;
};

// The voice cache's names. A name is [A-Za-z0-9._-] segments joined by "/"
// (one leading "/" allowed), none "." or ".."; its base name is the last
// segment.
bool isVoiceFileName(const std::string& name);
// The text after the last "/" (all of it without one); empty for an empty name.
std::string getVoiceFileName(const std::string& name);
// "res/cache/v/" + base name, relative to the save area; empty for a name
// that is not a voice file name or has an empty base.
std::string getVoiceCachePath(const std::string& name);
// The absolute path of the cache path in the save area, joined safely;
// empty when refused.
std::string getVoiceCacheFullPath(const std::string& name);
// The cached file's absolute path, or empty after starting its download.
std::string prepareVoiceFile(const std::string& name);
// A string member of the upload reply ("key":"value", no spaces); empty
// when the text or the key is missing.
std::string getJsonValue(const std::string& text, const std::string& key);
// The name as a URL path: every byte outside [A-Za-z0-9._~/-] as %XX.
std::string voiceUrlPath(const std::string& name);

}  // namespace quorvel
