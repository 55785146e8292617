/*
 * Runs the resource update at startup: it fetches the version list, downloads the archives it
 * names, unpacks them and mounts the packs. The owner drives it by calling pollStartupResult,
 * update and setDownLoadEvent, while HTTP replies and the unpack task move the same state forward
 * from their side. The pack list and the cursor into it are shared by all stages, so the list may
 * be rebuilt only while no unpack is running. The static helpers for the service address and for
 * queueing and finishing archives also serve DLPartResources.
 */
#include "game/features/update/DownLoadResources.h"

#include <openssl/evp.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/io/UnzipArchive.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/net/NHttpRequest.h"
#include "engine/quorvelsoft/net/NHttpResponse.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/thread/TaskManager.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/MyTexture2DManager.h"
#include "game/core/PublicConst.h"
#include "game/net/ServerAddressConfig.h"
#include "game/ui/TextTable.h"
#include "game/features/update/FreeSpaceInfo.h"
#include "game/features/update/PackList.h"
#include "game/core/ResourceData.h"
#include "game/features/update/UpdateScreens.h"

namespace quorvel {

namespace {

// Set by the constructor and cleared by the destructor; getInstance only reads it.
DownLoadResources* s_instance = nullptr;
std::string s_versionBaseUrl;
// When on, a version list must also pass PackList::isComplete before it is accepted.
bool s_resourceCheck = false;
// The wait before the first retry of the version file; each further failure doubles it.
int s_retryDelayMs = 1000;
// Guards message, which is written at each event and may be read from another thread.
std::mutex s_messageLock;

// Tells the listener that the archive failed its digest, as opposed to the 1 reported when it does
// not open.
constexpr int kDigestMismatch = -100;

// The steady clock keeps retry times right when the player changes the device's clock.
int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void DownLoadResources::setVersionBaseUrl(const std::string& url) { s_versionBaseUrl = url; }
void DownLoadResources::setResourceCheck(bool on) { s_resourceCheck = on; }
void DownLoadResources::setRetryDelayMs(int ms) { s_retryDelayMs = ms < 0 ? 0 : ms; }

// The constructor stores itself in s_instance, so the result of new is not needed here. With any
// create value other than 1 the call returns null while no instance exists.
DownLoadResources* DownLoadResources::getInstance(int create) {
    if (s_instance == nullptr && create == 1) new DownLoadResources();
    return s_instance;
}

DownLoadResources::DownLoadResources() {
    sg2d::SGLogDebug("DownLoadResources: init a");
    updateDir = ::getUpdateDirectory();
    // The root kind is a global setting: "res" is removed under kind 0, and kind 2 is in force for
    // the calls that follow.
    qv::FileControl::setRootKind(0);
    qv::FileControl::removeDirectory("res");
    qv::FileControl::setRootKind(2);
    qv::FileControl::createDirectories(std::string(PackList::kRoot) + updateDir);
    qv::FileControl::setSkipBackup(PackList::kRoot);
    sg2d::SGLogDebug("DownLoadResources: init b");
    DownLoadResources::readServiceAddress(baseUrl, port);
    sg2d::SGLogDebug("DownLoadResources: download add: %s", baseUrl.c_str());
    sg2d::SGLogDebug("DownLoadResources: var Create Download !");
    s_instance = this;
    sg2d::SGLogDebug("DownLoadResources: init f");
    // The state must be set before the request goes out, because onHttpFinished chooses how to
    // treat a reply by the current state.
    setDownLoadEvent(DownloadState::kVersionRequested);
    requestVersionFile(0);
    sg2d::SGLogDebug("DownLoadResources: init g");
}

DownLoadResources::~DownLoadResources() {
    // The unpack task holds this object: let it end first.
    waitForUnpack();
    sg2d::SGLogDebug("DownLoadResources: var release download");
    // A later object may have taken the pointer over; then it must stay.
    if (s_instance == this) s_instance = nullptr;
    qv::NHttpClient::destroyInstance();
}

void DownLoadResources::httpConnectInterrupt() { sg2d::SGLogWarning("DownLoadResources: httpConnectInterrupt error"); }

void DownLoadResources::requestVersionFile(int byUser) {
    // Without an address of its own, the version file comes from the same server as the archives.
    if (s_versionBaseUrl.empty()) s_versionBaseUrl = baseUrl;
    if (byUser != 0) {
        // The player's retry starts the count of attempts afresh.
        versionFailures.store(0);
        retryAtMs.store(0);
        listUnusable.store(false);
        startedOnInstalled.store(false);
        fileError.store(0);
    }
    std::string target;
    qv::FileControl::getSavePath(target, "res/update_version.txt.part");
    qv::FileControl::createParentDirectories("res/update_version.txt.part");
    auto* request = new qv::NHttpRequest();
    request->setUrl(s_versionBaseUrl + updateDir + "update_version.txt");
    request->method = 1;
    request->failOnError = true;
    // Written beside the local copy so a broken transfer leaves the last good one.
    request->file = std::fopen(target.c_str(), "wb");
    if (request->file == nullptr) {
        // A value of 0 means no error to pollStartupResult, so EIO stands in when errno was not
        // set.
        fileError.store(errno != 0 ? errno : EIO);
        sg2d::SGLogError("DownLoadResources: %s cannot be written: %s", target.c_str(), std::strerror(fileError.load()));
    }
    request->localName = "res/update_version.txt.part";
    request->stallLimit = 20;
    request->connectTimeout = 20;
    request->listener = this;
    qv::NHttpClient::getInstance()->addRequest(request);
}

// Records the new state and its text, then starts the work that belongs to it. States without a
// case, such as kUnpackPending, wait for the owner's next event.
void DownLoadResources::setDownLoadEvent(DownloadState event) {
    sg2d::SGLogDebug("DownLoadResources: var setDownLoadEvent var = %d", int(event));
    state.store(event);
    {
        std::lock_guard<std::mutex> lock(s_messageLock);
        // Each state's status text is entry state + 3 of the download texts.
        message = event == DownloadState::kIdle ? std::string() : TextTable::getString(9, int(event) + 3);
    }
    // The lock is already released here. downloadNext may call setDownLoadEvent again on this
    // thread, and a std::mutex cannot be locked twice by the same thread.
    switch (event) {
        case DownloadState::kUnpacking: startUnzip(); break;
        case DownloadState::kDownloading: downloadNext(); break;
        case DownloadState::kMounting: mountPending.store(true); break;  // the owner mounts at its next call
        default: break;
    }
}

std::string DownLoadResources::getMessage() {
    std::lock_guard<std::mutex> lock(s_messageLock);
    return message;
}

// Meant to be called repeatedly. It returns -1 while there is nothing to decide, -2 when startup
// cannot go on, 4 when packs must be fetched or unpacked first, and 1 once everything is mounted.
int DownLoadResources::pollStartupResult() {
    switch (state.load()) {
        case DownloadState::kVersionRequested:
            if (versionFileArrived.load()) {
                // The HTTP callback only sets the flag; the list is parsed here, on the caller's
                // side. On success the state becomes kPackListReady, so the next call takes the
                // other branch.
                parseVersionFile();
                if (s_resourceCheck) return versionFileComplete.load() ? -1 : -2;
                return -1;
            }
            // A disk that cannot take the list is said at once: waiting cannot mend it.
            if (fileError.load() != 0) return -2;
            if (listUnusable.load()) return startOnInstalled() ? -1 : -2;
            if (versionFailures.load() > kMaxVersionRetries) return -2;
            // Zero means that no retry is scheduled. The time is cleared before the request, so
            // later polls do not send it again.
            if (retryAtMs.load() != 0 && nowMs() >= retryAtMs.load()) {
                retryAtMs.store(0);
                requestVersionFile(0);
            }
            return -1;
        case DownloadState::kPackListReady:
            if (needsWork.load()) return 4;
            mountAll();
            return 1;
        default:
            return -1;
    }
}

// The fallback when the server's list is unusable: it starts on the last good list, but only if
// every pack that list requires is already there.
bool DownLoadResources::startOnInstalled() {
    std::vector<std::string> lines;
    qv::loadFileLines("save://res/update_version.txt", lines);
    if (s_resourceCheck && !PackList::isComplete(lines)) return false;
    std::vector<PackRecord> kept;
    PackList::parseLines(lines, updateDir, s_resourceCheck, kept);
    if (kept.empty()) return false;
    // initSizes works on packs, so the kept list has to be in place before needsWork can be read.
    packs = std::move(kept);
    initSizes();
    if (needsWork.load()) {
        // Something the kept list names is missing: nothing whole to start on.
        packs.clear();
        initSizes();
        return false;
    }
    // Nothing is cleaned: an unreadable list says nothing about what is stale.
    sg2d::SGLogWarning("DownLoadResources: the version file could not be read, starting on the installed packs");
    startedOnInstalled.store(true);
    cursor.store(0);
    setDownLoadEvent(DownloadState::kPackListReady);
    return true;
}

void DownLoadResources::update() {
    if (mountPending.exchange(false)) mountAll();
}

// Reads the saved list anew at each call and keeps the answer for pollStartupResult.
bool DownLoadResources::isVersionFileComplete() {
    std::vector<std::string> lines;
    qv::loadFileLines("save://res/update_version.txt", lines);
    const bool complete = PackList::isComplete(lines);
    versionFileComplete.store(complete);
    return complete;
}

// The answer depends on the fullResources flag, so the same part can be optional at one time and
// required at another.
bool DownLoadResources::isOptionalPart(const std::string& part) const {
    return PackList::isOptionalPart(part, ResourceData::getInstance()->fullResources.load());
}

bool DownLoadResources::checkFile(const std::string& name, int32_t expected) {
    return PackList::checkFile(name, expected, currentBytes);
}

// Derives the byte totals and needsWork from packs. It must run again after each change to the
// list, or progress and the startup decision would rest on the old one.
void DownLoadResources::initSizes() {
    const PackList::Sizes sizes =
        PackList::initSizes(packs, ResourceData::getInstance()->fullResources.load(), false, currentBytes);
    completedBytes.store(sizes.completedBytes);
    needsWork.store(sizes.needsWork);
    totalBytes.store(sizes.totalBytes);
}

void DownLoadResources::cleanUnlisted() { PackList::cleanUnlisted(updateDir, packs); }

void DownLoadResources::cleanPartDirectory(const std::string& part) {
    PackList::cleanPartDirectory(updateDir, part, packs, false);
}

void DownLoadResources::parseVersionFile() {
    // A retry tapped right after a failed unpack: the unpack task may still
    // be on its way out, and it reads the list this rebuilds.
    waitForUnpack();
    // versionFileComplete stays false here, and pollStartupResult turns that into -2.
    if (s_resourceCheck && !isVersionFileComplete()) {
        versionFileArrived.store(false);
        return;
    }
    qv::FileControl::createDirectories(std::string(PackList::kRoot) + updateDir);
    std::vector<std::string> lines;
    qv::loadFileLines("save://res/update_version.txt", lines);
    // Parsed into a separate list, so packs keeps its content when nothing usable comes out.
    std::vector<PackRecord> next;
    const bool whole = PackList::parseLines(lines, updateDir, s_resourceCheck, next);
    if (next.empty()) {
        // Nothing to mount would show a blank login: an error with its retry.
        sg2d::SGLogError("DownLoadResources: the version file names no usable pack");
        versionFileArrived.store(false);
        listUnusable.store(true);
        return;
    }
    packs = std::move(next);
    if (whole) {
        cleanUnlisted();
    } else {
        sg2d::SGLogWarning("DownLoadResources: the version file gave no complete list, nothing is cleaned");
    }
    // The sizes come before the state change, so needsWork already fits the new list when
    // pollStartupResult sees kPackListReady.
    initSizes();
    cursor.store(0);
    setDownLoadEvent(DownloadState::kPackListReady);
}

void DownLoadResources::startDownload() { setDownLoadEvent(DownloadState::kDownloading); }

// Moves the cursor past each pack that is optional, already unpacked or already fetched, and stops
// at the first one to download. With packs 0 and 1 present and 2 missing, the cursor rests on 2
// while its archive is on the way, and onHttpFinished carries on from there.
void DownLoadResources::downloadNext() {
    for (;;) {
        sg2d::SGLogDebug("DownLoadResources: start downloading");
        size_t at = cursor.load();
        if (at >= packs.size()) {
            setDownLoadEvent(DownloadState::kUnpackPending);
            return;
        }
        const PackRecord& r = packs[at];
        if (!isOptionalPart(r.part) && !checkFile(r.mpqName, static_cast<int32_t>(r.mpqSize)) &&
            !checkFile(r.zipName, static_cast<int32_t>(r.zipSize))) {
            download(r.zipName);
            return;
        }
        cursor.store(at + 1);
    }
}

// A missing partial file counts as 0 bytes.
uint64_t DownLoadResources::partLength(const std::string& name) {
    const int64_t length = PackList::savedLength(name + kPartSuffix);
    return length < 0 ? 0 : static_cast<uint64_t>(length);
}

// A port that cannot be parsed becomes 0.
void DownLoadResources::readServiceAddress(std::string& url, int& port) {
    qv::IniSimpleToolA ini;
    ini.loadFile("res://system.ini");
    url = ini.GetValue("Http", "urlB", "");
    if (!ServerAddressConfig::parsePort(ini.GetValue("Http", "portB", ""), port)) port = 0;
}

// Queues one archive and continues an earlier partial file where there is one. If 1000 bytes are
// already in the ".part" file, new data is appended after them and resumeOffset is 1000, so the
// server is asked only for the rest.
void DownLoadResources::queueArchive(qv::NHttpListener* listener, const std::string& baseUrl, int port,
                                     const std::string& name) {
    sg2d::SGLogDebug("DownLoadResources: HttpRequest download %s", name.c_str());
    std::string relative;
    if (!qv::safeJoinPath(PackList::kRoot, name, relative)) return;
    const std::string partial = relative + kPartSuffix;
    // A partial file under the final name (older clients) continues as ".part".
    if (PackList::savedLength(name) >= 0 && !qv::FileControl::exists(partial, qv::FileControl::kSave))
        qv::FileControl::renameFile(relative, partial);
    std::string full;
    qv::FileControl::getSavePath(full, partial.c_str());
    qv::FileControl::createParentDirectories(partial);
    auto* request = new qv::NHttpRequest();
    request->url = baseUrl + name;
    request->port = static_cast<uint16_t>(port);
    request->method = 1;
    request->failOnError = true;
    request->file = std::fopen(full.c_str(), "ab");
    request->localName = partial;
    if (request->file != nullptr) {
        // In append mode the position right after opening is not guaranteed to be the end, so
        // ftell needs this seek to give the length.
        std::fseek(request->file, 0, SEEK_END);
        const long at = std::ftell(request->file);
        request->resumeOffset = at > 0 ? static_cast<int32_t>(at) : 0;
    }
    request->listener = listener;
    qv::NHttpClient::getInstance()->addRequest(request);
}

// Only a finished download gets the final name, so an interrupted one is never taken for a whole
// archive by its name.
bool DownLoadResources::finishArchive(const std::string& name) {
    std::string relative;
    if (!qv::safeJoinPath(PackList::kRoot, name, relative)) return false;
    return qv::FileControl::renameFile(relative + kPartSuffix, relative);
}

void DownLoadResources::download(const std::string& name) { queueArchive(this, baseUrl, port, name); }

void DownLoadResources::onHttpProgress(const std::string&, double total, double received) {
    // Reports without a positive total, or outside the download stage, do not touch the byte
    // count.
    if (state.load() == DownloadState::kDownloading && total > 0) currentBytes.store(static_cast<uint64_t>(received));
}

// Handles replies for the version file and for archives alike. The range and disk checks come
// first for both, then the state decides: the version branch accepts the list or plans a retry,
// and the archive branch moves to the next pack or fails.
void DownLoadResources::onHttpFinished(qv::NHttpResponse* response) {
    bool done = response->done;
    const qv::NHttpRequest* request = response->request;
    // A server that ignored the range sent the whole file after the partial one.
    if (done && request->resumeOffset > 0 && response->responseCode == 200) {
        sg2d::SGLogWarning("DownLoadResources: the server ignored the range, %s starts over",
                           request->localName.c_str());
        // Without the partial file the next attempt resumes at 0 and fetches the whole archive.
        qv::FileControl::removeFile(request->localName);
        done = false;
    }
    if (response->fileError != 0) {
        fileError.store(response->fileError);
        sg2d::SGLogError("DownLoadResources: %s could not be written: %s", request->localName.c_str(),
                         std::strerror(response->fileError));
    } else if (!done) {
        sg2d::SGLogWarning("DownLoadResources: downloading failed");
    }
    // Tagged requests stop here and change neither the state nor the cursor, though a write error
    // has already been recorded above.
    if (request->userTag == kIgnoredUserTag) return;
    const DownloadState now = state.load();
    if (now == DownloadState::kVersionRequested) {
        // A full disk is no network fault: no retry, the player hears of it at once.
        if (response->fileError != 0) {
            qv::FileControl::removeFile("res/update_version.txt.part");
            return;
        }
        if (done) {
            // A list that names no usable pack (a portal's page, garbage, an
            // empty reply) never replaces the last good one.
            std::vector<std::string> lines;
            qv::loadFileLines("save://res/update_version.txt.part", lines);
            std::vector<PackRecord> listed;
            PackList::parseLines(lines, updateDir, s_resourceCheck, listed);
            if (listed.empty() || (s_resourceCheck && !PackList::isComplete(lines))) {
                sg2d::SGLogError("DownLoadResources: the version file names no usable pack, the last one stays");
                qv::FileControl::removeFile("res/update_version.txt.part");
                listUnusable.store(true);
                return;
            }
        }
        // If the rename fails, control falls through and it counts as a failed attempt, just like
        // a broken transfer.
        if (done && qv::FileControl::renameFile("res/update_version.txt.part", PackList::kLocalVersionFile)) {
            versionFileArrived.store(true);
            return;
        }
        const int failures = versionFailures.fetch_add(1) + 1;
        if (failures <= kMaxVersionRetries) {
            // The shift doubles the wait with each failure: at the default of 1000 ms, the first
            // failure waits 1000 ms and the second 2000 ms.
            const int64_t wait = static_cast<int64_t>(s_retryDelayMs) << (failures - 1);
            retryAtMs.store(nowMs() + wait);
        }
        return;
    }
    if (now != DownloadState::kDownloading) return;
    // Moves the live bytes into the completed count and zeroes them for the next archive.
    completedBytes.fetch_add(currentBytes.exchange(0));
    const size_t at = cursor.load();
    // The length is checked while the file is still called ".part", so an archive of the wrong
    // size never gets its final name.
    if (done && at < packs.size()) done = archiveChecked(packs[at]) && finishArchive(packs[at].zipName);
    if (!done) {
        // The cursor stays on this archive, so the next kDownloading event tries it again.
        state.store(DownloadState::kTransferFailed);
        return;
    }
    cursor.store(at + 1);
    if (at + 1 >= packs.size()) {
        setDownLoadEvent(DownloadState::kUnpackPending);
    } else {
        downloadNext();
    }
}

bool DownLoadResources::archiveChecked(const PackRecord& record) {
    // A reply can be whole by its own length and still shorter than the
    // list says; the digest is checked again before anything is unpacked.
    const int64_t length = PackList::savedLength(record.zipName + kPartSuffix);
    // A listed size of 0 accepts any length. With 500 listed, a file of 300 bytes fails but is
    // kept for resuming, while one of 700 fails and is deleted.
    if (record.zipSize == 0 || length == static_cast<int64_t>(record.zipSize)) return true;
    std::string relative;
    if (!qv::safeJoinPath(PackList::kRoot, record.zipName, relative)) return false;
    sg2d::SGLogError("DownLoadResources: %s has %lld of its %llu listed bytes", relative.c_str(),
                     static_cast<long long>(length), static_cast<unsigned long long>(record.zipSize));
    // A short one resumes at the next start; a longer one is wrong for good.
    if (length > static_cast<int64_t>(record.zipSize)) qv::FileControl::removeFile(relative + kPartSuffix);
    return false;
}

// A failed transfer keeps showing the share reached so far instead of dropping to 0.
float DownLoadResources::getProgress(float) {
    const DownloadState now = state.load();
    if (now == DownloadState::kUnpacking) return 1.0f;
    if (now == DownloadState::kDownloading || now == DownloadState::kTransferFailed) {
        const uint64_t total = totalBytes.load();
        if (total == 0) return 1.0f;
        return static_cast<float>(currentBytes.load() + completedBytes.load()) / static_cast<float>(total);
    }
    return 0.0f;
}

// name is both read and written: unpacking and the states without a case clear it, while during
// the version request an empty name gives 1 and any other gives 0.
float DownLoadResources::getUnzipProgress(std::string& name) {
    switch (state.load()) {
        case DownloadState::kUnpacking: name.clear(); return 0.0f;
        case DownloadState::kDownloading: return 0.0f;
        case DownloadState::kVersionRequested: return name.empty() ? 1.0f : 0.0f;
        case DownloadState::kMounting: return 1.0f;
        default: name.clear(); return 0.0f;
    }
}

// The counts are unsigned, so a done count above the total has to be caught before subtracting, or
// the difference would wrap to a huge number.
int DownLoadResources::getRemainingSeconds() {
    const uint64_t total = totalBytes.load();
    const uint64_t done = getDownloadedBytes();
    // The whole 64-bit count: packs past 4 GiB must not wrap the time.
    return UpdateScreens::remainingSeconds(total > done ? total - done : 0, UpdateScreens::currentSpeed());
}

PackUnpacker::FileCheck DownLoadResources::fileCheck() {
    return [this](const std::string& name, int32_t size) { return checkFile(name, size); };
}

void DownLoadResources::checkFreeSpace(FreeSpaceInfo& info) {
    measureFreeSpace(packs, fileCheck(), [this](const PackRecord& r) { return isOptionalPart(r.part); }, info,
                     "DownLoadResources");
}

void DownLoadResources::startUnzip() {
    queueUnpack(packs, fileCheck(), INT32_MAX);
}

// Returns the SHA-256 of a saved file as 64 lower-case hex digits, reading in blocks so that a
// large pack is never held in memory whole. Any failure gives an empty string, which cannot equal
// a listed digest, so an unreadable archive is treated as a mismatch.
std::string DownLoadResources::fileDigest(const std::string& relativePath) {
    std::string full;
    qv::FileControl::getSavePath(full, relativePath.c_str());
    FILE* f = std::fopen(full.c_str(), "rb");
    if (f == nullptr) return std::string();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    unsigned char buffer[65536];
    size_t n = 0;
    while (ok && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) ok = EVP_DigestUpdate(ctx, buffer, n) == 1;
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // fread returns 0 both at the end of the file and on a read error; ferror tells them apart, so
    // a half-read file gets no digest.
    ok = ok && !std::ferror(f) && EVP_DigestFinal_ex(ctx, out, &length) == 1;
    EVP_MD_CTX_free(ctx);
    std::fclose(f);
    if (!ok) return std::string();
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0x3f becomes "3f".
        text.push_back(hex[out[i] >> 4]);
        text.push_back(hex[out[i] & 15]);
    }
    return text;
}

// Checks, extracts and installs one archive, and returns true only when all its entries are in
// place. It works from its arguments alone, so the caller supplies the directory and the listener.
bool DownLoadResources::unpackArchive(const PackRecord& record, const std::string& updateDir,
                                      qv::UnzipListener* listener, qv::UnzipArchive** current) {
    std::string archive;
    std::string destination;
    if (!qv::safeJoinPath(PackList::kRoot, record.zipName, archive) ||
        !qv::safeJoinPath(PackList::kRoot, updateDir + record.part + "/", destination))
        return false;
    // A record without a listed digest skips this check and relies on the archive's own CRCs.
    if (!record.zipDigest.empty() && fileDigest(archive) != record.zipDigest) {
        sg2d::SGLogWarning("DownLoadResources: %s does not match its listed digest, fetched again", archive.c_str());
        qv::FileControl::removeFile(archive);
        if (listener != nullptr) listener->onUnzipFailed(kDigestMismatch);
        return false;
    }
    // Entries land in a temporary directory and replace the packs only once
    // the whole archive passed its CRC checks.
    const std::string temporary = destination + ".unzip/";
    // An earlier run may have been cut off in the middle; its leftovers must not be moved in with
    // the new entries.
    qv::FileControl::removeDirectory(temporary);
    qv::FileControl::createDirectories(temporary);
    auto* unzip = new qv::UnzipArchive();
    // Lets the caller reach the running extraction. The pointer is reset before the object is
    // deleted, so it does not outlive it.
    if (current != nullptr) *current = unzip;
    unzip->setListener(listener);
    const bool opened = unzip->open(archive.c_str(), nullptr);
    // An archive that does not even open is a failed unpack like any other:
    // the screen must hear of it, or it waits on kUnpacking for ever.
    if (!opened && listener != nullptr) listener->onUnzipFailed(1);
    bool ok = opened && unzip->extractAll(temporary.c_str());
    if (current != nullptr) *current = nullptr;
    delete unzip;
    // A broken archive must be fetched again; a good one stays until its
    // pack is in place, so a kill in between costs no download.
    if (!ok) qv::FileControl::removeFile(archive);
    if (ok) {
        std::vector<std::string> entries;
        qv::FileControl::listDirectory(temporary, entries);
        for (const std::string& e : entries) {
            // The temporary directory lies inside the destination, so each entry is only renamed,
            // not copied. After a failure the remaining entries are still moved, and the archive
            // stays for another attempt.
            if (!qv::FileControl::renameFile(temporary + e, destination + e)) {
                sg2d::SGLogError("DownLoadResources: %s could not be put in place", (destination + e).c_str());
                ok = false;
            }
        }
    }
    qv::FileControl::removeDirectory(temporary);
    if (ok) qv::FileControl::removeFile(archive);
    return ok;
}

// Checks the whole list before unpacking anything, so one missing pack stops the run before any
// directory is touched.
void DownLoadResources::unzipAll() {
    // A wanted pack with neither its file nor a whole archive would leave a
    // hole the login shows as a blank screen.
    for (const PackRecord& r : packs) {
        if (isOptionalPart(r.part) || checkFile(r.mpqName, static_cast<int32_t>(r.mpqSize)) ||
            checkFile(r.zipName, static_cast<int32_t>(r.zipSize)))
            continue;
        sg2d::SGLogError("DownLoadResources: %s is missing and its archive is not whole", r.mpqName.c_str());
        reportFailure(1);
        return;
    }
    const bool all = unpackListed(packs, updateDir, [this](const PackRecord& r) {
        return checkFile(r.zipName, static_cast<int32_t>(r.zipSize));
    });
    // This only raises mountPending; the mounting itself waits for the owner's next update.
    if (all) setDownLoadEvent(DownloadState::kMounting);  // else the state stays 2
}

// Runs once. Mounting comes first because the scene list and the sounds are loaded after it, and
// mountedAll is set last so that nobody sees it true halfway through.
void DownLoadResources::mountAll() {
    if (mountedAll.load()) return;
    ResourceData::getInstance()->mountAndRegister(packs, std::string(PackList::kRoot));
    MyResourceManager::getInstance(1)->loadSceneList();
    MainController::getInstance()->closeConnection();
    extractSoundList();
    PublicConst::getInstance()->initMemoryBudget(1);
    mountedAll.store(true);
}

// Copies a listed sound out only when no copy of the listed size is at hand.
void DownLoadResources::extractSoundList() {
    std::vector<std::string> lines;
    qv::loadFileLines("/sound/soundlist.txt", lines);
    for (const PackList::SoundEntry& sound : PackList::parseSoundList(lines)) {
        if (soundNeedsExtract(sound.path, sound.size)) extractFromPack(sound.path);
    }
}

// A saved copy decides first: the right size needs nothing, a wrong size is deleted and extracted
// again. Without a saved copy, a bundled file of the listed size is enough. For a listed size of
// 900, a saved file of 800 bytes gives true and a bundled one of 900 gives false.
bool DownLoadResources::soundNeedsExtract(const std::string& path, int32_t size) {
    std::string relative;
    if (!qv::safeJoinPath(PackList::kRoot, path, relative)) return false;
    if (qv::FileControl::exists(relative, qv::FileControl::kSave)) {
        const int64_t length = PackList::savedLength(path);
        // A negative length means it could not be read; the copy is then left alone.
        if (length >= 0 && length != size) {
            qv::FileControl::removeFile(relative);
            return true;
        }
        return false;
    }
    if (!qv::FileControl::exists(relative, qv::FileControl::kBundle)) return true;
    qv::FileControl* file = qv::FileControl::create(relative, "rb", qv::FileControl::kBundle, 0);
    if (file == nullptr) return false;
    const bool differs = file->size() != size;
    delete file;
    return differs;
}

void DownLoadResources::extractFromPack(const std::string& raw) {
    std::string path = PackList::forwardSlashes(raw);
    std::string relative;
    if (!qv::safeJoinPath(PackList::kRoot, path, relative)) return;
    // The reader is given a path with a leading slash, while the copy is written under the joined
    // relative path.
    if (path.empty() || path[0] != '/') path = "/" + path;
    int size = 0;
    unsigned char* data = qv::FileSystemReader::getInstance()->readFile(path, &size);
    if (data == nullptr) return;
    qv::FileControl* out = qv::FileControl::create(relative, "wb", qv::FileControl::kSave, 1);
    if (out != nullptr) {
        if (out->write(data, size) != size) {
            sg2d::SGLogError("DownLoadResources: %s was not written whole", relative.c_str());
        }
        delete out;
    }
    // The buffer from readFile belongs to this function and is released even when the output could
    // not be opened.
    std::free(data);
}

}  // namespace quorvel
